#pragma once
// Test fixture: a small quiz of its own (three levels of 4, 5 and 6 questions, each voice clip
// 2 s long), its controllers wired to channel assets as a scene wires them, the analytics
// stand-in, and a record of every quiz event as a listener that subscribed after the controllers
// hears it (so an event the controller raises while handling another comes first).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSampler.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/persistence/PrefManager.h"
#include "games/quiz/AudioController.h"
#include "games/quiz/GameController.h"
#include "games/quiz/LevelController.h"

class QuizTestScene : public engine::EngineTest {
protected:
    using json = nlohmann::json;
    // Indexed by level, from 0. LoadAssets loops over exactly three levels, so a fourth size here
    // needs its loop bound raised too.
    static constexpr int kLevelSizes[] = {4, 5, 6};
    static constexpr float kClipSeconds = 2.0f;

    void SetUp() override {
        EngineTest::SetUp();
        analytics = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(analytics);
        LoadAssets();
        LoadScene();
        Record();
    }
    void TearDown() override {
        engine::AnalyticsSdk::Reset();
        EngineTest::TearDown();
    }

    // A reference to an asset by name: Asset("DoneQuest") gives {"asset": "DoneQuest"}. References
    // to components inside the scene document use {"ref": id} instead.
    static json Asset(const std::string& name) { return json{{"asset", name}}; }
    // Both numbers count from 0: QuestName(1, 4) is "Quest_1_4", the last of the five questions of
    // the middle level.
    static std::string QuestName(int level, int position) {
        return "Quest_" + std::to_string(level) + "_" + std::to_string(position);
    }

    // Collects every document in one list and loads it in a single call. A document refers only to
    // documents added before it: clip, then sound, then question, then level.
    void LoadAssets() {
        std::vector<std::pair<std::string, json>> docs;
        // Wraps the fields in the type and name envelope that each document carries; a channel has
        // no fields and gets an empty object.
        auto add = [&docs](const std::string& type, const std::string& name, json fields = json::object()) {
            docs.emplace_back(name, json{{"type", type}, {"name", name}, {"fields", std::move(fields)}});
        };
        // These names are repeated in LoadScene's controller fields and in Record, so a renamed
        // channel has to change in all three places.
        for (const char* name : {"DoneQuest", "NextQuest", "RandomQuest", "ReloadQuest", "SkipQuest", "GameWin", "GameLose",
                                 "GameQuit", "PlaySoundStart"})
            add("VoidEventChannelSO", name);
        add("LevelEventChannelSO", "LoadLevel");
        for (const char* name : {"ChooseAnswer", "CheckAnswer", "HideAnswer"}) add("UIItemQuestSOEventChannelSO", name);
        json levels = json::array();
        for (int level = 0; level < 3; ++level) {
            json group = json::array();
            for (int position = 0; position < kLevelSizes[level]; ++position) {
                const std::string quest = QuestName(level, position);
                // Each question is a chain of three assets. Level 0, position 0 gives
                // clip_Quest_0_0, Voice_Quest_0_0 that plays it, and Quest_0_0 that speaks with
                // that voice and names the video Quest_0_0.mp4.
                add("engine.AudioClip", "clip_" + quest, {{"length", kClipSeconds}});
                // The triple braces make an array holding one object; with one pair fewer, the
                // JSON library would read the key and value as a two-element array.
                add("SoundSO", "Voice_" + quest, {{"_name", "Voice_" + quest}, {"Sounds", json::array({{{"AudioClip", Asset("clip_" + quest)}}})}});
                add("UIItemQuestSO", quest, {{"_name", quest}, {"_soundSO", Asset("Voice_" + quest)}, {"_urlName", quest + ".mp4"}});
                group.push_back(Asset(quest));
            }
            const std::string name = "Level_" + std::to_string(level);
            add("LevelSO", name, {{"_name", name}, {"_level", level}, {"_title", "Title " + std::to_string(level)}, {"_UIItemQuestSOGroup", group}});
            levels.push_back(Asset(name));
        }
        // Kept for LoadScene, which hands the same references to the LevelController.
        _levels = levels;
        engine::Documents::LoadAssets(docs);
    }

