#include "engine/store/JsonFileStore.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/LaterWork.h"
#include "engine/store/PosixFileSystem.h"
#include "engine/store/StoreJson.h"
#include "engine/store/StoreSync.h"

namespace engine {
namespace {

// Values at least this large are written from where they are, and their buffers reused.
constexpr std::size_t kLarge = 64 * 1024;
// Files replaced within one frame and kept open until its flush; a frame that changes a store
// more often than this pays for freeing them itself.
constexpr std::size_t kMaxReplacedOpen = 32;

}  // namespace

JsonFileStore::JsonFileStore(std::string label, std::filesystem::path folder, const std::string& fileName,
                             std::shared_ptr<IFileSystem> fs)
    : _label(std::move(label)), _path(folder / fileName), _fs(fs ? std::move(fs) : PosixFileSystem::Shared()) {
    if (int error = _fs->CreateDirectories(folder))
        Log::Error(_label + ": cannot create the data folder " + folder.string() + ": " + std::strerror(error));
    Load();
    StoreSync::Add(this);
}

JsonFileStore::~JsonFileStore() {
    StoreSync::Remove(this);
    std::lock_guard lock(_mutex);
    SettleLocked(false);
    CloseReplaced();
    if (_current >= 0) _fs->CloseLater(_current);
    if (_next >= 0) {
        // Only if the name is still this store's: another store on the file may have taken it.
        bool ours = false;
        const auto temp = AtomicFile::TempName(_path);
        if (_fs->Names(temp, _next, ours) == 0 && ours) _fs->Remove(temp);
        _fs->CloseLater(_next);
    }
}

void JsonFileStore::Load() {
    std::string text;
    int error = _fs->ReadAll(_path, text);
    if (error == ENOENT) return;
    std::string why;
    if (error) {
        why = std::strerror(error);
    } else {
        auto parsed = JsonReading::Parse(text);
        if (!parsed.Read()) why = parsed.Why();
        else if (!parsed.value.is_object()) why = "holds " + StoreJson::KindName(parsed.value) + ", not an object";
        else {
            for (auto& [key, value] : parsed.value.items()) _entries[key].value = std::move(value);
            // Held, so that the first change's rename over it leaves freeing it to CloseLater.
            if (_fs->Hold(_path, _current) != 0) _current = -1;
            // The file's own buffer is as large as any value in it: the first save of a large
            // value writes into it rather than into fresh memory, over its bytes (emptying it
            // would only have the writer clear all of its storage first).
            if (text.size() >= kLarge) _spare = std::move(text);
            return;
        }
    }
    std::filesystem::path backup;
    std::string failure = AtomicFile::MoveAside(*_fs, _path, backup);
    if (failure.empty()) {
        Log::Warning(_label + ": " + _path.string() + " cannot be read (" + why + "); kept it as " + backup.string() +
                     " and starting with defaults");
    } else {
        _blocked = true;
        Log::Error(_label + ": " + _path.string() + " cannot be read (" + why + ") nor kept aside (" + failure +
                   "); starting with defaults and leaving the file untouched");
    }
}

bool JsonFileStore::Has(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _entries.count(key) > 0;
}

std::string JsonFileStore::Buffer(const std::string& key) {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(key);
    const std::size_t size = it == _entries.end() ? 0 : it->second.text.size();
    // A value read from the file and not written since has no text to measure; records are the
    // large values, so it gets the spare buffer too (PutText takes it back if it was not needed).
    const bool unmeasured = it != _entries.end() && it->second.text.empty() && it->second.value.is_structured();
    std::string buffer;
    // A fresh buffer gets some room beyond the last size, as a value tends to grow a little.
    if ((size >= kLarge || unmeasured) && _spare.capacity() >= size) buffer.swap(_spare);
    else buffer.reserve(size + size / 8);
    return buffer;
}

void JsonFileStore::CloseReplaced() {
    for (int fd : _replaced) _fs->CloseLater(fd);
    _replaced.clear();
}

void JsonFileStore::KeepSpare(std::string& buffer) {
    if (buffer.capacity() < kLarge || buffer.capacity() <= _spare.capacity()) return;
    // Not emptied: the next text is written over these bytes (see StoreWriter), and an empty
    // string would have it clear all of its storage first.
    _spare.swap(buffer);
    buffer.clear();
}

void JsonFileStore::Unreadable(const std::string& key, const char* typeName, const char* why) {
    _unreadable.insert(key);
    Log::Warning(_label + ": key \"" + key + "\" in " + _path.string() + " cannot be read as " + typeName + " (" +
                 why + "); using the default");
}

bool JsonFileStore::Refused(const std::string& key, const char* why) {
    Log::Error(_label + ": key \"" + key + "\" is not stored in " + _path.string() + ": its value is " + why);
    return false;
}

bool JsonFileStore::KeepAsideBeforeReplacing(const std::string& key) {
    if (_unreadable.erase(key) == 0) return true;
    std::string bytes;
    if (_fs->ReadAll(_path, bytes) != 0) bytes = Render().Joined();
    std::filesystem::path backup;
    std::string failure = AtomicFile::CopyAside(*_fs, _path, bytes, backup);
    if (failure.empty()) {
        Log::Warning(_label + ": kept " + _path.string() + " as " + backup.string() + " before replacing key \"" +
                     key + "\", which could not be read");
        return true;
    }
    _unreadable.insert(key);
    Log::Error(_label + ": key \"" + key + "\" in " + _path.string() + " is not replaced: the file could not be kept aside (" +
               failure + ")");
    return false;
}

bool JsonFileStore::Put(const std::string& key, const nlohmann::json& value) {
    return PutWritten(key, [&] { return StoreJson::Dump(value); });
}

bool JsonFileStore::PutText(const std::string& key, std::string text) {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        // A value read from the file has no text yet; making one only to compare would cost a
        // large record as much as writing it, so only plain values are compared then.
        if (it->second.text.empty() && it->second.value.is_primitive())
            it->second.text = StoreJson::Dump(it->second.value);
        // The file already holds exactly this: a rewrite would change nothing.
        if (!_dirty && !it->second.text.empty() && it->second.text == text) return true;
    }
    if (!KeepAsideBeforeReplacing(key)) return false;
    auto& entry = _entries[key];
    // A record read from the file is a tree of many small allocations; freeing it took longer
    // than writing the record again, so it is freed off this thread.
    if (entry.value.is_structured())
        LaterWork::Post([old = std::make_shared<nlohmann::json>(std::move(entry.value))] {});
    entry.value = nlohmann::json(nlohmann::json::value_t::discarded);
    KeepSpare(entry.text);
    if (text.size() < kLarge && text.capacity() >= kLarge) {
        // A small text written into the spare buffer: the buffer goes back for the large ones.
        std::string small(text);
        KeepSpare(text);
        text = std::move(small);
    }
    entry.text = std::move(text);
    _dirty = true;
    return WriteFile();
}

