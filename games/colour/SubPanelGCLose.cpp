/*
 * Gives the player two ways out of a loss: replaying closes the view at once and then asks for an
 * interstitial, while skipping leaves it open until the rewarded ad's callback runs.
 */
#include "games/colour/SubPanelGCLose.h"

#include "engine/object/Ref.h"
#include "games/colour/ColorGameServices.h"
#include "games/colour/PanelColorGameplay.h"

RINGLET_DEFINE_TYPE(SubPanelGCLose, "SubPanelGCLose") {
    type.Method("PlayAgain_OnClick", &SubPanelGCLose::PlayAgain_OnClick)
        .Method("Skip_OnClick", &SubPanelGCLose::Skip_OnClick);
}

void SubPanelGCLose::PlayAgain_OnClick() {
    ColorGameServices::ButtonFeedback();
    Hide();
    if (auto* screen = Screen()) screen->ReplayLevel();
    ColorGameServices::LogButton("PanelGameGuessColorLose_Continue");
    ColorGameServices::ShowInterstitial("PanelGameGuessColorLose_Continue");
}

void SubPanelGCLose::Skip_OnClick() {
    ColorGameServices::ButtonFeedback();
    engine::Ref<SubPanelGCLose> self(this);
    ColorGameServices::ShowRewarded(
        [self] {
            // The callback runs later than the tap, so the view is looked up again through the Ref
            // and a null result drops the skip.
            SubPanelGCLose* view = self.Get();
            if (!view) return;
            view->Hide();
            if (auto* screen = view->Screen()) screen->NextLevel();
        },
        "PanelGameGuessColorLose_Skip");
    ColorGameServices::LogButton("PanelGameGuessColorLose_Skip");
}
