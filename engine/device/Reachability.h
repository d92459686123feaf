#pragma once
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

enum class Connectivity { Offline, MobileData, LocalNetwork };
template <>
struct EnumNames<Connectivity> {
    static constexpr EnumName<Connectivity> entries[] = {
        {Connectivity::Offline, "Offline"}, {Connectivity::MobileData, "MobileData"},
        {Connectivity::LocalNetwork, "LocalNetwork"}};
};

// The device's internet reachability as the app polls it. A plain value: the host reads it from
// the machine at start (ReadMachine) and its console or a setting may override it; tests set it.
// Reachable through the local network until set. Thread-safe.
class Reachability {
public:
    static Connectivity Get();
    static void Set(Connectivity value);
    static void Reset();

    // A machine with a default route that is up, on any interface but loopback, is reachable
    // through its local network; anything else is not reachable. The texts are
    // /proc/net/route and /proc/net/ipv6_route.
    static Connectivity FromRouteTables(std::string_view ipv4, std::string_view ipv6);
    static Connectivity ReadMachine();

    static const char* ToString(Connectivity value);
    static std::optional<Connectivity> Parse(std::string_view name);
};

}  // namespace engine
