#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A folder whose files the app may hand to other apps, under the name its content addresses
// carry ("content://<authority>/<name>/<path inside the folder>").
struct SharedFolder {
    std::string name;
    std::filesystem::path folder;
};

// The file sharing of the phone, as the app's package declares it: one authority and the folders
// it covers. A content address is made only for a file inside one of those folders (after links
// and ".." are resolved); any other path is refused. Starting an activity with an intent that
// grants read access to the address it carries lets the receiving app open that one file, and
// nothing else. Thread-safe; reset between tests.
class SharedFileAccess {
public:
    // Replaces the declaration. Folders without a name or a path are left out with a warning.
    static void Declare(std::string authority, std::vector<SharedFolder> folders);
    static std::string Authority();

    // The content address of `file`; std::invalid_argument when the authority is not the declared
    // one or the file lies in no covered folder (a relative path lies in none).
    static std::string AddressFor(const std::string& authority, const std::filesystem::path& file);

    // Read access for the receiving app to the file at `address`; an address of another
    // authority grants nothing.
    static void Grant(const std::string& address);
    static std::vector<std::string> Granted();
    // What the receiving app gets when it opens `address`: the file, when access to that address
    // was granted and it still lies in a covered folder; none (with a warning) otherwise.
    static std::optional<std::filesystem::path> Open(const std::string& address);

    static void Reset();
};

}  // namespace engine
