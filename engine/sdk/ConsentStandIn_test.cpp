#include "engine/sdk/ConsentStandIn.h"

#include <gtest/gtest.h>

#include "engine/sdk/ConsentService.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class ConsentStandInTest : public EngineTest {
protected:
    std::shared_ptr<ConsentStandIn> Make(ConsentScenario scenario) {
        ConsentSettings settings;
        settings.scenario = scenario;
        // Two frames leave room to look in between: after one Frame() nothing has arrived, after
        // the second the answer is there.
        settings.delay = SdkDelay::Frames(2);
        auto c = std::make_shared<ConsentStandIn>(settings);
        ConsentService::Set(c);
        return c;
    }
    // The callback captures the fixture and appends to answers, so answers of several calls line
    // up in arrival order.
    ConsentCallback Record() {
        return [this](const std::optional<ConsentFormError>& e) { answers.push_back(e ? e->message : "ok"); };
    }
    static ConsentRequest Parameters() {
        ConsentRequest p;
        p.consentDebugSettings.testDeviceHashedIds = {"SIMULATOR", "device-hash"};
        return p;
    }
    std::vector<std::string> answers;
};

TEST_F(ConsentStandInTest, ScenariosGiveTheStatusesAndAnswersOfTheirUser) {
    struct Case {
        ConsentScenario scenario;
        bool canRequestBefore;
        std::vector<std::string> answers;
        ConsentStatus status;
        PrivacyFormNeed privacy;
        bool canRequestAfter;
    };
    // canRequestBefore is read before Update and canRequestAfter once the answer had time to
    // arrive. Only GivenEarlier may request ads beforehand, since its consent is already stored.
    // NeverAnswers expects an empty list and the Unknown states it began with.
    const Case cases[] = {
        {ConsentScenario::NotRequired, false, {"ok"}, ConsentStatus::NotRequired,
         PrivacyFormNeed::NotRequired, true},
        {ConsentScenario::GivenEarlier, true, {"ok"}, ConsentStatus::Obtained,
         PrivacyFormNeed::Required, true},
        {ConsentScenario::Offline, false, {"Error making request: the network is unreachable."},
         ConsentStatus::Unknown, PrivacyFormNeed::Unknown, false},
        {ConsentScenario::FormRequiredThenObtained, false, {"ok"}, ConsentStatus::Required,
         PrivacyFormNeed::Required, false},
        {ConsentScenario::NeverAnswers, false, {}, ConsentStatus::Unknown, PrivacyFormNeed::Unknown,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scenario));
        // The rows share one vector, so the previous row's answers must go before this row
        // compares its own.
        answers.clear();
        auto consent = Make(c.scenario);
        EXPECT_EQ(consent->CanRequestAds(), c.canRequestBefore);
        consent->Update(Parameters(), Record());
        Frame();
        // Proves that the answer is delayed: one frame is short of the two that Make sets.
        EXPECT_TRUE(answers.empty());
        Run(1.0f);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(consent->GetConsentStatus(), c.status);
        EXPECT_EQ(consent->GetPrivacyOptionsRequirementStatus(), c.privacy);
        EXPECT_EQ(consent->CanRequestAds(), c.canRequestAfter);
    }
}

TEST_F(ConsentStandInTest, TheRequiredFormIsShownAndTheUsersAnswerLetsAdsBeRequested) {
    auto consent = Make(ConsentScenario::FormRequiredThenObtained);
    consent->Update(Parameters(), Record());
    Run(0.2f);
    consent->LoadAndShowConsentFormIfRequired(Record());
    Frame();
    // With the form still open the status is not yet Obtained, so ads stay blocked until the
    // second frame brings the user's answer.
    EXPECT_FALSE(consent->CanRequestAds());
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(consent->FormsShown(), 1);
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(consent->CanRequestAds());

    // Reopening the choices keeps the recorded answer.
    consent->ShowPrivacyOptionsForm(Record());
    Run(0.2f);
    EXPECT_EQ(answers.back(), "ok");
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentStandInTest, FormsThatAreNotRequiredAnswerAtOnceAndAFormMayFail) {
    auto consent = Make(ConsentScenario::NotRequired);
    consent->Update(Parameters(), Record());
    Run(0.2f);
    consent->LoadAndShowConsentFormIfRequired(Record());
    consent->ShowPrivacyOptionsForm(Record());
    Frame();
    // The first "ok" is the update, the second the consent form that was not needed, and the last
    // entry the privacy form's refusal. Neither counts as shown.
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok", "Privacy options form is not required."}));
    EXPECT_EQ(consent->FormsShown(), 0);

    auto required = Make(ConsentScenario::FormRequiredThenObtained);
    // The scripted form answers after one frame with an error, which replaces the scenario's own
    // form. The status then does not become Obtained, so ads stay blocked.
    required->ScriptConsentForm({true, SdkDelay::Frames(1), ConsentFormError{7, "The form could not load."}});
    required->Update(Parameters(), Record());
    Run(0.2f);
    required->LoadAndShowConsentFormIfRequired(Record());
    Frame();
    EXPECT_EQ(answers.back(), "The form could not load.");
    EXPECT_FALSE(required->CanRequestAds());
}

TEST_F(ConsentStandInTest, TheRequestParametersAreKeptAndResetForgetsTheConsent) {
    auto consent = Make(ConsentScenario::GivenEarlier);
    consent->Update(Parameters(), Record());
    // No frame has run yet: the parameters are kept by the call itself, not by its answer.
    ASSERT_TRUE(consent->LastParameters());
    EXPECT_FALSE(consent->LastParameters()->tagForUnderAgeOfConsent);
    EXPECT_EQ(consent->LastParameters()->consentDebugSettings.debugGeography, TestRegion::Disabled);
    EXPECT_EQ(consent->CallLog().Texts(SdkLogKind::Call).front(),
              "Update(underAge=false, debugGeography=Disabled, SIMULATOR, device-hash)");
    consent->Reset();
    EXPECT_FALSE(consent->CanRequestAds());
    EXPECT_EQ(consent->GetConsentStatus(), ConsentStatus::Unknown);
}

}  // namespace
}  // namespace engine
