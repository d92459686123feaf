#pragma once
#include <cstdint>

// Fixed numbers of the levels played against others: countries, waves and ranks.
class Constrains {
public:
    Constrains() = delete;
    static constexpr std::int32_t PlayerCountryID = 0;
    static constexpr std::int32_t NoneCountryID = -1;
    static constexpr std::int32_t CountUnitPerWave = 5;
    static constexpr std::int32_t MaxPointPerRank = 100;
    static constexpr std::int32_t LevelUnlockPVP = 5;
    static constexpr std::int32_t PointRewardLosePVP = 10;
    static constexpr std::int32_t PointRewardWinPVP = 25;
};
