#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace session {

// The user's progress as the data folder holds it: what a restart must find again. Read from the
// save-file store (the save record with the chat histories and the colour game, the unlocked
// characters) and the preference store (the quiz level). Only what never goes back in play is
// kept: a history gains lines, a character stays unlocked, a level only rises.
struct UserProgress {
    std::map<std::string, std::vector<std::string>> chats;  // by character id, oldest line first
    std::set<std::string> unlocked;                         // the ids of unlocked characters
    std::map<std::string, long long> levels;                // quiz and record levels, by key
    bool colourTutorialDone = false;
    bool hasRecord = false;  // the save record is there at all

    // The folder's progress; a file that is missing counts as empty, one that cannot be read as
    // JSON adds a message to `problems`.
    static UserProgress Read(const std::filesystem::path& dataFolder, std::vector<std::string>& problems);
    // What of `before` this progress lost, one text per loss; empty when none is lost.
    std::vector<std::string> LossesSince(const UserProgress& before) const;
    // Every *.json file of the folder that is not a whole JSON document, with why.
    static std::vector<std::string> UnreadableFiles(const std::filesystem::path& dataFolder);
};

}  // namespace session
