#include "foundation/core/SBMRandomInt.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/media/Animator.h"

RINGLET_DEFINE_TYPE(SBMRandomInt, "SBMRandomInt") {
    type.Field("parameterName", &SBMRandomInt::parameterName)
        .Field("minValue", &SBMRandomInt::minValue)
        .Field("maxValue", &SBMRandomInt::maxValue);
}

void SBMRandomInt::OnStateMachineEnter(engine::Animator* animator, int) {
    if (!animator) return;
    // The draw's upper bound is exclusive; at the largest int it cannot be raised by one.
    const int value = maxValue == std::numeric_limits<int>::max() && minValue < maxValue
                          ? engine::Random::Range(minValue - 1, maxValue) + 1
                          : engine::Random::Range(minValue, maxValue + 1);
    animator->SetInteger(parameterName, value);
}
