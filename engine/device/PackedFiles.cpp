/*
 * Turns a relative name into a path under one configured folder and reads the file there. The
 * folder and the prepared flag sit in one mutex-guarded State. SetFolder must come first, then
 * Prepare, then FileExists or ReadAllBytes, which both go through Resolve.
 */
#include "engine/device/PackedFiles.h"

#include <fstream>
#include <iterator>
#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path folder;
    bool prepared = false;
};

State& S() {
    static State s;
    return s;
}

// Checks the name before the prepared flag, so a bad name gets the same error at any time. An
// absolute name would replace the folder when joined, and an empty one would give the folder
// itself. ".." is matched as a whole component: "a..b" passes, but "certs/../x" is refused
// although it would stay inside.
std::filesystem::path Resolve(const std::string& name) {
    std::filesystem::path relative(name);
    bool leaves = name.empty() || relative.is_absolute();
    for (const auto& part : relative) leaves = leaves || part == "..";
    if (leaves) throw EngineFailure("PackedFiles: \"" + name + "\" is not a name inside the packed files");
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.prepared) throw EngineFailure("PackedFiles: read of \"" + name + "\" before Prepare()");
    return s.folder / relative;
}

}  // namespace

void PackedFiles::SetFolder(std::filesystem::path folder) {
    std::lock_guard lock(S().mutex);
    S().folder = std::move(folder);
    // A new folder has not been checked yet, so Prepare must run again before the next read.
    S().prepared = false;
}

std::filesystem::path PackedFiles::Folder() {
    std::lock_guard lock(S().mutex);
    return S().folder;
}

void PackedFiles::Prepare() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.folder.empty()) throw EngineFailure("PackedFiles: no packed-files folder is set");
    std::error_code ec;
    if (!std::filesystem::is_directory(s.folder, ec))
        throw EngineFailure("PackedFiles: the packed-files folder " + s.folder.string() + " does not exist");
    s.prepared = true;
}

// Gives false for a directory, but still throws through Resolve for a refused name or before
// Prepare.
bool PackedFiles::FileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(name), ec);
}

std::vector<std::uint8_t> PackedFiles::ReadAllBytes(const std::string& name) {
    const auto path = Resolve(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw PackedFileNotFound(name);
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw EngineFailure("PackedFiles: \"" + name + "\" cannot be opened");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EngineFailure("PackedFiles: \"" + name + "\" cannot be read");
    return bytes;
}

void PackedFiles::Reset() {
    std::lock_guard lock(S().mutex);
    S().folder.clear();
    S().prepared = false;
}

}  // namespace engine
