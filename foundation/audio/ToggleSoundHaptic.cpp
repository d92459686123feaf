/*
 * Carries one switch between the save record and the screen. Start launches a routine that copies
 * the record member chosen by _type into _isOn and calls UpdateUI, the hook subclasses draw in.
 * Select_OnClick goes the other way: it flips and redraws first, then stores the value, raises the
 * channel and plays the click.
 */
#include "foundation/audio/ToggleSoundHaptic.h"

#include "engine/core/Log.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/persistence/DataManager.h"

// The strings are the keys by which scene documents set these fields, so a renamed key no longer
// matches stored scenes.
RINGLET_DEFINE_TYPE(ToggleSoundHaptic, "ToggleSoundHaptic") {
    type.Field("_event", &ToggleSoundHaptic::_event)
        .Field("_type", &ToggleSoundHaptic::_type)
        .Field("_isOn", &ToggleSoundHaptic::_isOn);
    type.Method("Select_OnClick", &ToggleSoundHaptic::Select_OnClick);
}

namespace {

// Only a volume of exactly 1 shows as on: the toggles write 1 and 0 and nothing in between.
bool IsFull(float volume) { return volume == 1.0f; }

}  // namespace

void ToggleSoundHaptic::Start() { StartRoutine(WaitForRecord()); }

engine::Routine ToggleSoundHaptic::WaitForRecord() {
    // A toggle may start before the data manager exists; reading the record at once would then go
    // through a null pointer.
    co_await engine::WaitUntil([] { return DataManager::I() != nullptr; });
    const SaveData& record = DataManager::I()->SaveData();
    switch (_type) {
        case TypeToogle::ToggleMusic: _isOn = IsFull(record.MusicVolume); break;
        case TypeToogle::ToggleSound: _isOn = IsFull(record.SoundVolume); break;
        case TypeToogle::ToggleHapic: _isOn = record.IsHaptic; break;
        case TypeToogle::ToggleMasterSound: _isOn = IsFull(record.MasterVolume); break;
        case TypeToogle::ToggleFlash: _isOn = record.IsFlash; break;
    }
    UpdateUI();
}

void ToggleSoundHaptic::Select_OnClick() {
    _isOn = !_isOn;
    UpdateUI();

    const float volume = _isOn ? 1.0f : 0.0f;
    if (DataManager* data = DataManager::I()) {
        SaveData& record = data->SaveData();
        switch (_type) {
            case TypeToogle::ToggleMusic: record.MusicVolume = volume; break;
            case TypeToogle::ToggleSound: record.SoundVolume = volume; break;
            case TypeToogle::ToggleHapic: record.IsHaptic = _isOn; break;
            case TypeToogle::ToggleMasterSound: record.MasterVolume = volume; break;
            case TypeToogle::ToggleFlash: record.IsFlash = _isOn; break;
        }
    } else {
        engine::Log::Warning(ToString() + ": there is no save record to write the switch to", this);
    }

    // The channel is optional and is raised even when there was no record to write. Haptic and
    // flash toggles send 1 or 0 through it as well.
    if (FloatEventChannelSO* channel = _event.Get()) channel->RaiseEvent(volume);
    if (SoundManager* sound = SoundManager::I()) sound->PlaySFX(TypeSound::SFX_Click);
}
