/*
 * Checks the unlock flag, the last chat time, the turn order of clip names and the authoring
 * methods. Characters are loaded from JSON documents, since fields such as the default flag and
 * the clips have no setter. The save store, the test clock and a DataManager component supply the
 * state that the character reads from outside itself.
 */
#include "phone/characters/CharacterInfoSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/persistence/DataManager.h"

namespace {

using nlohmann::json;

class CharacterInfoSOTest : public engine::EngineTest {
protected:
    // A character as a designer's document makes it, with `fields` of its own.
    static CharacterInfoSO* Character(const std::string& name, json fields) {
        // Null when nothing was loaded or the asset is of another type.
        auto assets = engine::Documents::LoadAssets({{name, {{"type", "CharacterInfoSO"}, {"name", name}, {"fields", fields}}}});
        return assets.empty() ? nullptr : dynamic_cast<CharacterInfoSO*>(assets.front());
    }
};

TEST_F(CharacterInfoSOTest, UnlockRules) {
    auto* plain = Character("Plain", {{"_id", 4}});
    auto* given = Character("Given", {{"_id", 5}, {"_isDefault", true}});
    // A stored false for a default character shows that the default wins over the store.
    engine::SaveStore::Current().Save("CharacterInfoSO_IsUnlocked_5", false);
    std::vector<CharacterInfoSO*> raised;
    CharacterInfoSO::OnUnlocked += [&](CharacterInfoSO* c) { raised.push_back(c); };

    EXPECT_FALSE(plain->IsUnlocked());  // no key: locked
    EXPECT_TRUE(given->IsUnlocked());   // a default character, whatever the store holds

    given->Unlock();  // still writes its key and tells the listeners
    EXPECT_TRUE(engine::SaveStore::Current().Load<bool>("CharacterInfoSO_IsUnlocked_5", false));
    plain->Unlock();
    // One event for each Unlock call, in call order, even for the character that was unlocked from
    // the start.
    EXPECT_EQ(raised, (std::vector<CharacterInfoSO*>{given, plain}));

    Restart();  // a later run reads the same flags
    EXPECT_TRUE(plain->IsUnlocked());
    // The id is part of the key, so the flags stored for 4 and 5 leave 6 locked.
    EXPECT_FALSE(Character("Other", {{"_id", 6}})->IsUnlocked());
}

TEST_F(CharacterInfoSOTest, LastTimeChatIsTheHistorysElseOneDayPerRankBeforeNow) {
    auto* data = engine::SceneObject::Create("Managers")->AddComponent<DataManager>();
    const auto now = engine::Clock::Get().UtcNow();
    auto* first = Character("First", {{"_id", 1}, {"_sortingOrderMsg", 0}});
    auto* fifth = Character("Fifth", {{"_id", 2}, {"_sortingOrderMsg", 4}});
    // No history exists yet, so the rank decides: 0 gives one day back and 4 gives five. The exact
    // comparison relies on the test clock standing still between reads.
    EXPECT_EQ(first->GetLastTimeChat(), now.AddDays(-1));
    EXPECT_EQ(fifth->GetLastTimeChat(), now.AddDays(-5));

    // Moving the clock before the chat is saved makes the history's time differ from `now`, so the
    // two sources can be told apart.
    TestClock().Advance(90);
    data->SaveChat(2, "hello", true);
    EXPECT_EQ(fifth->GetLastTimeChat(), now.AddSeconds(90));
    // The history belongs to id 2 only; id 1 still falls back to its rank, counted from the moved
    // clock.
    EXPECT_EQ(first->GetLastTimeChat(), now.AddSeconds(90).AddDays(-1));
}

TEST_F(CharacterInfoSOTest, ClipNamesComeInTurnFromTheFirstAtEveryRun) {
    auto* none = Character("None", {});
    EXPECT_EQ(none->GetRandomVideoLink(), "");  // no clips: nothing, and no division by zero
    EXPECT_EQ(none->GetRandomVideo(), nullptr);

    auto* character = Character("Wren", {{"_videoLinks", {"a.mp4", "b.mp4", "c.mp4"}}});
    std::vector<std::string> links;
    // Five calls over three links show the wrap back to the first.
    for (int i = 0; i < 5; ++i) links.push_back(character->GetRandomVideoLink());
    EXPECT_EQ(links, (std::vector<std::string>{"a.mp4", "b.mp4", "c.mp4", "a.mp4", "b.mp4"}));
}

TEST_F(CharacterInfoSOTest, AuthoringNamesTheLinksAfterTheClipsAndTheCharacterAfterItsAsset) {
    // The checks below rely on the order of this list: the clips are assets 0 and 1, and the
    // character is the last.
    auto assets = engine::Documents::LoadAssets({
        {"wave", json::parse(R"({"type": "engine.VideoClip", "name": "wave"})")},
        {"bye", json::parse(R"({"type": "engine.VideoClip", "name": "bye"})")},
        {"Wren", json::parse(R"({"type": "CharacterInfoSO", "name": "Wren",
                                 "fields": {"_videoClips": [{"asset": "wave"}, {"asset": "bye"}]}})")}});
    auto* character = dynamic_cast<CharacterInfoSO*>(assets.back());
    ASSERT_NE(character, nullptr);
    character->Gen_Name();
    EXPECT_EQ(character->Name(), "");  // no links yet: the name stays
    character->Gen_VideoLink();
    EXPECT_EQ(character->VideoLinks(), (std::vector<std::string>{"wave.mp4", "bye.mp4"}));
    character->Gen_Name();
    EXPECT_EQ(character->Name(), "Wren");
    // The random source is not scripted here, so either clip is accepted.
    auto* drawn = character->GetRandomVideo();
    EXPECT_TRUE(drawn == assets[0] || drawn == assets[1]);
}

}  // namespace
