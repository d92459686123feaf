#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Loads the app's packed documents from a folder:
//   build.json        {"scenes": ["Initialization", "PersistentManagers", ...]}: the build list
//   scenes/NAME.json  one scene document per scene of the build
//   resources/*.json  templates and assets loaded by name (PackedResources::Load), file name = name
//   footage/*.json    the footage server's catalogue, no documents: left to whoever stands in
//                     for the server
//   everything else   configuration assets ({"type", "name", "fields"}), loaded together at once
// A file that is not valid JSON or nests deeper than JsonReading allows, or a scene of the build
// without a document, is one error naming the file; everything else still loads. Answers the number of problems.
class AssetFolder {
public:
    static constexpr const char* kFootageFolder = "footage";

    static int Load(const std::filesystem::path& folder);
};

}  // namespace engine