    // Writes the scene as one document, loads it into the active scene and looks up the two
    // controllers the tests work with.
    void LoadScene() {
        json controller = {{"_replyTime", 10},
                           {"_onDoneQuest", Asset("DoneQuest")},
                           {"_onNextQuest", Asset("NextQuest")},
                           {"_onRandomQuest", Asset("RandomQuest")},
                           {"_onReloadQuest", Asset("ReloadQuest")},
                           {"_onSkipQuest", Asset("SkipQuest")},
                           {"_onLoadLevel", Asset("LoadLevel")},
                           {"_onGameWin", Asset("GameWin")},
                           {"_onGameLose", Asset("GameLose")},
                           {"_onGameQuit", Asset("GameQuit")},
                           {"_onChooseAnswer", Asset("ChooseAnswer")},
                           {"_onCheckAnswer", Asset("CheckAnswer")},
                           {"_onHideAnswer", Asset("HideAnswer")}};
        // The refs are ids of components in the document below: 11 is the sampler beside the
        // AudioController, 21 and 31 are the images on FillDown and FillUp. They must stay in step
        // with the ids there.
        json audio = {{"_audioSampler", {{"ref", 11}}},
                      {"_panelWaveformFills", json::array({{{"ref", 21}}})},
                      {"_panelCustomWaveformFills", json::array({{{"ref", 31}}})},
                      {"_onPlaySoundStart", Asset("PlaySoundStart")}};
        json doc = {{"objects",
                     json::array({{{"name", "Managers"}, {"components", json::array({{{"type", "GamePlayManager"}}})}},
                                  {{"name", "Services"}, {"components", json::array({{{"type", "AnalyticsManager"}}})}},
                                  {{"name", "LevelController"},
                                   {"components", json::array({{{"type", "LevelController"}, {"fields", {{"_levelSOGroup", _levels}}}}})}},
                                  {{"name", "AudioController"},
                                   {"id", 10},
                                   {"components", json::array({{{"type", "engine.AudioSampler"}, {"id", 11}},
                                                               {{"type", "AudioController"}, {"fields", audio}}})}},
                                  {{"name", "FillDown"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Image"}, {"id", 21}}})}},
                                  {{"name", "FillUp"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Image"}, {"id", 31}}})}},
                                  {{"name", "GameController"},
                                   {"components", json::array({{{"type", "GameController"}, {"fields", controller}}})}}})}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "quiz");
        // One frame runs before the log is read, so messages from the components' first frame
        // count as loading problems too.
        Frame();
        // Any entry in the log fails the test. The failure is non-fatal, so all the entries are
        // reported and not just the first.
        for (const auto& entry : Logged().Entries())
            ADD_FAILURE() << "while loading: " << entry.text;
        game = GameController::Instance();
        audioController = AudioController::Instance();
        // A fatal failure during set-up makes gtest skip the test body, so tests may use both
        // pointers unchecked.
        ASSERT_NE(game, nullptr);
        ASSERT_NE(audioController, nullptr);
    }

    template <class T>
    static T* Find(const std::string& name) {
        // The cast gives null for an asset of another type, just as for an unknown name. Record
        // uses the results unchecked, so its names must be ones LoadAssets created.
        return dynamic_cast<T*>(engine::World::Get().FindAsset(name));
    }
    static VoidEventChannelSO* Void(const std::string& name) { return Find<VoidEventChannelSO>(name); }
    static UIItemQuestSOEventChannelSO* QuestChannel(const std::string& name) { return Find<UIItemQuestSOEventChannelSO>(name); }
    static UIItemQuestSO* Quest(int level, int position) { return Find<UIItemQuestSO>(QuestName(level, position)); }

    // Every quiz event as "<channel>" or "<channel> <question>".
    void Record() {
        // The handler copies the name pointer, which stays valid after the loop because it points
        // to a string literal.
        for (const char* name : {"DoneQuest", "NextQuest", "RandomQuest", "SkipQuest", "GameWin", "GameLose", "GameQuit",
                                 "PlaySoundStart"})
            Void(name)->OnEventRaised += [this, name] { events.push_back(name); };
        for (const char* name : {"ChooseAnswer", "CheckAnswer", "HideAnswer"})
            QuestChannel(name)->OnEventRaised += [this, name](UIItemQuestSO* q) {
                // A raise with a question reads "ChooseAnswer Quest_0_2"; one with a null question
                // reads "ChooseAnswer none".
                events.push_back(std::string(name) + " " + (q ? q->GetName() : std::string("none")));
            };
        // One channel carries two events, told apart by their prefix: a single level is recorded
        // as "LoadLevel Level_1", a list of four questions as "LoadList 4".
        auto* load = Find<LevelEventChannelSO>("LoadLevel");
        load->OnLevelSOEventRaised += [this](LevelSO* level) { events.push_back("LoadLevel " + level->GetName()); };
        load->OnListEventRaised += [this](const QuestList& list) {
            events.push_back("LoadList " + std::to_string(list.size()));
        };
    }
    // Events of the given channel only.
    std::vector<std::string> EventsOf(const std::string& channel) const {
        std::vector<std::string> out;
        // Matches the bare name, or the name followed by a space at the very start. The space
        // keeps a shared prefix from matching: "Load" finds neither "LoadLevel Level_0" nor
        // "LoadList 4".
        for (const auto& e : events)
            if (e == channel || e.rfind(channel + " ", 0) == 0) out.push_back(e);
        return out;
    }

    // Stores the solved flags of the given positions (as an earlier visit left them).
    static void StoreSolved(const std::vector<int>& positions) {
        // Only sets flags and leaves the others as they were. The key is made from the position
        // alone, without the level.
        for (int p : positions) PrefManager::SetBool(GameController::QuestIndexKey(p), true);
    }
    // The flags of a level of `count` questions as if exactly these positions were solved.
    static void StoreOnlySolved(int count, const std::vector<int>& positions) {
        // Clears first, so flags left from before don't survive: a count of 4 with positions 0 and
        // 2 stores true, false, true, false.
        for (int p = 0; p < count; ++p) PrefManager::SetBool(GameController::QuestIndexKey(p), false);
        StoreSolved(positions);
    }
    // Reads back what StoreOnlySolved writes, in ascending order; a flag that was never stored
    // counts as unsolved.
    static std::vector<int> StoredSolved(int count) {
        std::vector<int> out;
        for (int p = 0; p < count; ++p)
            if (PrefManager::GetBool(GameController::QuestIndexKey(p), false)) out.push_back(p);
        return out;
    }
    // Where the current question stands in its level.
    int CurrentPosition() const {
        // Compares by identity, not by name. Needs a current level; the result is -1 when the
        // current question isn't in it.
        const auto& group = game->CurLevel()->UIItemQuestSOGroup();
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i].Get() == game->CurQuest()) return static_cast<int>(i);
        return -1;
    }
    // Raises the channel directly, so no card or screen has to exist.
    void Tap(UIItemQuestSO* question) { QuestChannel("ChooseAnswer")->RaiseEvent(question); }
    std::vector<std::string> AnalyticsTexts() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events()) out.push_back(e.ToString());
        return out;
    }
    static TypeStateGame State() { return GamePlayManager::I()->StateGame(); }

    std::shared_ptr<engine::AnalyticsStandIn> analytics;
    // Neither controller is owned here; both belong to the loaded scene.
    GameController* game = nullptr;
    AudioController* audioController = nullptr;
    // In order of arrival, from the end of SetUp onwards; events raised while the scene loads come
    // before the recorder and are not in it.
    std::vector<std::string> events;

private:
    json _levels;
};
