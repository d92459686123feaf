/*
 * Reads every JSON file under a folder in sorted order and sorts the documents by their place in
 * it: packed resources are registered at once, configuration assets are collected and loaded
 * together, and scene documents wait in a map. The build list then picks scenes from that map and
 * registers a builder for each, so scene objects are made only when a builder runs. Problems are
 * logged and counted, and loading goes on wherever it can.
 */
#include "engine/scene/AssetFolder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReading.h"
#include "engine/core/Log.h"
#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Writes out only on success, so after a failure the caller's document is untouched and problems
// has grown by one.
bool ReadJson(const fs::path& file, json& out, int& problems) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Cannot read " + file.string());
        ++problems;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto parsed = JsonReading::Parse(buffer.str());
    if (!parsed.Read()) {
        Log::Error(parsed.Error(file.string()));
        ++problems;
        return false;
    }
    out = std::move(parsed.value);
    return true;
}

}  // namespace

int AssetFolder::Load(const fs::path& folder) {
    int problems = 0;
    if (!fs::is_directory(folder)) {
        Log::Error("The assets folder " + folder.string() + " does not exist");
        return 1;
    }
    std::vector<std::pair<std::string, json>> assets;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same order on every machine

    std::map<std::string, json> scenes;
    json build;
    for (auto& file : files) {
        auto rel = fs::relative(file, folder);
        // The first path element decides the kind: "scenes" for scenes/Main.json, but the file
        // name itself for a file directly in the folder.
        std::string top = rel.begin()->string();
        // The footage catalogue describes the footage server, not the app: whoever stands in
        // for the server reads it.
        if (top == kFootageFolder) continue;
        json doc;
        if (!ReadJson(file, doc, problems)) continue;
        if (rel == "build.json") build = std::move(doc);
        else if (top == "scenes") scenes[file.stem().string()] = std::move(doc);
        else if (top == "resources") PackedResources::Add(file.stem().string(), std::move(doc));
        else assets.emplace_back(rel.string(), std::move(doc));
    }
    Documents::LoadAssets(assets);

    // A build that was absent or unreadable is still null here and fails the first test. Resources
    // and assets are already loaded by then, but no scene is registered.
    if (!build.is_object() || !build.contains("scenes") || !build["scenes"].is_array()) {
        Log::Error((folder / "build.json").string() + " has no \"scenes\" list");
        return problems + 1;
    }
    for (auto& entry : build["scenes"]) {
        if (!entry.is_string()) {
            Log::Error((folder / "build.json").string() + ": a scene name is not text");
            ++problems;
            continue;
        }
        std::string name = entry.get<std::string>();
        auto it = scenes.find(name);
        if (it == scenes.end()) {
            Log::Error("The scene " + name + " of the build has no document scenes/" + name + ".json");
            ++problems;
            continue;
        }
        // The builder keeps its own copy, because it runs after Load has returned and the scenes
        // map is gone.
        json doc = it->second;
        BuildList::Add(name, [doc, name](Scene& scene) { Documents::LoadScene(doc, scene, "scenes/" + name + ".json"); });
    }
    return problems;
}

}  // namespace engine
