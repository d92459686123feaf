#pragma once
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

// The older rating panel: five stars on a first step, a feedback step for fewer than four, the
// store's review (through InAppReview) for more. Its asked and rated flags are its own.
class PanelRating : public engine::Script {
    RINGLET_TYPE(PanelRating, engine::Script)
public:
    // "PanelRating_IsCallShowRate" and "PanelRating_IsRated", bools of the save-file store.
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
    static bool IsRated();
    static void SetIsRated(bool value);

    // False below the remote "level_show_rate"; otherwise as the overload without a level.
    bool ShowIfSatisfiedCondition(int level, bool isShowImmediate);
    // Marks the question as asked; shows the panel when not rated and asked to show at once
    // (true), else answers whether it is still unrated.
    bool ShowIfSatisfiedCondition(bool isShowImmediate);
    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStarClick(int index);
    void OnRateClick();
    void OnLaterClick();
    void OnCloseForGoodClick();
    void SetStars(int goldUpTo);
    engine::Routine LightStars();
    void RateStep(int count);

    bool _isForceRateWhenSelect5Star = true;
    engine::Ref<engine::SceneObject> _step1;
    engine::Ref<engine::SceneObject> _step2;
    std::vector<engine::Ref<engine::ui::Button>> _btnArray;
    engine::Ref<engine::ui::Sprite> _goldStar;
    engine::Ref<engine::ui::Sprite> _silverStar;
    engine::Ref<engine::ui::Button> _btnRate;
    engine::Ref<engine::ui::Button> _btnLater;
    engine::Ref<engine::ui::Button> _btnNever;
    engine::Ref<engine::ui::Button> _btnNoThanks;
    engine::Ref<engine::ui::Button> _btnGiveFeedback;
    int _rateCount = 0;
    engine::RoutineHandle _lightStars;
};
