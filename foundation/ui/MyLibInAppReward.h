#pragma once
#include "engine/ui/Text.h"
#include "foundation/core/MyBehaviour.h"
#include "foundation/ui/EnumRewardType.h"

namespace MyLib::InApp {

// A reward of an in-app offer: its kind and amount, the amount shown as "+N" when enabled. A
// kind the enumeration does not list is warned about and shows nothing.
class InAppReward : public MyBehaviour {
    RINGLET_TYPE(InAppReward, MyBehaviour)
public:
    EnumRewardType RewardType() const { return _rewardType; }
    int RewardAmount() const { return _rewardAmount; }

protected:
    void OnEnable() override;

private:
    EnumRewardType _rewardType = EnumRewardType::NONE;
    int _rewardAmount = 0;
    engine::Ref<engine::ui::Text> _amoutText;
};

}  // namespace MyLib::InApp
