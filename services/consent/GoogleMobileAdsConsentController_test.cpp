/*
 * Checks the consent controller without the ads start-up around it. SetUp loads a scene with that
 * one component and counts the status events; a test then usually picks a scenario, runs a Frame
 * so that Start has set the status to false, and lets Gather run until the completion has stored
 * its answer. The GatherCase table covers ways a gathering can end, and the single tests cover the
 * number of status events, the start, the reset and a controller destroyed while waiting.
 */
#include "services/consent/GoogleMobileAdsConsentController.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "services/consent/testkit/ConsentSceneTest.h"

namespace {

using engine::ConsentScenario;
using Answer = std::optional<std::string>;

// The consent controller on its own, gathering as the start-up asks it to.
class GoogleMobileAdsConsentControllerTest : public ConsentSceneTest {
protected:
    void SetUp() override {
        ConsentSceneTest::SetUp();
        LoadController();
        // Subscribed before the first frame, so the event from Start is counted too.
        ConsentController::OnChangePrivacyButtonStatus += [this] { ++statusChanges; };
    }
    void LoadController() {
        engine::Documents::LoadScene(
            {{"objects", {{{"name", "Consent"},
                           {"components", {{{"type", "Zorvat.GoogleMobileAds.GoogleMobileAdsConsentController"}}}}}}}},
            *engine::World::Get().ActiveScene(), "consent");
        controller = ConsentController::Instance();
    }
    // Gathers and frames until the completion has run.
    void Gather() {
        controller->GatherConsent([this](const Answer& error) { answers.push_back(error); });
        // The limit makes a completion that never comes fail the test. answers is not cleared, so
        // a second Gather in one test would not wait.
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 600));
    }

    ConsentController* controller = nullptr;
    std::vector<Answer> answers;
    int statusChanges = 0;
};

// One scenario with what it must lead to. formError, when set, is scripted as the form's failure;
// the fields from answer on are expectations.
struct GatherCase {
    const char* name;
    ConsentScenario scenario;
    std::optional<engine::ConsentFormError> formError;
    Answer answer;
    int formsShown;
    bool canRequestAds;
    bool privacyButton;
};
void PrintTo(const GatherCase& c, std::ostream* os) { *os << c.name; }

class GoogleMobileAdsConsentGatherTest : public GoogleMobileAdsConsentControllerTest,
                                         public ::testing::WithParamInterface<GatherCase> {};

TEST_P(GoogleMobileAdsConsentGatherTest, GatheringEndsOnceWithTheServicesErrorAndShowsTheFormOnlyWhenRequired) {
    const GatherCase& c = GetParam();
    UseConsent(c.scenario);
    if (c.formError) {
        engine::ConsentFormScript failing;
        failing.error = c.formError;
        consent->ScriptConsentForm(failing);
    }
    // Start must run before the answer comes, or it would set the worked-out status back to false.
    Frame();
    Gather();
    // Time for a second completion to turn up; the comparison below wants exactly one.
    Run(1.0);
    EXPECT_EQ(answers, std::vector<Answer>{c.answer});
    EXPECT_EQ(consent->FormsShown(), c.formsShown);
    EXPECT_EQ(controller->CanRequestAds(), c.canRequestAds);
    EXPECT_EQ(controller->PrivacyButtonStatus(), c.privacyButton);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Info, "Gathering consent."));
}

// Offline fails at the update, so no form is asked for. FormFailed gets past the update and its
// form counts as shown, yet error 7 leaves ads off while the privacy button is still required.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, GoogleMobileAdsConsentGatherTest,
    ::testing::Values(
        GatherCase{"NotRequired", ConsentScenario::NotRequired, std::nullopt, std::nullopt, 0, true, false},
        GatherCase{"GivenEarlier", ConsentScenario::GivenEarlier, std::nullopt, std::nullopt, 0, true, true},
        GatherCase{"Offline", ConsentScenario::Offline, std::nullopt,
                   "Error making request: the network is unreachable.", 0, false, false},
        GatherCase{"FormAnswered", ConsentScenario::FormRequiredThenObtained, std::nullopt, std::nullopt, 1, true, true},
        GatherCase{"FormFailed", ConsentScenario::FormRequiredThenObtained,
                   engine::ConsentFormError{7, "The consent form could not be shown."},
                   "The consent form could not be shown.", 1, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GoogleMobileAdsConsentControllerTest, ThePrivacyButtonStatusIsWorkedOutAfterTheUpdateAndAgainAfterTheForm) {
    UseConsent(ConsentScenario::FormRequiredThenObtained);
    Frame();
    EXPECT_EQ(statusChanges, 1) << "the start says: no privacy button yet";
    EXPECT_FALSE(controller->PrivacyButtonStatus());
    Gather();
    // One from Start, one after the update and one after the form.
    EXPECT_EQ(statusChanges, 3);
    EXPECT_TRUE(controller->PrivacyButtonStatus());
}

TEST_F(GoogleMobileAdsConsentControllerTest, StartHidesThePrivacyButtonEvenWhenStoredConsentWouldOfferIt) {
    UseConsent(ConsentScenario::GivenEarlier);
    // Stored consent already makes the status true here, before Start has run in the first frame.
    controller->UpdatePrivacyButton();
    ASSERT_TRUE(controller->PrivacyButtonStatus());
    Frame();
    EXPECT_FALSE(controller->PrivacyButtonStatus());
}

TEST_F(GoogleMobileAdsConsentControllerTest, ResettingForgetsTheConsentAndHidesThePrivacyButton) {
    UseConsent(ConsentScenario::GivenEarlier);
    Frame();
    Gather();
    ASSERT_TRUE(controller->PrivacyButtonStatus());
    const int before = statusChanges;
    controller->ResetConsentInformation();
    EXPECT_TRUE(consent->CallLog().Has("Reset"));
    EXPECT_FALSE(controller->CanRequestAds());
    EXPECT_FALSE(controller->PrivacyButtonStatus());
    EXPECT_EQ(statusChanges, before + 1);
}

TEST_F(GoogleMobileAdsConsentControllerTest, AnAnswerForAControllerThatHasGoneIsDropped) {
    Frame();
    // Called directly because Gather would wait for an answer that must not come.
    controller->GatherConsent([this](const Answer& error) { answers.push_back(error); });
    engine::Object::DestroyNow(engine::SceneObject::Find("Consent"));
    Run(1.0);
    // Shows that the service did answer, so the empty list comes from the dropped completion.
    EXPECT_TRUE(consent->CallLog().Has("UpdateDone"));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ConsentController::Instance(), nullptr);
}

}  // namespace
