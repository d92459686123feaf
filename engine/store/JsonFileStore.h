#pragma once
#include <exception>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReading.h"
#include "engine/store/IFileSystem.h"
#include "engine/store/StoreWriter.h"

namespace engine {

// One JSON object in one file, kept in memory and rewritten whole and atomically at each change.
// A change replaces the file before it returns, without waiting for the device: StoreSync
// flushes it at the end of the frame (or at once at pause, focus loss and quit), or Flush() does.
// The engine of both stores:
// - a file that cannot be read or parsed, or that nests deeper than JsonReading allows, is moved
//   aside (file.bak-N, never replacing an earlier backup) with a warning that names it, and the
//   store starts empty; when even that fails the file is left alone and nothing is written to it
//   for the life of the store;
// - a value that cannot be read as the type asked gives a warning; before that value is first
//   replaced or deleted, the file as it stands is copied aside, so nothing stored is ever lost;
// - a value nested too deep for the file is refused with an error and not stored;
// - a failed write is logged, leaves the old file as it was, and keeps the change in memory; the
//   next write (or Flush) stores it.
// Thread-safe.
class JsonFileStore {
public:
    // label names the store in log lines ("PrefStore"). The folder is created when missing.
    JsonFileStore(std::string label, std::filesystem::path folder, const std::string& fileName,
                  std::shared_ptr<IFileSystem> fs);
    // Flushes a last change that is not on the device yet.
    ~JsonFileStore();
    JsonFileStore(const JsonFileStore&) = delete;
    JsonFileStore& operator=(const JsonFileStore&) = delete;

    const std::filesystem::path& FilePath() const { return _path; }

    bool Has(const std::string& key) const;
    // A string with room for the key's next text, its content to be overwritten: the buffer of a
    // replaced value, reused so that saving a large value again neither faults in fresh pages nor
    // copies as it grows.
    std::string Buffer(const std::string& key);

    // Calls read(value) for a stored key. Answers false when the key is missing, or, after a
    // warning, when read throws (a value of another type than typeName).
    template <class F>
    bool Read(const std::string& key, const char* typeName, F&& read) {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(key);
        if (it == _entries.end()) return false;
        try {
            auto& entry = it->second;
            if (entry.value.is_discarded()) {
                auto parsed = JsonReading::Parse(entry.text);
                if (!parsed.Read()) throw std::runtime_error(parsed.Why());
                entry.value = std::move(parsed.value);
            }
            read(static_cast<const nlohmann::json&>(entry.value));
            return true;
        } catch (const std::exception& e) {
            Unreadable(key, typeName, e.what());
            return false;
        }
    }

    // Each answers whether the file now holds the change.
    bool Put(const std::string& key, const nlohmann::json& value);
    // The same with the value's JSON text as StoreWriter writes it, for values written without
    // building a tree.
    bool PutText(const std::string& key, std::string text);
    // The same with the text write() answers; a value the writer refuses (TooDeep) is not stored.
    template <class F>
    bool PutWritten(const std::string& key, F&& write) {
        std::string text;
        try {
            text = write();
        } catch (const StoreWriter::TooDeep& e) {
            return Refused(key, e.what());
        }
        return PutText(key, std::move(text));
    }
    bool Erase(const std::string& key);
    bool Clear();
    // Writes the file if an earlier write failed, and flushes it to the device; answers whether
    // the device holds every change.
    bool Flush();
    // Flushes the last change to the device if it is not there yet (StoreSync calls it); answers
    // whether it is there. On a failure the change stays in the file and the next write or
    // Flush writes it again.
    bool Settle();

private:
    // A value as read from the file, or only its text (made when first written, so a save
    // serialises one key) until a read parses it; "discarded" marks a value not parsed yet.
    struct Entry {
        nlohmann::json value{nlohmann::json::value_t::discarded};
        std::string text;
    };

    void Load();
    void Unreadable(const std::string& key, const char* typeName, const char* why);
    bool Refused(const std::string& key, const char* why);
    bool KeepAsideBeforeReplacing(const std::string& key);
    // Makes buffer's storage the spare one when it is large and larger than the spare (buffer
    // is left with the smaller one, emptied).
    void KeepSpare(std::string& buffer);
    // Replaces the file; the device flush waits for Settle.
    bool WriteFile();
    // prepareNext: make the next change's file ahead (not for a store about to close).
    bool SettleLocked(bool prepareNext = true);
    void CloseReplaced();
    // The file's content as pieces: large values are written from where they are, not copied.
    struct Rendering {
        std::list<std::string> owned;
        std::vector<std::string_view> pieces;
        std::string Joined() const;
    };
    Rendering Render();

    std::string _label;
    std::filesystem::path _path;
    std::shared_ptr<IFileSystem> _fs;
    mutable std::mutex _mutex;
    std::map<std::string, Entry> _entries;
    std::set<std::string> _unreadable;
    std::string _spare;
    bool _dirty = false;
    bool _blocked = false;
    // Open on the file the last write put in place, and whether its device flush is still to
    // come. Files it replaced since the last flush stay open until then (_replaced): the last
    // close of a replaced file frees its blocks, work for the flush rather than for a change.
    int _current = -1;
    bool _unsettled = false;
    std::vector<int> _replaced;
    // The temporary file of the next change, made at the last flush (-1: none yet), and the
    // size of the last file written, which it leaves room for.
    int _next = -1;
    std::size_t _lastSize = 0;
};

}  // namespace engine
