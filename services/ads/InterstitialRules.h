#pragma once

// The remote rules that interstitials of both networks follow: a switch and a capping time,
// each read from the organic key or, for a user who came from a paid campaign, the paid key.
// Without the remote configuration there is no switch to read, and interstitials stay off.
class InterstitialRules {
public:
    static bool IsOn();
    // Whole seconds as the remote value gives them; a negative value counts as 0.
    static float CappingSeconds();
    // At least the capping time of real time since start has passed since `timeCloseAds`.
    static bool IsCappingPassed(float timeCloseAds);
};
