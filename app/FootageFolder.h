#pragma once
#include <filesystem>
#include <string>

// What the footage server holds, as the host stands in for it: every *.json file of a folder
// lists clips by file name, {"clips": {"<file name>": {"seconds": 12.5, "width": 720,
// "height": 1280}}}, and each clip goes into the footage catalogue under the footage root
// address followed by its file name, so that a player streaming it plays it for its length.
// A file that cannot be read as such a list is one error naming the file, and none of its clips
// is added; the other files still load. A folder that is not there holds no clips.
class FootageFolder {
public:
    // Answers the number of files that could not be read.
    static int Load(const std::filesystem::path& folder, const std::string& rootUrl);
};
