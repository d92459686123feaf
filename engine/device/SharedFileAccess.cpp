#include "engine/device/SharedFileAccess.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::string authority;
    std::vector<SharedFolder> folders;
    std::vector<std::string> granted;
};

State& S() {
    static State s;
    // A static initializer runs once, so the reset hook is registered on first use and not on
    // every call.
    static const bool registered = (StaticReset::Register([] { SharedFileAccess::Reset(); }), true);
    (void)registered;
    return s;
}

std::string Prefix(const std::string& authority) { return "content://" + authority + "/"; }

// The path of `file` inside `folder`, both with links and ".." resolved; none when it is not
// strictly inside.
std::optional<fs::path> PathInside(const fs::path& folder, const fs::path& file) {
    if (!file.is_absolute() || !folder.is_absolute()) return std::nullopt;
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, so the file itself need
    // not be there. Any other error counts as not inside.
    const fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return std::nullopt;
    const fs::path inside = resolved.lexically_relative(root);
    // "." is the folder itself. Only a whole first component ".." means outside: for the folder
    // /data/a, /data/b gives "../b" and is refused, while a file named "..b" in the folder passes.
    if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
    return inside;
}

}  // namespace

void SharedFileAccess::Declare(std::string authority, std::vector<SharedFolder> folders) {
    std::vector<SharedFolder> kept;
    for (auto& f : folders) {
        // Open takes the folder name up to the first slash, so a name containing one could never
        // be matched. A bad entry is skipped and the others are still shared.
        if (f.name.empty() || f.name.find('/') != std::string::npos || f.folder.empty() || !f.folder.is_absolute()) {
            Log::Warning("Shared files: the folder '" + f.folder.string() + "' named '" + f.name +
                         "' needs a plain name and an absolute path; it is not shared");
            continue;
        }
        kept.push_back(std::move(f));
    }
    std::lock_guard lock(S().mutex);
    S().authority = std::move(authority);
    S().folders = std::move(kept);
}

std::string SharedFileAccess::Authority() {
    std::lock_guard lock(S().mutex);
    return S().authority;
}

std::string SharedFileAccess::AddressFor(const std::string& authority, const fs::path& file) {
    std::lock_guard lock(S().mutex);
    // The empty check matters before Declare, when the stored authority is empty too and would
    // compare equal.
    if (authority.empty() || authority != S().authority)
        throw std::invalid_argument("Couldn't find meta-data for provider with authority " + authority);
    // Folders are tried in declared order, so with nested folders the first one that contains the
    // file names the address.
    for (const SharedFolder& f : S().folders)
        if (auto inside = PathInside(f.folder, file)) return Prefix(authority) + f.name + "/" + inside->generic_string();
    throw std::invalid_argument("The file " + file.string() + " lies in no folder that " + authority + " shares");
}

void SharedFileAccess::Grant(const std::string& address) {
    std::lock_guard lock(S().mutex);
    auto& s = S();
    // The prefix ends in a slash, so an authority that merely starts with the same letters does
    // not match. Other addresses are ignored silently.
    if (s.authority.empty() || address.rfind(Prefix(s.authority), 0) != 0) return;
    if (std::find(s.granted.begin(), s.granted.end(), address) == s.granted.end()) s.granted.push_back(address);
}

std::vector<std::string> SharedFileAccess::Granted() {
    std::lock_guard lock(S().mutex);
    return S().granted;
}

std::optional<fs::path> SharedFileAccess::Open(const std::string& address) {
    std::optional<fs::path> file;
    {
        std::lock_guard lock(S().mutex);
        auto& s = S();
        const bool granted = std::find(s.granted.begin(), s.granted.end(), address) != s.granted.end();
        if (granted) {
            const std::string rest = address.substr(Prefix(s.authority).size());
            const auto slash = rest.find('/');
            for (const SharedFolder& f : s.folders)
                if (slash != std::string::npos && rest.substr(0, slash) == f.name) {
                    // relative_path drops a leading slash, which would otherwise make the join
                    // discard the folder. PathInside then refuses ".." and links that lead out.
                    const fs::path candidate = f.folder / fs::path(rest.substr(slash + 1)).relative_path();
                    if (PathInside(f.folder, candidate)) file = candidate;
                }
        }
    }
    // No check is made that the file exists, so a returned path may still fail to open.
    if (!file) Log::Warning("Shared files: no access to " + address);
    return file;
}

void SharedFileAccess::Reset() {
    std::lock_guard lock(S().mutex);
    S().authority.clear();
    S().folders.clear();
    S().granted.clear();
}

}  // namespace engine
