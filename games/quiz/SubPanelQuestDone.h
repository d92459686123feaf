#pragma once
#include "engine/loop/Routine.h"
#include "engine/media/RenderTarget.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/events/EventChannels.h"
#include "foundation/ui/SubPanel.h"
#include "games/quiz/UIItemQuestSO.h"

// After a right answer: the question's reward clip streams from the footage server and loops
// until the user skips it; the skip asks for an interstitial and only then moves to the next
// question. Once the clip plays, the rating pop-up gets its turn before the bottom ad zone.
class SubPanelQuestDone : public SubPanel {
    RINGLET_TYPE(SubPanelQuestDone, SubPanel)
public:
    static constexpr const char* kFootageFolder = "Guess/";
    static constexpr float kPlayDelaySeconds = 1.0f;

    // Shows, prepares the question's clip and plays it a second of real time later.
    void InitShow(UIItemQuestSO* question);
    // Shows with the three buttons hidden.
    void Show(Callback callBack = {}) override;
    void PlayVideo();
    // Stops the clip (and a start still to come), frees its picture and hides.
    void StopVideo();

    // Laid out in the scene but not attached to their buttons.
    void BtnPlayVideoAgain_OnClick();
    void BtnNextQuest_OnClick();

protected:
    void InitInstance() override;
    void OnDestroy() override;

private:
    engine::Routine ShowSkipWhenPlaying();
    void OnSkipClick();
    // What follows a skip once its interstitial is over.
    void GoToNextQuest();
    static void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown);

    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::RenderTarget> _renderTexture;
    engine::Ref<engine::ui::Button> _btnSkipVideo;
    engine::Ref<engine::ui::Button> _btnPlayVideoAgain;
    engine::Ref<engine::ui::Button> _btnNextQuest;
    engine::Ref<VoidEventChannelSO> _onNextQuest;
};
