#pragma once
#include <cstdint>
#include <string>

// Typed front of the engine's preference store (PrefStore::Current()), which writes at each set.
// Booleans are stored as the integers 1 and 0, 64-bit integers as their decimal text.
class PrefManager {
public:
    PrefManager() = delete;

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static void SetLong(const std::string& key, std::int64_t value);
    // The default when the key is missing; 0 (not the default) when the stored text is no number.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);

    static void SetBool(const std::string& key, bool value);
    // True only for a stored 1: any other number reads as false.
    static bool GetBool(const std::string& key, bool defaultValue);

    static bool HasKey(const std::string& key);
    // Deletes every preference.
    static void Clear();
};
