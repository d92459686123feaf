/*
 * Builds the audio world in two stages. SetUp loads the asset files, gives the emitter factory its
 * template and looks up the pool, channels and mixer; LoadManagers then adds the scene whose
 * components refer to those assets by name. Between the stages a test can still change assets
 * before a manager uses them. The helpers read the outcome back from the pool, the mixer and the
 * emitters' sources.
 */
#pragma once
// Test fixture: the shipped audio assets, an emitter template and the persistent audio
// managers, as the app's scenes wire them.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/persistence/DataManager.h"

// The manager, sounds and data pointers stay null until a test calls LoadManagers; the others are
// set by SetUp.
class AudioSceneTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadShippedAssets();
        auto* templateObject = engine::Documents::LoadTemplate(nlohmann::json::parse(R"({"objects": [{"name": "SoundEmitter",
            "components": [{"type": "engine.AudioSource"}, {"type": "SoundEmitter"}]}]})"),
                                                       "SoundEmitter");
        // The factory is looked up by name, so the assets must be loaded by now. It needs its
        // template before the managers' scene arrives, whose audio manager asks for a pool of 10
        // emitters.
        Asset<SoundEmitterFactorySO>("SoundEmitterFactory")->Template(templateObject->GetComponent<SoundEmitter>());
        pool = Asset<SoundEmitterPoolSO>("SoundEmitterPool");
        sfx = Asset<AudioCueEventChannelSO>("SFXAudioCueChannel");
        music = Asset<AudioCueEventChannelSO>("MusicAudioCueChannel");
        mixer = Asset<engine::AudioMixer>("MainMixer");
    }

    // The managers of the persistent scene; their first frame (Start) is left to the test.
    void LoadManagers() {
        engine::Documents::LoadScene(nlohmann::json::parse(kManagersScene), *engine::World::Get().ActiveScene(), "managers");
        manager = engine::SceneObject::Find("AudioManager")->GetComponent<AudioManager>();
        // The managers' I() already answers once the scene is loaded, before any frame has run.
        sounds = SoundManager::I();
        data = DataManager::I();
    }

    template <class T>
    static T* Asset(const std::string& name) {
        // The cast gives null for an asset of another type, so the name and T must both fit.
        return dynamic_cast<T*>(engine::World::Get().FindAsset(name));
    }
    engine::AudioClip* Clip(const std::string& name) { return Asset<engine::AudioClip>(name); }
    AudioCueSO* Cue(const std::string& name) { return Asset<AudioCueSO>(name); }
    int IdleEmitters() const { return static_cast<int>(pool->Available.size()); }
    // Reads a mixer parameter in decibels: a volume of 1 shows as 0 and a volume of 0 as -80.
    float Db(const std::string& parameter) const {
        float v = 0;
        mixer->GetFloat(parameter, v);
        return v;
    }
    // Sources that play the clip now.
    std::vector<engine::AudioSource*> Playing(const std::string& clip) const {
        std::vector<engine::AudioSource*> out;
        // Only sources that belong to a SoundEmitter are looked at. An emitter without a source,
        // or a source without a clip, is passed over, and clips are compared by name.
        for (auto* e : engine::FindAll<SoundEmitter>())
            if (auto* s = e->Source(); s && s->IsPlaying() && s->Clip() && s->Clip()->GetName() == clip) out.push_back(s);
        return out;
    }

    SoundEmitterPoolSO* pool = nullptr;
    AudioCueEventChannelSO* sfx = nullptr;
    AudioCueEventChannelSO* music = nullptr;
    engine::AudioMixer* mixer = nullptr;
    AudioManager* manager = nullptr;
    SoundManager* sounds = nullptr;
    DataManager* data = nullptr;

    // In "_mapper" the two lists are paired by position, and the keys are the numbers of
    // TypeSound: key 0, SFX_Click, gets Cue_Click and key 7, SFX_Ring, gets Cue_Ring. A new key
    // needs an entry at the same place in both lists.
    static constexpr const char* kManagersScene = R"({"objects": [
      {"name": "DataManager", "components": [{"type": "DataManager"}]},
      {"name": "AudioManager", "components": [{"type": "AudioManager", "fields": {
        "_pool": {"asset": "SoundEmitterPool"}, "_initialSize": 10,
        "_SFXEventChannel": {"asset": "SFXAudioCueChannel"}, "_musicEventChannel": {"asset": "MusicAudioCueChannel"},
        "_onChangeMaster": {"asset": "MasterVolumeChannel"}, "_onChangeMusic": {"asset": "MusicVolumeChannel"},
        "_onChangeSound": {"asset": "SFXVolumeChannel"}, "audioMixer": {"asset": "MainMixer"}}}]},
      {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
        "_playSFXOn": {"asset": "SFXAudioCueChannel"}, "_playMusicOn": {"asset": "MusicAudioCueChannel"},
        "_audioConfig": {"asset": "AudioConfig_SFX"}, "_audioConfig_3D": {"asset": "AudioConfig_SFX_3D"},
        "_mapper": {"keyData": [0, 1, 2, 3, 4, 5, 6, 7], "valueData": [{"asset": "Cue_Click"}, {"asset": "Cue_Win"},
          {"asset": "Cue_Lose"}, {"asset": "Cue_Switch"}, {"asset": "Cue_Pop"}, {"asset": "Cue_SendMessage"},
          {"asset": "Cue_ReceiveMessage"}, {"asset": "Cue_Ring"}]}}}]},
      {"name": "HapticManager", "components": [{"type": "HapticManager"}]}]})";

private:
    static void LoadShippedAssets() {
        // The emitter factory names the packed emitter template.
        std::string resources = std::string(RINGLET_SOURCE_DIR) + "/assets/resources/";
        // A file that is missing or is not valid JSON makes the parser throw, so the test fails
        // here instead of going on without the template.
        engine::PackedResources::Add("SoundEmitter", nlohmann::json::parse(std::ifstream(resources + "SoundEmitter.json")));
        // The directory iterator promises no order, so nothing may depend on which file comes
        // first. All documents are gathered and handed over in one call.
        std::vector<std::pair<std::string, nlohmann::json>> docs;
        for (auto& entry : std::filesystem::recursive_directory_iterator(std::string(RINGLET_SOURCE_DIR) + "/assets/audio"))
            if (entry.path().extension() == ".json")
                docs.emplace_back(entry.path().string(), nlohmann::json::parse(std::ifstream(entry.path())));
        engine::Documents::LoadAssets(docs);
    }
};
