#pragma once
#include <filesystem>
#include <string>

namespace engine {

// How one screen capture ended: the file is complete, or it failed and says why.
struct CaptureOutcome {
    std::filesystem::path file;
    int width = 0;   // the picture's size in pixels
    int height = 0;
    std::string error;  // empty when the file is complete

    bool Succeeded() const { return error.empty(); }
};

}  // namespace engine
