#pragma once

// How the quiz's result sub-panels place the ads around themselves.
class QuizResultAds {
public:
    QuizResultAds() = delete;

    // The centre medium rectangle at a new place, over the small bottom banner.
    static void ShowOverResult();
    // The centre rectangle goes and the full bottom ad zone comes back.
    static void GiveZoneBack();
};
