#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "foundation/audio/SoundSO.h"
#include "foundation/events/EventChannels.h"
#include "foundation/ui/PanelBase.h"

// The game scene's first screen: it plays its background sound while it shows and offers the
// app's four modes: video calls, messages, the voice quiz and the guess-the-colour game. It shows
// itself one frame after the scene starts; the other screens are reached through the registry.
class PanelHome : public PanelBase {
    RINGLET_TYPE(PanelHome, PanelBase)
public:
    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;

    // Mutes the background sound at a music volume of exactly 0, unmutes it otherwise.
    void MuteMusic(float val);

    void VideoCall_OnClick();
    void Message_OnClick();
    void PlayGame_OnClick();
    void PlayGame2_OnClick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IE_ShowAfterFirstFrame();
    // The button's common steps around its navigation.
    void OpenMode(const char* panelType, bool hideSelf, const char* gameMode, const char* buttonName);

    engine::Ref<SoundSO> _sfxBG;
    engine::Ref<FloatEventChannelSO> _onChangeMusic;
};
