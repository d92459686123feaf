#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/JsonFileStore.h"
#include "engine/store/StoreJson.h"

namespace engine {

// The save-file store: typed values and records under string keys, in saves.json of the data
// folder. When Save answers true the file holds the value (a killed process keeps it) and the
// device has it by the end of the frame (see StoreSync); nothing is written between saves. Values go
// through nlohmann's to_json / from_json, so a record type declares those (ENGINE_STORE_RECORD
// gives members missing from older files their defaults). Int, long, bool, double, string and
// DateTime are checked strictly: a value stored as another type gives the default and a warning.
// Thread-safe.
class SaveStore {
public:
    static constexpr const char* kFileName = "saves.json";

    explicit SaveStore(std::filesystem::path folder, std::shared_ptr<IFileSystem> fs = nullptr);

    bool HasKey(const std::string& key) const { return _file.Has(key); }

    template <class T>
    T Load(const std::string& key, T defaultValue = T{}) {
        T out = std::move(defaultValue);
        _file.Read(key, StoreJson::TypeName<T>(), [&](const nlohmann::json& j) { out = StoreJson::Read<T>(j); });
        return out;
    }

    // The stored value, or none when nothing is stored under key or (with the same warning as
    // Load) what is stored is not a T: for callers whose fallback is itself "none".
    template <class T>
    std::optional<T> TryLoad(const std::string& key) {
        std::optional<T> out;
        _file.Read(key, StoreJson::TypeName<T>(), [&](const nlohmann::json& j) { out = StoreJson::Read<T>(j); });
        return out;
    }

    // Answers whether the file holds the value; on false (logged) the old file is intact and the
    // value waits in memory for the next save, unless it nests too deep to be stored at all.
    template <class T>
    bool Save(const std::string& key, const T& value) {
        return _file.PutWritten(key, [&] { return StoreJson::ToText(value, _file.Buffer(key)); });
    }

    bool DeleteKey(const std::string& key) { return _file.Erase(key); }
    // Writes what a failed save left in memory and flushes the file to the device at once.
    bool Flush() { return _file.Flush(); }

    const std::filesystem::path& FilePath() const { return _file.FilePath(); }

    // The instance the app uses; the host sets it on its data folder. Throws EngineFailure when
    // none is set.
    static SaveStore& Current();
    static void SetCurrent(std::shared_ptr<SaveStore> store);
    static void Reset();

private:
    JsonFileStore _file;
};

}  // namespace engine
