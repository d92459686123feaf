#pragma once

// When both networks load a full-screen ad again: after a failed load, 2 s doubling per failure
// in a row up to 64 s, without limit; after an ad closed or failed to show, half a second later.
class AdLoadRetry {
public:
    static constexpr double kAfterShowSeconds = 0.5;
    // The delay after the `attempts`-th failure in a row (1 for the first).
    static double DelaySeconds(int attempts);
};
