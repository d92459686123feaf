/*
 * Checks the typed preference calls against the engine store beneath them. Some tests write
 * through one side and read through the other, which pins the stored form as well as the round
 * trip. The rest cover missing keys, text that is no number, and what remains after a restart.
 */
#include "foundation/persistence/PrefManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/store/PrefStore.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::PrefStore;

class PrefManagerTest : public engine::EngineTest {};

TEST_F(PrefManagerTest, BoolsAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    PrefManager::SetBool("on", true);
    PrefManager::SetBool("off", false);
    // The fallback -1 is neither stored form, so a key that was never written would fail here.
    EXPECT_EQ(PrefStore::Current().GetInt("on", -1), 1);
    EXPECT_EQ(PrefStore::Current().GetInt("off", -1), 0);
    EXPECT_TRUE(PrefManager::GetBool("on", false));
    EXPECT_FALSE(PrefManager::GetBool("off", true));

    struct Case {
        int stored;
        bool expected;
    };
    // Each number is read with both defaults, which shows that the default plays no part once a
    // key exists.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        PrefStore::Current().SetInt("SoundState", c.stored);
        EXPECT_EQ(PrefManager::GetBool("SoundState", true), c.expected);
        EXPECT_EQ(PrefManager::GetBool("SoundState", false), c.expected);
    }
    EXPECT_TRUE(PrefManager::GetBool("missing", true));
    EXPECT_FALSE(PrefManager::GetBool("missing", false));
}

TEST_F(PrefManagerTest, LongsAreStoredAsDecimalText) {
    const std::int64_t values[] = {-5, 0, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t v : values) {
        SCOPED_TRACE(v);
        PrefManager::SetLong("coins", v);
        EXPECT_EQ(PrefStore::Current().GetString("coins"), std::to_string(v));
        // 77 is not among the values, so falling back to the default would be noticed.
        EXPECT_EQ(PrefManager::GetLong("coins", 77), v);
    }
    EXPECT_EQ(PrefManager::GetLong("missing", 77), 77);
    EXPECT_EQ(PrefManager::GetLong("missing", -3), -3);
}

TEST_F(PrefManagerTest, LongTextThatIsNoNumberReadsZeroNotTheDefault) {
    // The last entry is one above the largest 64-bit value, and "- 4" has a space between sign and
    // digit, where trimming the ends does not reach.
    const char* bad[] = {"abc", "", "12x", "1.5", "0x10", "- 4", "99999999999999999999", "9223372036854775808"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        PrefManager::SetString("coins", text);
        EXPECT_EQ(PrefManager::GetLong("coins", 77), 0);
    }
    // A number with a sign or white space around it is still a number.
    PrefManager::SetString("coins", " +42 ");
    EXPECT_EQ(PrefManager::GetLong("coins", 77), 42);
}

TEST_F(PrefManagerTest, ValuesAreWrittenAtOnceAndClearRemovesEveryKey) {
    PrefManager::SetInt("Level", 12);
    PrefManager::SetFloat("Volume", 0.25f);
    PrefManager::SetString("Name", "Jack");
    // Five thousand million does not fit in 32 bits, so a narrowing on the way would change it.
    PrefManager::SetLong("Coins", 5000000000);
    PrefManager::SetBool("ConsentActive", true);
    // No save call comes before the restart; the setters alone must have stored the values.
    Restart();
    EXPECT_EQ(PrefManager::GetInt("Level", 0), 12);
    EXPECT_EQ(PrefManager::GetFloat("Volume", 1), 0.25f);
    EXPECT_EQ(PrefManager::GetString("Name", ""), "Jack");
    EXPECT_EQ(PrefManager::GetLong("Coins", 0), 5000000000);
    EXPECT_TRUE(PrefManager::GetBool("ConsentActive", false));
    EXPECT_TRUE(PrefManager::HasKey("ConsentActive"));

    PrefManager::Clear();
    Restart();
    for (const char* key : {"Level", "Volume", "Name", "Coins", "ConsentActive"}) EXPECT_FALSE(PrefManager::HasKey(key)) << key;
    // The default 3 differs from the 12 set earlier, so an old value would show.
    EXPECT_EQ(PrefManager::GetInt("Level", 3), 3);
}

}  // namespace
