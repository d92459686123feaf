#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/loop/Routine.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/sdk/IReviewService.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/Singleton.h"

namespace KX::Rate {

// The rating pop-up: five stars on a panel that slides up from the bottom. Five stars launch
// the store's in-app review (the store page when that cannot run), fewer open a feedback view,
// and every close marks the question as asked, asks for the "Rate_Close" interstitial and
// raises OnHide. The first close also opens the interstitial rules, which show nothing before.
class RateManager : public Singleton<RateManager> {
    RINGLET_TYPE(RateManager, Singleton<RateManager>)
public:
    // "RateManager_IsCallShowRate" of the save-file store (an int, true when not 0), read at
    // every call: the pop-up was closed once.
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
    // "RateManager_IsRated", the same way: the user chose five stars.
    static bool IsRated();
    static void SetIsRated(bool value);

    // The screens' one entry: shows the pop-up unless it was rated, closed once, or shows.
    void CheckShowRate();
    bool IsShow() const { return _isShow; }
    // Raised after the pop-up has closed.
    static engine::Event<void()> OnHide;

    void ShowPopup();
    // Shows the pop-up when (curLevel - remote "level_show_rate") is a multiple of the
    // interval, unless it was rated. A non-positive interval shows nothing and warns.
    bool ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow);
    // Bound to the backdrop once the pop-up has come in.
    void HidePopup();
    // value 0 to 4: the first to the fifth star.
    void OnStarClick(int value);
    void RateAndReview();
    void DirectlyOpen();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowFeedback();
    void SetSubmitEnabled(bool enabled);
    // Asks the store for a review flow and keeps what it hands back; forced, a failure opens
    // the store page instead.
    engine::Routine RequestReviewFlow(bool isForce);
    engine::Routine LaunchReviewFlow();

    std::vector<engine::Ref<engine::SceneObject>> starsOn;
    engine::Ref<engine::AnchoredTransform> starRow;
    engine::Ref<engine::SceneObject> feedbackObj;
    engine::Ref<engine::SceneObject> titleObject;
    engine::Ref<engine::AnchoredTransform> container;
    engine::Ref<engine::Transform> topPoint;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Button> btnBackdrop;
    engine::Ref<engine::SceneObject> objSubmitGray;
    engine::Ref<engine::SceneObject> objSubmitGreen;
    float effectTime = 0.2f;
    engine::Sequence sequence1;
    engine::Sequence sequence2;
    bool showFB = false;
    float panelHeight = 852;
    bool _isShow = false;
    std::shared_ptr<engine::IReviewService> _reviewManager;
    std::optional<engine::ReviewInfo> _playReviewInfo;
    engine::RoutineHandle _requestFlowRoutine;
};

}  // namespace KX::Rate
