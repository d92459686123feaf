/*
 * Owns a uniquely named temporary folder for as long as the object lives, and reads and writes
 * whole files as raw bytes.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/EngineFailure.h"

namespace engine {

// A fresh folder under the system's temporary folder for one test, removed with everything in it.
class TestFolder {
public:
    TestFolder() {
        // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
        // real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "ringlet-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw EngineFailure("cannot create a temporary folder");
        _path = pattern;
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    static std::string Read(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are handed to the
        // system before Write returns.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::filesystem::path _path;
};

}  // namespace engine
