// The quiz as it ships: its levels, questions, voice clips and reward clips, and its
// controllers in the game scene.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/object/PackedResources.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/QuizGate.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/persistence/PrefManager.h"
#include "games/quiz/AudioController.h"
#include "games/quiz/CustomPanelWaveform.h"
#include "games/quiz/GameController.h"
#include "games/quiz/LevelController.h"

namespace {

using nlohmann::json;

// The shipped assets, and the quiz's objects of the game scene as the scene document holds
// them (the waveform without its canvas).
class QuizAssetsTest : public engine::EngineTest {
protected:
    // The assets load before the objects, so that references from the scene to assets can be
    // resolved. Only the quiz's own objects are picked out of the scene document, which keeps the
    // rest of the game out of these tests.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(engine::AssetFolder::Load(Source("assets")), 0) << LogText();
        json game = Read("assets/scenes/Game.json");
        json quiz = {{"objects", json::array()}};
        for (auto& object : game["objects"]) {
            // An object without a name reads as an empty string and is passed over, where a plain
            // lookup would throw.
            const std::string name = object.value("name", "");
            if (name == "Managers" || name == "LevelController" || name == "AudioController" || name == "GameController")
                quiz["objects"].push_back(object);
            if (name == "Canvas")
                for (auto& child : object["children"])
                    if (child.value("name", "") == "QuizWaveform") quiz["objects"].push_back(child);
        }
        engine::Documents::LoadScene(quiz, *engine::World::Get().ActiveScene(), "quiz objects of the game scene");
        Frame();
        // Any warning or error while loading fails the test, so the shipped data has to load
        // silently.
        EXPECT_EQ(Logged().Count(engine::LogLevel::Warning) + Logged().Count(engine::LogLevel::Error), 0) << LogText();
    }
    // The build list and the packed resources are held statically, outside the fixture, so they
    // are emptied here before the next test loads the assets again.
    void TearDown() override {
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        EngineTest::TearDown();
    }
    static std::string Source(const std::string& path) { return std::string(RINGLET_SOURCE_DIR) + "/" + path; }
    static json Read(const std::string& path) {
        std::ifstream in(Source(path));
        // A missing or malformed file makes the parse throw, which fails the test that asked for
        // it.
        return json::parse(in);
    }
    static json Footage() { return Read("assets/footage/quiz.json"); }
    std::string LogText() {
        std::string text;
        for (const auto& entry : Logged().Entries()) text += entry.text + "\n";
        return text;
    }
};

TEST_F(QuizAssetsTest, EveryLevelHoldsDistinctVoicedQuestionsWhoseRewardClipsAreCatalogued) {
    LevelController* levels = LevelController::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->LevelSOGroup().size(), 3u);
    // Taken as a copy, because Footage returns a temporary and a reference into it would dangle
    // after this line.
    const nlohmann::json clips = Footage().at("clips");
    // Shared by all levels, so a question may not be used twice anywhere in the quiz, not just
    // within one level.
    std::set<const UIItemQuestSO*> all;
    for (std::size_t i = 0; i < levels->LevelSOGroup().size(); ++i) {
        LevelSO* level = levels->LevelSOGroup()[i].Get();
        ASSERT_NE(level, nullptr);
        SCOPED_TRACE(level->GetName());
        // The level number has to equal the position in the list, counted from 0; the first asset
        // is nevertheless named "Level_01".
        EXPECT_EQ(level->Level(), static_cast<int>(i));
        EXPECT_FALSE(level->Title().empty());
        // The quiz screen has six cards, and a level with fewer questions would leave some of them
        // hidden.
        EXPECT_GE(level->QuestCount(), 6);
        for (const auto& ref : level->UIItemQuestSOGroup()) {
            UIItemQuestSO* quest = ref.Get();
            ASSERT_NE(quest, nullptr);
            SCOPED_TRACE(quest->GetName());
            // The insertion reports false for a question that an earlier level or entry already
            // holds.
            EXPECT_TRUE(all.insert(quest).second);
            EXPECT_EQ(quest->Type(), "UIItemQuestSO");
            EXPECT_NE(quest->SprIcon(), nullptr);
            EXPECT_NE(quest->SprHintEmoji(), nullptr);
            ASSERT_NE(quest->SoundSO(), nullptr);
            // Exactly one sound is expected, since the voice is read from the first entry.
            ASSERT_EQ(quest->SoundSO()->Sounds.size(), 1u);
            ASSERT_NE(quest->SoundSO()->Sounds[0].AudioClip.Get(), nullptr);
            EXPECT_GT(quest->SoundSO()->Sounds[0].AudioClip->Length(), 0.0f);
            // Reward clips stream from the footage folder's "Guess/" sub-folder.
            const std::string clip = "Guess/" + quest->UrlName();
            ASSERT_TRUE(clips.contains(clip)) << clip;
            EXPECT_GT(clips.at(clip).at("seconds").get<double>(), 0.0);
            // The name follows the voice, as the authoring hook names it.
            const std::string name = quest->Name();
            quest->RenameSO();
            EXPECT_EQ(quest->Name(), name);
        }
    }
}

