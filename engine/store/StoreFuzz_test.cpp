#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/ByteEdits.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

struct FuzzRecord {
    int level = 0;
    std::vector<std::string> names;
    std::map<int, double> scores;
    bool done = false;
};
ENGINE_STORE_RECORD(FuzzRecord, level, names, scores, done)

constexpr std::size_t kLimit = JsonReading::kMaxDepth;

// A file both stores read: every kind of value they hold, escapes and a nested value included.
std::string ValidFile() {
    TestFolder folder;
    SaveStore saves(folder.Path());
    saves.Save("Level", 12);
    saves.Save("Name", std::string("Zo\xC3\xAB \"quoted\" \\ \n\t"));
    saves.Save("Ratio", 0.25);
    saves.Save("Record", FuzzRecord{3, {"a", "b"}, {{1, 2.5}, {-4, 1e300}}, true});
    saves.Save("Nested", nlohmann::json::parse(R"({"a": [1, [2, [3, {"b": null}]]], "c": "[{"})"));
    return TestFolder::Read(saves.FilePath());
}

class Fuzzer {
public:
    explicit Fuzzer(unsigned seed) : _random(seed) {}

    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    // One to three of: a flipped bit, an inserted byte, a deleted run, a cut, a repeated slice,
    // deep nesting put in where a value starts.
    std::string Mutated(std::string text) {
        ByteEdits edits(_random);
        for (std::size_t n = 1 + Below(3); n > 0; --n) {
            const std::size_t at = edits.Place(text);
            const std::size_t kind = Below(ByteEdits::kKinds + 1);
            if (kind < ByteEdits::kKinds) edits.Apply(text, kind, at, 32);
            else text = Deepened(std::move(text));
        }
        return text;
    }

    // After a colon, "key": <deep>, "zz": <the old value>: still an object when the nesting is
    // closed and the colon was not inside a string.
    std::string Deepened(std::string text) {
        const std::size_t colon = text.find(':', text.empty() ? 0 : Below(text.size()));
        const std::size_t depth = DeepDepth();
        const std::string deep = Below(4) ? std::string(depth, '[') + std::string(depth, ']') : std::string(depth, '[');
        text.insert(colon == std::string::npos ? 0 : colon + 1, deep + ",\"zz\":");
        return text;
    }

    // Text of JSON's own characters in any order, now and then deeply nested.
    std::string Random() {
        static const std::string alphabet = "{}[]\",:0123456789.eE-+ \\utrfalsn\n";
        std::string text;
        if (Below(4) == 0) text = std::string(DeepDepth(), Below(2) ? '[' : '{');
        for (std::size_t n = Below(200); n > 0; --n) text += alphabet[Below(alphabet.size())];
        return text;
    }

private:
    std::size_t DeepDepth() {
        static const std::size_t depths[] = {kLimit - 4, kLimit - 3, kLimit - 2, kLimit - 1,
                                             kLimit,     kLimit + 1, 3000,       20000};
        return depths[Below(std::size(depths))];
    }

    std::mt19937 _random;
};

// Whether a store can use the bytes, judged without the engine's reader: nlohmann takes them as
// an object, and no bracket outside a string opens deeper than the limit.
bool Usable(const std::string& bytes) {
    const auto doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest <= kLimit;
}

// Reads every key the valid file has, each as the type it holds there, then saves one more.
void Use(PrefStore& prefs) {
    prefs.GetInt("Level");
    prefs.GetString("Name");
    prefs.GetFloat("Ratio");
    prefs.GetString("Record");
    prefs.GetInt("Nested");
    prefs.GetString("zz");
}
void Use(SaveStore& saves) {
    saves.Load<int>("Level");
    saves.Load<std::string>("Name");
    saves.Load<double>("Ratio");
    saves.Load<FuzzRecord>("Record");
    saves.Load<nlohmann::json>("Nested");
    saves.Load<nlohmann::json>("zz");
}
bool SaveOne(PrefStore& prefs) { return prefs.SetInt("Fuzz", 1); }
bool SaveOne(SaveStore& saves) { return saves.Save("Fuzz", 1); }
bool HasOne(PrefStore& prefs) { return prefs.GetInt("Fuzz") == 1; }
bool HasOne(SaveStore& saves) { return saves.Load<int>("Fuzz") == 1; }

// The store opens on any bytes without an exception, keeps them aside exactly when it cannot use
// them, and a save after that reaches a file the next start reads.
template <class Store>
void Check(const std::string& bytes, bool saveAfter) {
    TestFolder folder;
    const auto file = folder / Store::kFileName;
    const auto backup = AtomicFile::BackupName(file, 1);
    TestFolder::Write(file, bytes);
    const bool usable = Usable(bytes);
    try {
        Store store(folder.Path());
        Use(store);
        if (saveAfter) {
            EXPECT_TRUE(SaveOne(store));
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the store let out: " << e.what();
    }
    EXPECT_EQ(std::filesystem::exists(backup), !usable);
    if (!usable) {
        EXPECT_TRUE(TestFolder::Read(backup) == bytes);
    }
    if (!saveAfter) {
        EXPECT_EQ(std::filesystem::exists(file), usable);
        return;
    }
    Store again(folder.Path());
    EXPECT_TRUE(HasOne(again));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupName(file, usable ? 1 : 2)));
}

template <class Store>
void Fuzz(unsigned seed) {
    Log::SetConsoleLevel(Log::Silent());
    const std::string valid = ValidFile();
    ASSERT_TRUE(Usable(valid));
    Fuzzer fuzzer(seed);
    for (int i = 0; i < 500; ++i) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(i));
        const std::string bytes = i % 4 == 3   ? fuzzer.Random()
                                  : i % 4 == 2 ? fuzzer.Deepened(valid)
                                               : fuzzer.Mutated(valid);
        Check<Store>(bytes, i % 5 == 0);
        if (::testing::Test::HasFailure()) break;
    }
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
}

TEST(StoreFuzz, ThePreferenceStoreSurvivesMutatedAndRandomFiles) { Fuzz<PrefStore>(20240611); }

TEST(StoreFuzz, TheSaveFileStoreSurvivesMutatedAndRandomFiles) { Fuzz<SaveStore>(20240612); }

}  // namespace
}  // namespace engine
