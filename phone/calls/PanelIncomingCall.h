#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioConfigurationSO.h"
#include "foundation/audio/AudioCueKey.h"
#include "foundation/ui/PanelBase.h"
#include "phone/characters/CharacterInfoSO.h"

// The ringing screen: the caller's portrait, background and name with the ringtone playing; it
// vibrates and blinks the flashlight every 2.5 s of game time while it shows. Accept opens the
// video call; decline goes back to the chat, opened with the caller, while a chat is open, else
// to the screen shown before the call. It is an override panel of the registry, so the screen
// it remembers stays the one shown before it.
class PanelIncomingCall : public PanelBase {
    RINGLET_TYPE(PanelIncomingCall, PanelBase)
public:
    static constexpr double kRingSeconds = 2.5;
    static constexpr float kVibrationSeconds = 1;

    // The caller to show; callers set it before they show the screen.
    void Setup(CharacterInfoSO* characterInfoSO);
    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;

    // The ringing loop: one vibration and one blink at once, then every 2.5 s until hidden.
    engine::Routine IE_Notification();

    void CallVideoOnClick();
    void CallOffOnClick();

    CharacterInfoSO* Caller() const { return _characterInfoSO.Get(); }
    // The ringtone playing, or AudioCueKey::Invalid.
    const AudioCueKey& Ringtone() const { return m_Audio; }

private:
    // Puts the fake-message banner away at once.
    void HideNotificationBoard();
    void StopRingtone();

    // (scene)
    engine::Ref<engine::ui::Image> _imgBG;
    engine::Ref<engine::ui::Image> m_AvatarImage;
    engine::Ref<engine::ui::Text> m_NameText;
    engine::Ref<AudioConfigurationSO> m_RingSFXConfig;

    AudioCueKey m_Audio;
    engine::Ref<CharacterInfoSO> _characterInfoSO;
};
