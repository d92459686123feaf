#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/PackedFileNotFound.h"

namespace engine {

// The files packed with the app, read from the packed-files folder (a setting). As on the phone,
// the reader is prepared once before the first read. Names are relative paths inside the folder;
// a name that leaves it ("..", an absolute path) is refused. Thread-safe.
class PackedFiles {
public:
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();

    // Throws EngineFailure when no folder is set or the folder does not exist.
    static void Prepare();
    static bool FileExists(const std::string& name);
    // Throws PackedFileNotFound for a missing file, EngineFailure for a read before Prepare, a
    // refused name or a file that cannot be read.
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& name);

    static void Reset();
};

}  // namespace engine
