#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/JsonFileStore.h"

namespace engine {

// The engine's preference store: integers, floats and texts under text keys, in prefs.json of
// the data folder, written through at each set (the file is replaced before the set returns; the
// device has it by the end of the frame, see StoreSync). A key read as another type than it holds (an
// integer read as a float, too) gives the default with a warning. Thread-safe.
class PrefStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    explicit PrefStore(std::filesystem::path folder, std::shared_ptr<IFileSystem> fs = nullptr);

    // Each set answers whether the value reached the file; it is kept in memory either way.
    bool SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int defaultValue = 0);
    // Refuses NaN and infinities (JSON cannot hold them) with a warning.
    bool SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    bool SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");

    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // Writes at once whatever an earlier failed write left only in memory, and flushes the file
    // to the device.
    bool Save();

    const std::filesystem::path& FilePath() const { return _file.FilePath(); }

    // The instance the app uses; the host sets it on its data folder. Throws EngineFailure when
    // none is set.
    static PrefStore& Current();
    static void SetCurrent(std::shared_ptr<PrefStore> store);
    static void Reset();

private:
    JsonFileStore _file;
};

}  // namespace engine
