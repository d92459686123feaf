/*
 * Reads every JSON clip list in a folder and registers the clips it describes in the footage
 * catalogue, each under the root address joined with its name. Load gathers the files, sorts them
 * and parses them one at a time; ReadClips checks a parsed document and fills a local list, using
 * IsPathInsideRoot for names and IsWholePositive for pixel sizes. Nothing reaches the catalogue
 * until a whole file has passed, so a file counts completely or not at all. A bad file is logged
 * and counted, and the loop goes on to the next.
 */
#include "app/FootageFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/InputEcho.h"
#include "engine/core/JsonReading.h"
#include "engine/core/Log.h"
#include "engine/media/FootageCatalog.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clips = std::vector<std::pair<std::string, engine::Footage>>;

// Accepts integers from 1 to 1048576 (1 << 20). The upper bound keeps the later conversion to int
// from overflowing: 99999999999 fits in 64 bits but is refused here. 7.5 is stored as a
// floating-point number, so it reaches the last return.
bool IsWholePositive(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() > 0 && value.get<std::uint64_t>() <= 1u << 20;
    if (value.is_number_integer()) return value.get<std::int64_t>() > 0 && value.get<std::int64_t>() <= 1 << 20;
    return false;
}

// Segments of one or more names, none empty, "." or "..", no backslash, no leading "/".
bool IsPathInsideRoot(const std::string& name) {
    if (name.empty() || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (true) {
        // "Guess/four.mp4" gives "Guess" (end 5), then start 6 and "four.mp4", the last segment.
        // "/abs.mp4" and "Guess//x.mp4" each give an empty segment and fail, as does a trailing
        // slash.
        const std::size_t end = name.find('/', start);
        const std::string segment = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// The clips of one file, or why the file is no clip list.
std::string ReadClips(const json& doc, Clips& clips) {
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) return "has no \"clips\" object";
    for (const auto& [key, value] : doc.items())
        if (key != "clips") return "has the unknown member \"" + engine::InputEcho::Of(key) + "\"";
    for (const auto& [name, clip] : doc["clips"].items()) {
        const std::string shown = "\"" + engine::InputEcho::Of(name) + "\"";
        // A name is appended to the root address: it must stay a file inside that folder (the quiz's
        // reward clips stand in its sub-folder "Guess/").
        if (!IsPathInsideRoot(name)) return "names the clip " + shown + ", which is no file name";
        if (!clip.is_object()) return "describes the clip " + shown + " by no object";
        for (const auto& [key, value] : clip.items())
            if (key != "seconds" && key != "width" && key != "height")
                return "gives the clip " + shown + " the unknown member \"" + engine::InputEcho::Of(key) + "\"";
        // The key is looked up with contains first, because operator[] on a const json object must
        // not be given a missing key.
        const json* seconds = clip.contains("seconds") ? &clip["seconds"] : nullptr;
        if (!seconds || !seconds->is_number() || !std::isfinite(seconds->get<double>()) || seconds->get<double>() <= 0)
            return "gives the clip " + shown + " no length in seconds above 0";
        for (const char* side : {"width", "height"})
            if (!clip.contains(side) || !IsWholePositive(clip[side]))
                return std::string("gives the clip ") + shown + " no " + side + " in whole pixels above 0";
        engine::Footage footage;
        footage.duration = seconds->get<double>();
        footage.width = clip["width"].get<int>();
        footage.height = clip["height"].get<int>();
        clips.emplace_back(name, footage);
    }
    return {};
}

}  // namespace

int FootageFolder::Load(const fs::path& folder, const std::string& rootUrl) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // directory_iterator promises no order, so without the sort the winner of a duplicate name
    // could differ between machines.
    std::sort(files.begin(), files.end());  // a clip named twice takes the later file's values
    int problems = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // This catches a file that did not open. An empty file leaves the stream good and goes on
        // to the parser as empty text.
        if (!in) {
            engine::Log::Error("Cannot read the footage list " + file.string());
            ++problems;
            continue;
        }
        auto parsed = engine::JsonReading::Parse(text.str());
        if (!parsed.Read()) {
            engine::Log::Error(parsed.Error("The footage list " + file.string()));
            ++problems;
            continue;
        }
        Clips clips;
        if (auto why = ReadClips(parsed.value, clips); !why.empty()) {
            engine::Log::Error("The footage list " + file.string() + " " + why);
            ++problems;
            continue;
        }
        // Root and name are joined with nothing between them, so rootUrl must end with its own
        // slash.
        for (const auto& [name, footage] : clips) engine::FootageCatalog::Add(rootUrl + name, footage);
    }
    return problems;
}
