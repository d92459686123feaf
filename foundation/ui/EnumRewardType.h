#pragma once

namespace MyLib::InApp {

// What an in-app reward grants.
enum class EnumRewardType { NONE = 0, REMOVEADS = 1, FIND = 2, COMPASS = 3 };

}  // namespace MyLib::InApp
