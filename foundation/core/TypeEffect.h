/*
 * Pairs each effect kind, under a fixed number, with its name as text.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The effect kinds the effect manager keeps copies of.
enum class TypeEffect {
    Eff_SugarCollisionWater = 0,
    Eff_EatHulu = 1,
    Eff_AddFirstHuluToStick = 2,
    Eff_AddOtherHuluToStick = 3,
};

// A new kind needs a row here as well, because the names are listed by hand and do not follow from
// the enum.
template <>
struct engine::EnumNames<TypeEffect> {
    static constexpr EnumName<TypeEffect> entries[] = {
        {TypeEffect::Eff_SugarCollisionWater, "Eff_SugarCollisionWater"},
        {TypeEffect::Eff_EatHulu, "Eff_EatHulu"},
        {TypeEffect::Eff_AddFirstHuluToStick, "Eff_AddFirstHuluToStick"},
        {TypeEffect::Eff_AddOtherHuluToStick, "Eff_AddOtherHuluToStick"},
    };
};
