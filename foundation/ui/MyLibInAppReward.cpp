/*
 * Writes the reward's label whenever the component is enabled, provided that its kind passes the
 * check.
 */
#include "foundation/ui/MyLibInAppReward.h"

#include <string>

#include "engine/core/Log.h"

namespace MyLib::InApp {

RINGLET_DEFINE_TYPE(InAppReward, "MyLib.InApp.InAppReward") {
    type.Field("_rewardType", &InAppReward::_rewardType)
        .Field("_rewardAmount", &InAppReward::_rewardAmount)
        .Field("_amoutText", &InAppReward::_amoutText);
}

namespace {

// Scene data can put a number outside the enumeration into the field, such as 7, which matches no
// case and gives false. A new kind needs a case here too, or its label is not written.
bool IsListed(EnumRewardType type) {
    switch (type) {
        case EnumRewardType::NONE:
        case EnumRewardType::REMOVEADS:
        case EnumRewardType::FIND:
        case EnumRewardType::COMPASS:
            return true;
    }
    return false;
}

}  // namespace

void InAppReward::OnEnable() {
    MyBehaviour::OnEnable();
    if (!IsListed(_rewardType)) {
        engine::Log::Warning("Unknown reward kind " + std::to_string(static_cast<int>(_rewardType)), this);
        return;
    }
    if (_amoutText) _amoutText->SetText("+" + std::to_string(_rewardAmount));
}

}  // namespace MyLib::InApp
