/*
 * Plays a reward clip in timed stages and then hands over to the next question. InitShow shows the
 * panel, prepares the clip and schedules a delayed call; that call starts playback and a routine
 * which reveals the skip button, lets the rating pop-up finish and then shows the banner. The
 * delayed call is targeted at this panel and the routine runs on it, so StopVideo can cancel the
 * chain at any stage. A skip passes through the interstitial to GoToNextQuest, which stops
 * everything before it raises the event.
 */
#include "games/quiz/SubPanelQuestDone.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/SoundManager.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/characters/Contants.h"
#include "services/ads/MrecBannerController.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(SubPanelQuestDone, "SubPanelQuestDone") {
    type.Field("_videoPlayer", &SubPanelQuestDone::_videoPlayer)
        .Field("_renderTexture", &SubPanelQuestDone::_renderTexture)
        .Field("_btnSkipVideo", &SubPanelQuestDone::_btnSkipVideo)
        .Field("_btnPlayVideoAgain", &SubPanelQuestDone::_btnPlayVideoAgain)
        .Field("_btnNextQuest", &SubPanelQuestDone::_btnNextQuest)
        .Field("_onNextQuest", &SubPanelQuestDone::_onNextQuest);
    type.Method("PlayVideo", &SubPanelQuestDone::PlayVideo).Method("StopVideo", &SubPanelQuestDone::StopVideo);
}

namespace {
using Click = engine::Delegate<void()>;

void PlayClick() {
    if (SoundManager* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
}
}  // namespace

void SubPanelQuestDone::InitInstance() {
    if (_btnSkipVideo) _btnSkipVideo->OnClick().AddListener(Click::Bind(this, &SubPanelQuestDone::OnSkipClick));
}

void SubPanelQuestDone::OnDestroy() {
    if (_btnSkipVideo) _btnSkipVideo->OnClick().RemoveListener(Click::Bind(this, &SubPanelQuestDone::OnSkipClick));
}

void SubPanelQuestDone::Show(Callback callBack) {
    SubPanel::Show(std::move(callBack));
    // The routine turned the skip button on for the previous clip, so it has to be hidden again
    // here. Nothing in this class turns the other two on.
    SetShown(_btnSkipVideo, false);
    SetShown(_btnPlayVideoAgain, false);
    SetShown(_btnNextQuest, false);
}

void SubPanelQuestDone::InitShow(UIItemQuestSO* question) {
    Show();
    if (!question) {
        engine::Log::Warning("SubPanelQuestDone: there is no question to show the reward clip of", this);
        return;
    }
    if (_videoPlayer) {
        // The parts are joined as they are: a UrlName of "a.mp4" gives the root followed by
        // "Guess/a.mp4". No separator is put in after the root.
        _videoPlayer->SetUrl(Contants::RootUrl() + kFootageFolder + question->UrlName());
        _videoPlayer->Prepare();
    }
    // The delay gives Prepare a head start. SetTarget(this) is what lets Tween::Kill(this) find
    // the call; without it a panel closed within the second would still start its clip.
    engine::Tween::DelayedCall(kPlayDelaySeconds, [this] {
        PlayVideo();
        StartRoutine(ShowSkipWhenPlaying());
    }, true).SetTarget(this);
}

engine::Routine SubPanelQuestDone::ShowSkipWhenPlaying() {
    // Calling Play does not mean that a streamed clip is running yet, so the player is polled and
    // the skip button appears only once playback has begun.
    co_await engine::WaitUntil([this] { return _videoPlayer && _videoPlayer->IsPlaying(); });
    SetShown(_btnSkipVideo, true);
    KX::Rate::RateManager* rate = KX::Rate::RateManager::I();
    if (rate) rate->CheckShowRate();
    co_await engine::WaitWhile([this] {
        KX::Rate::RateManager* popup = KX::Rate::RateManager::I();
        return popup && popup->IsShow();
    });
    if (MrecBannerController* banner = MrecBannerController::I()) banner->ShowBanner();
}

void SubPanelQuestDone::PlayVideo() {
    if (!_videoPlayer) return;
    _videoPlayer->SetLooping(true);
    _videoPlayer->Play();
}

void SubPanelQuestDone::StopVideo() {
    // Pending work is cancelled first, so that neither the delayed start nor the routine can play
    // the clip or show the skip button and banner after the panel has closed.
    engine::Tween::Kill(this);
    StopAllRoutines();
    if (_videoPlayer) {
        _videoPlayer->Stop();
        _videoPlayer->SetFrame(0);
        _videoPlayer->SetClip(nullptr);
    }
    if (_renderTexture) _renderTexture->Release();
    Hide();
}

void SubPanelQuestDone::OnSkipClick() {
    PlayClick();
    CallScreenFeedback::LogButton("PanelVideo_SkipVideo");
    // The panel may be gone by the time the interstitial calls back, hence the Ref and its test.
    CallScreenFeedback::ShowInterstitial("PanelVideo_SkipVideo", [self = engine::Ref<SubPanelQuestDone>(this)] {
        if (self) self->GoToNextQuest();
    });
}

void SubPanelQuestDone::GoToNextQuest() {
    StopVideo();
    engine::Tween::Kill(this);
    // Raised last, because a listener may open this panel again for the next question, and a stop
    // after that would cancel the new clip.
    if (_onNextQuest) _onNextQuest->RaiseEvent();
}

void SubPanelQuestDone::BtnPlayVideoAgain_OnClick() {
    PlayClick();
    CallScreenFeedback::LogButton("PanelVideo_PlayVideoAgain");
    PlayVideo();
}

void SubPanelQuestDone::BtnNextQuest_OnClick() {
    PlayClick();
    CallScreenFeedback::LogButton("PanelVideo_NextQuest");
    GoToNextQuest();
}

void SubPanelQuestDone::SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->Owner()->SetActive(shown);
}
