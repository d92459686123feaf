/*
 * Returns two to the power of the failure count, capped at 6: 3 gives 8 s, 9 gives 64 s.
 */
#include "services/ads/AdLoadRetry.h"

#include <algorithm>
#include <cmath>

double AdLoadRetry::DelaySeconds(int attempts) { return std::ldexp(1.0, std::min(6, attempts)); }
