/*
 * Checks the pool weights, the draws, the empty-pool warning and the authoring numbers on a real
 * component in a scene. The fixture makes distinct characters and a config whose start hook has
 * run, so the pools can be compared with the lists they came from. Draws are made predictable by a
 * scripted random source, which also records the bounds it was asked for.
 */
#include "phone/characters/CharacterConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/ScriptedRandom.h"

namespace {

class CharacterConfigTest : public engine::EngineTest {
protected:
    // A list of `count` characters, each a distinct asset.
    CharacterConfig::Characters List(int count) {
        CharacterConfig::Characters list;
        for (int i = 0; i < count; ++i) {
            // The counter runs on across calls, so two lists made in one test share no asset name.
            auto* character = engine::DataAsset::CreateAsset<CharacterInfoSO>("C" + std::to_string(_made++));
            list.emplace_back(character);
        }
        return list;
    }
    // A started manager over the two lists.
    CharacterConfig* Started(CharacterConfig::Characters calls, CharacterConfig::Characters msgs) {
        auto* config = engine::SceneObject::Create("CharacterConfig")->AddComponent<CharacterConfig>();
        config->CharacterInfoCalls(std::move(calls));
        config->CharacterInfoMsgs(std::move(msgs));
        // The frame runs the start hook, which builds the pools; the lists must be set before it.
        Frame();
        return config;
    }

private:
    int _made = 0;
};

TEST_F(CharacterConfigTest, PoolsWeighTheTopOfEachListInListOrder) {
    // The sizes sit around the thresholds: 14 characters give 7 * 3 + 6 * 2 + 1 = 34 entries.
    struct Case {
        int characters;
        std::size_t poolSize;
    } cases[] = {{1, 3}, {7, 21}, {8, 23}, {13, 33}, {14, 34}, {15, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        auto calls = List(c.characters);
        auto msgs = List(c.characters);
        auto* config = Started(calls, msgs);
        // Copies of one character stand together, in list order, three, two or one of them.
        CharacterConfig::Characters expected;
        // The weights are written out here instead of calling TimesInPool, so a changed threshold
        // fails the test.
        for (int i = 0; i < c.characters; ++i)
            expected.insert(expected.end(), static_cast<std::size_t>(i <= 6 ? 3 : i <= 12 ? 2 : 1), calls[static_cast<std::size_t>(i)]);
        EXPECT_EQ(config->CallPool().size(), c.poolSize);
        EXPECT_EQ(config->CallPool(), expected);
        EXPECT_EQ(config->ChatPool().size(), c.poolSize);
        EXPECT_EQ(config->ChatPool().front(), msgs.front());  // each pool from its own list
        // The config is a singleton, so each round's one is destroyed, and a frame run, before the
        // next is created.
        engine::Object::Destroy(config->Owner());
        Frame();
    }
}

TEST_F(CharacterConfigTest, DrawsAreUniformOverThePool) {
    auto calls = List(14), msgs = List(8);
    auto* config = Started(calls, msgs);
    // Index 33 is the last of the 34 call entries, the single copy of character 13. The message
    // pool has 7 * 3 + 2 = 23 entries, so index 22 is the second copy of character 7.
    auto scripted = std::make_shared<ScriptedRandom>(std::vector<int>{33, 0, 22});
    engine::Random::SetSource(scripted);
    EXPECT_EQ(config->GetRandomCall(), calls[13].Get());
    EXPECT_EQ(config->GetRandomCall(), calls[0].Get());
    EXPECT_EQ(config->GetRandomChat(), msgs[7].Get());
    EXPECT_EQ(scripted->draws, (std::vector<std::pair<int, int>>{{0, 34}, {0, 34}, {0, 23}}));
}

TEST_F(CharacterConfigTest, AnEmptyPoolDrawsNoneWithAWarning) {
    auto* config = engine::SceneObject::Create("CharacterConfig")->AddComponent<CharacterConfig>();
    // Before the start hook the pools are empty as well.
    EXPECT_EQ(config->GetRandomCall(), nullptr);
    // The start hook now runs over empty lists, so the message pool stays empty too.
    Frame();
    EXPECT_EQ(config->GetRandomChat(), nullptr);
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"CharacterConfig: the call pool is empty; no character is drawn",
                                        "CharacterConfig: the message pool is empty; no character is drawn"}));
}

TEST_F(CharacterConfigTest, AuthoringNumbersTheLists) {
    auto calls = List(3), msgs = List(3);
    auto* config = Started(calls, msgs);
    config->SetSortingOrderMsg();
    config->SetID();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(msgs[static_cast<std::size_t>(i)]->SortingOrderMsg(), i);
        EXPECT_EQ(calls[static_cast<std::size_t>(i)]->Id(), i);
    }
}

}  // namespace
