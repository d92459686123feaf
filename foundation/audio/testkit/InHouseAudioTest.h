/*
 * Builds a small audio world from JSON made in memory, without reading files. Clips and assets are
 * loaded first, then a scene whose MyLib.AudioManager lists the assets, because each step refers
 * to the one before by name. Tests play through the kept pointers and read the result with Played,
 * which takes the clip names from the engine's static play log.
 */
#pragma once
// Test fixture: the in-house player with three sound assets and two music assets.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/audio/MusicSO.h"
#include "foundation/audio/MyLibAudioManager.h"
#include "foundation/audio/SoundSO.h"

class InHouseAudioTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The letters stand where a document's path would; assets are found by their "name".
        // PlayType 3 makes Clicks play in sequence and 2 makes Chimes choose at random, while
        // Silent has no "Sounds" and so stays without entries.
        engine::Documents::LoadAssets({
            {"a", Clip("tap", 0.2f)}, {"b", Clip("tick", 0.3f)}, {"c", Clip("tock", 0.4f)},
            {"d", Clip("theme", 60)}, {"e", Clip("battle", 80)},
            {"f", Asset("SoundSO", "Clicks", {{"SoundType", 1}, {"PlayType", 3}, {"Sounds", Entries({"tap", "tick", "tock"})}})},
            {"g", Asset("SoundSO", "Chimes", {{"SoundType", 2}, {"PlayType", 2}, {"Sounds", Entries({"tap", "tick", "tock"})}})},
            {"h", Asset("SoundSO", "Silent", {{"SoundType", 3}})},
            {"i", Asset("MusicSO", "Home", {{"MusicType", 1}, {"Loop", true}, {"Sounds", Entries({"theme"})}})},
            {"j", Asset("MusicSO", "Battle", {{"MusicType", 2}, {"Loop", true}, {"Sounds", Entries({"battle"})}})},
        });
        // An asset left out of these lists gets no audio sources for its entries and can only warn
        // when played.
        engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Audio", "components": [
            {"type": "MyLib.AudioManager", "fields": {
              "_sounds": [{"asset": "Clicks"}, {"asset": "Chimes"}, {"asset": "Silent"}],
              "_musics": [{"asset": "Home"}, {"asset": "Battle"}]}}]}]})"),
                                     *engine::World::Get().ActiveScene(), "audio");
        player = MyLib::AudioManager::Instance();
        clicks = Find<SoundSO>("Clicks");
        chimes = Find<SoundSO>("Chimes");
        silent = Find<SoundSO>("Silent");
        home = Find<MusicSO>("Home");
        battle = Find<MusicSO>("Battle");
        // Cleared last, so that plays from loading or from an earlier test are not counted.
        engine::AudioSource::ClearPlayLog();
    }

    // Clip names of the plays since the last clear, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (auto& r : engine::AudioSource::PlayLog()) out.push_back(r.clip);
        return out;
    }
    template <class T>
    static T* Find(const std::string& name) {
        // Null when the asset found under the name is not a T.
        return dynamic_cast<T*>(engine::World::Get().FindAsset(name));
    }

    MyLib::AudioManager* player = nullptr;
    SoundSO* clicks = nullptr;
    SoundSO* chimes = nullptr;
    SoundSO* silent = nullptr;
    MusicSO* home = nullptr;
    MusicSO* battle = nullptr;

private:
    static nlohmann::json Clip(const std::string& name, float length) {
        return {{"type", "engine.AudioClip"}, {"name", name}, {"fields", {{"length", length}}}};
    }
    static nlohmann::json Asset(const std::string& type, const std::string& name, nlohmann::json fields) {
        return {{"type", type}, {"name", name}, {"fields", std::move(fields)}};
    }
    static nlohmann::json Entries(const std::vector<std::string>& clips) {
        // Starting from an explicit array keeps an empty clip list an empty array; a default json
        // value would be null.
        nlohmann::json out = nlohmann::json::array();
        // The volume 0.8 is what the tests expect on a source, both after loading and after
        // unmuting.
        for (auto& c : clips) out.push_back({{"AudioClip", {{"asset", c}}}, {"Volume", 0.8}});
        return out;
    }
};
