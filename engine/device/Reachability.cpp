/*
 * Holds one process-wide connectivity value and can work out a fresh one from the kernel's route
 * tables. Get returns the stored value and never looks at the machine; ReadMachine returns its
 * finding without storing it, so a caller must pass it to Set. The value is a single atomic, so no
 * lock is needed.
 */
#include "engine/device/Reachability.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Connectivity kDefault = Connectivity::LocalNetwork;
constexpr unsigned long kRouteUp = 0x1, kRouteReject = 0x200;

std::atomic<Connectivity>& Value() {
    static std::atomic<Connectivity> value{kDefault};
    return value;
}

// Splits on any run of blanks, so tabs and padded columns read alike, and drops blank lines.
std::vector<std::vector<std::string>> Rows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string f; fields >> f;) row.push_back(f);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

// An empty field does not count as zeros.
bool AllZeros(const std::string& hex) { return !hex.empty() && hex.find_first_not_of('0') == std::string::npos; }

// Flags are hexadecimal text: "0003" has the up bit 0x1 and passes, "0002" lacks it and fails, and
// 0x200 marks a route that rejects traffic.
bool Usable(const std::string& iface, const std::string& flagsHex) {
    unsigned long flags = std::strtoul(flagsHex.c_str(), nullptr, 16);
    return iface != "lo" && (flags & kRouteUp) && !(flags & kRouteReject);
}

// A file that cannot be opened gives empty text, which then counts as a table without routes.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

Connectivity Reachability::Get() { return Value().load(); }
void Reachability::Set(Connectivity value) { Value() = value; }
void Reachability::Reset() { Value() = kDefault; }

// A default route has a zero destination and a zero mask, or prefix length "00" for IPv6. The size
// checks come first because they guard the column indexes, so short rows are skipped. One usable
// row in either table is enough.
Connectivity Reachability::FromRouteTables(std::string_view ipv4, std::string_view ipv6) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    for (const auto& r : Rows(ipv4))
        if (r.size() >= 8 && r[0] != "Iface" && AllZeros(r[1]) && AllZeros(r[7]) && Usable(r[0], r[3]))
            return Connectivity::LocalNetwork;
    // Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Iface
    for (const auto& r : Rows(ipv6))
        if (r.size() >= 10 && AllZeros(r[0]) && r[1] == "00" && Usable(r[9], r[8]))
            return Connectivity::LocalNetwork;
    return Connectivity::Offline;
}

Connectivity Reachability::ReadMachine() {
    return FromRouteTables(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"));
}

const char* Reachability::ToString(Connectivity value) { return NameOf(value); }

std::optional<Connectivity> Reachability::Parse(std::string_view name) { return ParseName<Connectivity>(name); }

}  // namespace engine
