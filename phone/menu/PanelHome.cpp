/*
 * Runs the home screen: it shows itself after the first frame, ties the background sound to its
 * own showing and hiding, and sends the four mode buttons through one common sequence. Volume
 * changes arrive over the music channel only between OnEnable and OnDisable. Show therefore also
 * reads the saved volume, so that the sound starts in the right state without waiting for an
 * event.
 */
#include "phone/menu/PanelHome.h"

#include "engine/core/Event.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "phone/menu/ButtonFeedback.h"

RINGLET_DEFINE_TYPE(PanelHome, "PanelHome") {
    type.Field("_sfxBG", &PanelHome::_sfxBG).Field("_onChangeMusic", &PanelHome::_onChangeMusic);
    type.Method("VideoCall_OnClick", &PanelHome::VideoCall_OnClick)
        .Method("Message_OnClick", &PanelHome::Message_OnClick)
        .Method("PlayGame_OnClick", &PanelHome::PlayGame_OnClick)
        .Method("PlayGame2_OnClick", &PanelHome::PlayGame2_OnClick)
        .Method("MuteMusic", &PanelHome::MuteMusic);
}

namespace {
using VolumeHandler = engine::Delegate<void(float)>;
}  // namespace

void PanelHome::OnEnable() {
    PanelBase::OnEnable();
    if (auto* channel = _onChangeMusic.Get()) {
        auto handler = VolumeHandler::Bind(this, &PanelHome::MuteMusic);
        // Keeps a single subscription even if the handler is already on the channel.
        if (!channel->OnEventRaised.Contains(handler)) channel->OnEventRaised += handler;
    }
}

void PanelHome::OnDisable() {
    // A newly bound delegate with the same object and method equals the one added, so no handle
    // has to be kept.
    if (auto* channel = _onChangeMusic.Get()) channel->OnEventRaised -= VolumeHandler::Bind(this, &PanelHome::MuteMusic);
    PanelBase::OnDisable();
}

void PanelHome::Start() {
    PanelBase::Start();
    StartRoutine(IE_ShowAfterFirstFrame());
}

engine::Routine PanelHome::IE_ShowAfterFirstFrame() {
    // Lets the components that start in this frame finish before the panel shows and uses the
    // registry and the saved data.
    co_await engine::WaitFrameEnd();
    Show();
}

void PanelHome::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    if (SoundSO* sound = _sfxBG.Get()) {
        sound->PlaySound();
        // The music switch is saved: a volume of 0 set in an earlier run keeps the sound muted.
        if (DataManager* data = DataManager::I()) sound->Mute(data->SaveData().MusicVolume == 0);
    }
    if (auto* registry = UIController::I()) registry->SetPrePanel();
}

void PanelHome::Hide(Callback callBack) {
    if (SoundSO* sound = _sfxBG.Get()) sound->Stop();
    PanelBase::Hide(std::move(callBack));
}

void PanelHome::MuteMusic(float val) {
    // The value is only a switch, not a level: 0.5 and 0.0001 both bring the sound back at its own
    // volume.
    if (SoundSO* sound = _sfxBG.Get()) sound->Mute(val == 0);
}

// hideSelf matters when the target is not registered: with true the home screen hides anyway, with
// false it stays. For a registered target the registry hides it in both cases. The interstitial is
// asked for last, after the navigation and both events.
void PanelHome::OpenMode(const char* panelType, bool hideSelf, const char* gameMode, const char* buttonName) {
    ButtonFeedback::Click();
    if (hideSelf) Hide();
    // A screen that is not in the registry leaves the registry's warning and nothing else.
    if (auto* registry = UIController::I()) registry->ShowByKey(panelType, {});
    ButtonFeedback::LogEvent("Select_Mode", "Game_Mode", gameMode);
    ButtonFeedback::LogButton(buttonName);
    ButtonFeedback::ShowInterstitial(buttonName);
}

void PanelHome::VideoCall_OnClick() { OpenMode("PanelVideoCallContact", false, "Call", "PanelHome_Call"); }

void PanelHome::Message_OnClick() { OpenMode("PanelMessageContact", false, "Message", "PanelHome_Message"); }

void PanelHome::PlayGame_OnClick() { OpenMode("PanelGameplay", true, "Guess", "PanelHome_Guess"); }

void PanelHome::PlayGame2_OnClick() { OpenMode("PanelColorGameplay", true, "GuessColor", "PanelHome_GuessColor"); }
