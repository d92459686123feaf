/*
 * Passes typed reads and writes on to the current preference store and keeps no state of its own.
 * Integers, floats and strings go straight through. Booleans and 64-bit integers are converted on
 * the way in and back on the way out, so both directions have to change together.
 */
#include "foundation/persistence/PrefManager.h"

#include <charconv>

#include "engine/store/PrefStore.h"

namespace {

// Asked for at each call rather than kept, so that calls follow whichever store is current.
engine::PrefStore& Store() { return engine::PrefStore::Current(); }

// Decimal text with surrounding white space and a leading sign allowed; anything else,
// including a number out of range, gives 0.
std::int64_t ParseLong(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (begin < end && space(*begin)) ++begin;
    while (end > begin && space(end[-1])) --end;
    // from_chars accepts a leading minus but not a plus, so the plus is skipped here.
    if (begin < end && *begin == '+') ++begin;
    std::int64_t value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // A parse that stops early is refused too: "12x" yields 12 but leaves the x unread.
    if (ec != std::errc() || stop != end || begin == end) return 0;
    return value;
}

}  // namespace

void PrefManager::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
int PrefManager::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PrefManager::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PrefManager::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PrefManager::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
std::string PrefManager::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PrefManager::SetLong(const std::string& key, std::int64_t value) { Store().SetString(key, std::to_string(value)); }
std::int64_t PrefManager::GetLong(const std::string& key, std::int64_t defaultValue) {
    // The default takes the same path as stored text, so a missing key gives it back unchanged.
    return ParseLong(Store().GetString(key, std::to_string(defaultValue)));
}

void PrefManager::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
// The default becomes 1 or 0 first, so that a missing key passes through the same comparison as a
// stored number.
bool PrefManager::GetBool(const std::string& key, bool defaultValue) { return Store().GetInt(key, defaultValue ? 1 : 0) == 1; }

bool PrefManager::HasKey(const std::string& key) { return Store().HasKey(key); }
void PrefManager::Clear() { Store().DeleteAll(); }