bool JsonFileStore::Erase(const std::string& key) {
    std::lock_guard lock(_mutex);
    if (_entries.count(key) == 0) return !_dirty || WriteFile();
    if (!KeepAsideBeforeReplacing(key)) return false;
    _entries.erase(key);
    _dirty = true;
    return WriteFile();
}

bool JsonFileStore::Clear() {
    std::lock_guard lock(_mutex);
    while (!_unreadable.empty())
        if (!KeepAsideBeforeReplacing(*_unreadable.begin())) return false;
    _entries.clear();
    _dirty = true;
    return WriteFile();
}

bool JsonFileStore::Flush() {
    std::lock_guard lock(_mutex);
    return (!_dirty || WriteFile()) && SettleLocked();
}

bool JsonFileStore::Settle() {
    std::lock_guard lock(_mutex);
    return SettleLocked();
}

bool JsonFileStore::SettleLocked(bool prepareNext) {
    if (!_unsettled) return true;
    _unsettled = false;
    std::string failure = AtomicFile::Settle(*_fs, _current, _path);
    // Their content is gone from the folder either way; only their storage is left to free.
    CloseReplaced();
    if (failure.empty()) {
        // The next change of a running app is likely soon: its file is made now, off its path.
        if (prepareNext && _next < 0 && !_blocked) AtomicFile::Prepare(*_fs, _path, _lastSize + _lastSize / 8, _next);
        return true;
    }
    // The file holds the change but the device may not: writing it again is the only way to
    // know it got there.
    _dirty = true;
    Log::Error(_label + ": could not flush " + _path.string() + " to the device (" + failure +
               "); it is written again with the next change");
    return false;
}

JsonFileStore::Rendering JsonFileStore::Render() {
    // Large values go to the file as they are; smaller text is gathered into one piece.
    Rendering r;
    std::string current = "{";
    for (auto& [key, entry] : _entries) {
        if (entry.text.empty()) entry.text = StoreJson::Dump(entry.value);
        current += current.size() == 1 && r.pieces.empty() ? "\n" : ",\n";
        current += StoreJson::Dump(key);
        current += ": ";
        if (entry.text.size() < kLarge) {
            current += entry.text;
            continue;
        }
        r.pieces.push_back(r.owned.emplace_back(std::move(current)));
        r.pieces.push_back(entry.text);
        current.clear();
    }
    current += "\n}\n";
    r.pieces.push_back(r.owned.emplace_back(std::move(current)));
    return r;
}

std::string JsonFileStore::Rendering::Joined() const {
    std::string out;
    for (auto piece : pieces) out += piece;
    return out;
}

bool JsonFileStore::WriteFile() {
    if (_blocked) {
        Log::Error(_label + ": not writing " + _path.string() + ": it could not be read nor kept aside");
        return false;
    }
    auto rendering = Render();
    int fd = std::exchange(_next, -1);
    std::string failure = AtomicFile::Replace(*_fs, _path, rendering.pieces, fd);
    if (!failure.empty()) {
        Log::Error(_label + ": could not write " + _path.string() + " (" + failure + "); the change is kept in memory");
        return false;
    }
    // The file it replaced needs no flush any more, but stays open until the next one.
    _lastSize = 0;
    for (auto piece : rendering.pieces) _lastSize += piece.size();
    if (_current >= 0) _replaced.push_back(_current);
    if (_replaced.size() > kMaxReplacedOpen) CloseReplaced();
    _current = fd;
    _unsettled = true;
    _dirty = false;
    StoreSync::Requested();
    return true;
}

}  // namespace engine
