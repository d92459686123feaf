#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"
#include "foundation/audio/TypeToogle.h"
#include "foundation/events/EventChannels.h"

// A settings toggle over one switch of the save record. It shows the saved state once the
// record exists; each click flips it, writes the record (saved later with the rest of it),
// tells the audio manager the new volume through its channel, and then plays the click, so
// that turning the sound off is already silent for its own click. Subclasses give it a look.
class ToggleSoundHaptic : public engine::Script {
    RINGLET_TYPE(ToggleSoundHaptic, engine::Script)
public:
    void Select_OnClick();
    bool IsOn() const { return _isOn; }

protected:
    void Start() override;
    // Shows _isOn.
    virtual void UpdateUI() {}

    engine::Ref<FloatEventChannelSO> _event;
    TypeToogle _type = TypeToogle::ToggleMusic;
    bool _isOn = false;

private:
    engine::Routine WaitForRecord();
};
