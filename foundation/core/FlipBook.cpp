/*
 * Spends one step of frame time and moves the index on when it runs out.
 */
#include "foundation/core/FlipBook.h"

bool FlipBook::Advance(int& index, float& time, float wait, int count, float step) {
    if (time > 0) time -= step;
    if (time > 0) return false;
    index += 1;
    if (index >= count || index < 0) index = 0;
    // Time overspent is dropped: a remainder of -0.01 still restarts at the full wait.
    time = wait;
    return true;
}
