#pragma once

namespace MyLib {

// The ad formats the in-house facade picks a provider for.
enum class EnumAdsType { None = 0, AppOpen = 1, Inter = 2, Reward = 3 };

}  // namespace MyLib
