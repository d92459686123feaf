/*
 * Checks that the privacy button is shown and hidden as the consent status changes, and that the
 * screen hears about it. LoadScreen builds a screen from a JSON document in which the checker
 * refers to the button by id 2 and has its two events wired to a recorder with id 3. The recorder
 * appends "on" or "off" to a global trace, so a test can compare the button's active flag as well
 * as the order of events. Tests that need a consent controller load the start-up first; its Start
 * runs in the first Frame, and later answers or direct calls raise new statuses.
 */
#include "services/consent/ButtonPrivacyOptionChecker.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "services/consent/testkit/ConsentSceneTest.h"

namespace {

using engine::ConsentScenario;
using nlohmann::json;

// Global because the recorder is created from the scene document and has no link to the fixture,
// which empties the trace before and after each test so that nothing carries over.
std::vector<std::string> gTrace;

// What the screen does on the checker's designer events.
class PrivacyButtonRecorder : public engine::Script {
    RINGLET_TYPE(PrivacyButtonRecorder, engine::Script)
public:
    void Shown() { gTrace.push_back("on"); }
    void Hidden() { gTrace.push_back("off"); }
};
RINGLET_DEFINE_TYPE(PrivacyButtonRecorder, "ButtonPrivacyOptionCheckerTest.Recorder") {
    type.Method("Shown", &PrivacyButtonRecorder::Shown);
    type.Method("Hidden", &PrivacyButtonRecorder::Hidden);
}

// One call of the named method on the component with id 3, so that id must stay the recorder's in
// LoadScreen.
json Wired(const char* method) {
    return {{"wiredCalls", json::array({{{"target", {{"ref", 3}}}, {"methodName", method}}})}};
}

// A screen with a privacy button and its checker, beside the start-up of the managers scene.
class ButtonPrivacyOptionCheckerTest : public ConsentSceneTest {
protected:
    void SetUp() override {
        ConsentSceneTest::SetUp();
        gTrace.clear();
    }
    void TearDown() override {
        gTrace.clear();
        ConsentSceneTest::TearDown();
    }
    void LoadScreen() {
        json doc = {{"objects",
                     {{{"name", "Screen"},
                       {"rect", true},
                       {"components",
                        {{{"type", "ButtonPrivacyOptionCheckerTest.Recorder"}, {"id", 3}},
                         {{"type", "Zorvat.GoogleMobileAds.ButtonPrivacyOptionChecker"},
                          {"fields",
                           {{"_buttonPrivacyOption", {{"ref", 2}}},
                            {"_onButtonStatusOn", Wired("Shown")},
                            {"_onButtonStatusOff", Wired("Hidden")}}}}}},
                       {"children",
                        {{{"name", "PrivacyButton"},
                          {"rect", true},
                          {"components",
                           {{{"type", "engine.ui.Button"}},
                            {{"type", "Zorvat.GoogleMobileAds.ButtonPrivacyOption"}, {"id", 2}}}}}}}}}}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "screen");
    }
    // Reads the button's own active flag and leaves its parents out; a button that cannot be found
    // counts as hidden.
    static bool ButtonShown() {
        engine::Transform* button = engine::SceneObject::Find("Screen")->GetTransform()->Find("PrivacyButton");
        return button && button->Owner()->IsActiveSelf();
    }
};

TEST_F(ButtonPrivacyOptionCheckerTest, TheButtonIsHiddenUntilTheServiceAnswersThatPrivacyOptionsAreRequired) {
    UseConsent(ConsentScenario::GivenEarlier);  // the stored consent would offer privacy options
    LoadStartUp();
    LoadScreen();
    EXPECT_FALSE(ButtonShown());
    Frame();
    EXPECT_FALSE(ButtonShown());
    RunUntilConsentAnswers();
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(gTrace.back(), "on");
}

TEST_F(ButtonPrivacyOptionCheckerTest, TheButtonFollowsEveryNewStatusAndTellsTheScreen) {
    UseConsent(ConsentScenario::FormRequiredThenObtained);
    LoadStartUp();
    LoadScreen();
    Frame();
    RunUntilConsentAnswers(2);  // the update and the answered form
    EXPECT_TRUE(ButtonShown());
    ConsentController::Instance()->ResetConsentInformation();
    EXPECT_FALSE(ButtonShown());
    // The first "off" is the checker's own, as it comes even without a controller; the second is
    // from the controller's Start. The update and the answered form each raise "on" although the
    // status stays the same, and the reset raises the last "off".
    EXPECT_EQ(gTrace, (std::vector<std::string>{"off", "off", "on", "on", "off"}));
}

TEST_F(ButtonPrivacyOptionCheckerTest, ACheckerThatIsDisabledStopsFollowingUntilItIsEnabledAgain) {
    UseConsent(ConsentScenario::GivenEarlier);
    LoadStartUp();
    LoadScreen();
    Frame();
    auto* checker = engine::SceneObject::Find("Screen")->GetComponent<Zorvat::GoogleMobileAds::ButtonPrivacyOptionChecker>();
    checker->SetEnabled(false);
    RunUntilConsentAnswers();
    EXPECT_FALSE(ButtonShown());
    checker->SetEnabled(true);
    // Raises the status event once more, now that the checker is listening again.
    ConsentController::Instance()->UpdatePrivacyButton();
    EXPECT_TRUE(ButtonShown());
}

TEST_F(ButtonPrivacyOptionCheckerTest, WithoutAConsentControllerTheButtonStaysHidden) {
    LoadScreen();
    Frame();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(gTrace, std::vector<std::string>{"off"});
}

}  // namespace
