/*
 * Reads a user's progress out of two JSON stores in a data folder and tells what one reading lost
 * against an earlier one. Read merges both stores into one UserProgress through ReadJson and
 * ReadRecord, taking only values of the expected type. LossesSince then compares two such readings
 * in one direction, so gains are never reported. UnreadableFiles stands apart: it looks only at
 * whether files parse, not at what they hold.
 */
#include "tools/session/UserProgress.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace session {

namespace {

using json = nlohmann::json;

constexpr const char* kSaves = "saves.json";
constexpr const char* kPrefs = "prefs.json";
constexpr const char* kRecordKey = "KEY_DATA_101";
// What follows the prefix is the character's id: a key ending in _IsUnlocked_7 gives "7".
constexpr const char* kUnlockPrefix = "CharacterInfoSO_IsUnlocked_";
// The keys of levels that only rise in play: the quiz's in the preferences, the record's own.
const char* const kPrefLevels[] = {"Level"};

// False has two meanings, told apart by `why`: still empty when the file could not be opened,
// filled when its text does not parse. An empty file is of the second kind.
bool ReadJson(const std::filesystem::path& path, json& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;  // missing: nothing stored yet
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = json::parse(text.str());
    } catch (const json::exception& e) {
        why = path.filename().string() + ": " + e.what();
        return false;
    }
    return true;
}

// Stores may hold a flag as true or as a nonzero integer; strings and fractions count as false.
bool IsTrue(const json& v) { return (v.is_boolean() && v.get<bool>()) || (v.is_number_integer() && v.get<long long>() != 0); }

// A map member stored as an object keyed by the id, or as a list of [id, value] pairs.
template <class F>
void ForEachEntry(const json& map, F fn) {
    // Both forms give the same id: the key "7" and the pair [7, value] arrive as "7", because a
    // number is dumped to its digits. Entries of another shape are skipped.
    if (map.is_object()) {
        for (auto& [key, value] : map.items()) fn(key, value);
    } else if (map.is_array()) {
        for (const auto& pair : map)
            if (pair.is_array() && pair.size() == 2) fn(pair[0].is_string() ? pair[0].get<std::string>() : pair[0].dump(), pair[1]);
    }
}

void ReadRecord(const json& record, UserProgress& p) {
    p.hasRecord = true;
    // Named "record Level" so that it does not overwrite the preferences' own "Level" in the same
    // map.
    if (record.contains("Level") && record["Level"].is_number_integer()) p.levels["record Level"] = record["Level"].get<long long>();
    if (record.contains("GuessColorData") && record["GuessColorData"].is_object()) {
        const json& colour = record["GuessColorData"];
        p.colourTutorialDone = colour.contains("_tutorialCompleted") && IsTrue(colour["_tutorialCompleted"]);
    }
    if (!record.contains("ChatDataDict")) return;
    ForEachEntry(record["ChatDataDict"], [&](const std::string& id, const json& chat) {
        // Made before the checks, so a chat without readable lines is kept as an empty history.
        auto& lines = p.chats[id];
        if (!chat.is_object() || !chat.contains("MsgDatas") || !chat["MsgDatas"].is_array()) return;
        // A line is kept as its whole JSON text, so a change in any member shows. The library
        // sorts object keys, so their order in the file makes no difference.
        for (const auto& line : chat["MsgDatas"]) lines.push_back(line.dump());
    });
}

}  // namespace

UserProgress UserProgress::Read(const std::filesystem::path& dataFolder, std::vector<std::string>& problems) {
    UserProgress p;
    json saves, prefs;
    std::string why;
    if (ReadJson(dataFolder / kSaves, saves, why) && saves.is_object()) {
        if (saves.contains(kRecordKey) && saves[kRecordKey].is_object()) ReadRecord(saves[kRecordKey], p);
        for (auto& [key, value] : saves.items())
            if (key.rfind(kUnlockPrefix, 0) == 0 && IsTrue(value)) p.unlocked.insert(key.substr(std::string(kUnlockPrefix).size()));
    } else if (!why.empty()) {
        problems.push_back(why);
    }
    // Otherwise a message about the saves would be added a second time when the preferences are
    // missing.
    why.clear();
    if (ReadJson(dataFolder / kPrefs, prefs, why) && prefs.is_object()) {
        for (const char* key : kPrefLevels)
            if (prefs.contains(key) && prefs[key].is_number_integer()) p.levels[key] = prefs[key].get<long long>();
        // Unlocks from both stores go into one set, so a character counts as unlocked if either
        // has it.
        for (auto& [key, value] : prefs.items())
            if (key.rfind(kUnlockPrefix, 0) == 0 && IsTrue(value)) p.unlocked.insert(key.substr(std::string(kUnlockPrefix).size()));
    } else if (!why.empty()) {
        problems.push_back(why);
    }
    return p;
}

std::vector<std::string> UserProgress::LossesSince(const UserProgress& before) const {
    std::vector<std::string> lost;
    if (before.hasRecord && !hasRecord) lost.push_back("the save record is gone");
    for (const auto& [id, old] : before.chats) {
        auto it = chats.find(id);
        const std::vector<std::string> none;
        // A character that is gone counts as having no lines, which is a loss only if it had some.
        const auto& now = it == chats.end() ? none : it->second;
        // The size test must come first, as std::equal reads as many new lines as there are old
        // ones. From a, b to a, b, c is fine; to b, c, d is a loss although it is longer.
        if (now.size() < old.size() || !std::equal(old.begin(), old.end(), now.begin()))
            lost.push_back("the chat history of character " + id + " had " + std::to_string(old.size()) +
                           " lines and now has " + std::to_string(now.size()) +
                           (now.size() >= old.size() ? ", not beginning with the old ones" : ""));
    }
    for (const auto& id : before.unlocked)
        if (!unlocked.count(id)) lost.push_back("character " + id + " is locked again");
    for (const auto& [key, old] : before.levels) {
        auto it = levels.find(key);
        // A missing level counts as 0, so a 5 that vanished is reported as going back from 5 to 0.
        long long now = it == levels.end() ? 0 : it->second;
        if (now < old) lost.push_back(key + " went back from " + std::to_string(old) + " to " + std::to_string(now));
    }
    if (before.colourTutorialDone && !colourTutorialDone) lost.push_back("the colour game's tutorial is to be done again");
    return lost;
}

std::vector<std::string> UserProgress::UnreadableFiles(const std::filesystem::path& dataFolder) {
    std::vector<std::string> bad;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        json doc;
        std::string why;
        // Here an empty `why` is a fault too: the file was just listed, so failing to open it does
        // not mean that nothing is stored yet, as it does in Read.
        if (!ReadJson(entry.path(), doc, why)) bad.push_back(why.empty() ? entry.path().filename().string() + ": cannot be read" : why);
    }
    return bad;
}

}  // namespace session