TEST_F(QuizAssetsTest, TheGameSceneRunsAQuestionFromClipToReward) {
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(QuizGate::IsInstalled());
    EXPECT_GT(game->ReplyTime(), 0.0f);
    int ended = 0, done = 0;
    auto channel = [](const char* name) { return dynamic_cast<VoidEventChannelSO*>(engine::World::Get().FindAsset(name)); };
    // The counters hang on the channels themselves, so the run can be followed without the quiz
    // screen, which is not loaded here.
    channel("QuizPlaySoundStartChannel")->OnEventRaised += [&ended] { ++ended; };
    channel("QuizDoneQuestChannel")->OnEventRaised += [&done] { ++done; };

    game->LoadLevel();
    ASSERT_NE(game->CurQuest(), nullptr);
    EXPECT_EQ(game->CurLevel()->GetName(), "Level_01");
    EXPECT_EQ(GamePlayManager::I()->StateGame(), TypeStateGame::Playing);
    game->StartVisualizer();
    const float length = game->CurQuest()->SoundSO()->Sounds[0].AudioClip->Length();
    // The pause must not count towards the clip. If it did, the two seconds would bring the end
    // forward, and it would already have been raised at the check 0.1 seconds past the clip's
    // length.
    QuizGate::PauseGame(true);
    Run(2.0);
    QuizGate::PauseGame(false);
    Run(length + 0.1);
    EXPECT_EQ(ended, 0);
    // The end may come up to 0.3 seconds after the clip's length, which leaves room for whole
    // frames.
    Run(0.2);
    EXPECT_EQ(ended, 1);

    // There are no cards to tap in this scene, so the right answer is raised on the channel
    // directly.
    dynamic_cast<UIItemQuestSOEventChannelSO*>(engine::World::Get().FindAsset("QuizChooseAnswerChannel"))
        ->RaiseEvent(game->CurQuest());
    // Just over the three seconds that lie between a right answer and the end of the question.
    Run(3.1);
    EXPECT_EQ(done, 1);
    // The default of false makes a missing key fail, so the solved flag must really have been
    // stored.
    EXPECT_TRUE(PrefManager::GetBool(GameController::QuestIndexKey(0), false));
}

TEST_F(QuizAssetsTest, TheWaveformBuildsItsColouredGridWhenShown) {
    // The waveform ships inactive, so the search has to include inactive objects.
    auto* hidden = engine::FindFirst<CustomPanelWaveform>(true);
    ASSERT_NE(hidden, nullptr);
    engine::SceneObject* waveform = hidden->Owner();
    EXPECT_EQ(waveform->GetName(), "QuizWaveform");
    EXPECT_FALSE(waveform->IsActiveSelf());
    // Drops what was logged before, so the error count below belongs to building the grid.
    Logged().Clear();
    waveform->SetActive(true);
    Frame();
    auto* panel = waveform->GetComponent<CustomPanelWaveform>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Cells().size(), static_cast<std::size_t>(panel->Rows() * panel->Columns()));
    EXPECT_EQ(panel->GetGradient().ColorKeys().size(), 3u);
    EXPECT_EQ(Logged().Count(engine::LogLevel::Error), 0) << LogText();
    // The grid must listen to the very sampler that plays the voice, or it would stay still while
    // the clip runs.
    EXPECT_EQ(panel->Sampler(), AudioController::Instance()->Sampler());

    // A pause while the voice plays holds the grid as it stands until the resume.
    auto shown = [panel] {
        std::vector<bool> on;
        for (auto& cell : panel->Cells()) on.push_back(cell->IsActiveSelf());
        return on;
    };
    GameController* game = GameController::Instance();
    game->LoadLevel();
    game->StartVisualizer();
    // Lets the voice play a little, so the pause catches a grid that is already in motion.
    Run(0.5);
    QuizGate::PauseGame(true);
    // The state is taken after a frame under the pause, so the last update before it cannot count
    // as movement.
    Frame();
    const auto held = shown();
    // Compared frame by frame, because a grid that moved and came back would pass a single check
    // at the end.
    for (int i = 0; i < 120; ++i) {
        Frame();
        ASSERT_EQ(shown(), held) << "frame " << i << " of the pause";
    }
    QuizGate::PauseGame(false);
    bool moved = false;
    // Two frames in a row may show the same grid, so the movement has up to 60 frames to appear.
    for (int i = 0; i < 60 && !moved; ++i) {
        Frame();
        moved = shown() != held;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
