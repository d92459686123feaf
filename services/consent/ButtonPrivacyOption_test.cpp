/*
 * Checks that a press of the privacy button asks for the privacy options form, and what is logged
 * when it cannot. LoadButton puts the component on an object with or without a Button, and Click
 * presses that Button. The test that wants a form loads the start-up first, since the press goes
 * through the GoogleMobileAdsController. Results are read from the consent service's call log and
 * from the log lines.
 */
#include "services/consent/ButtonPrivacyOption.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/consent/testkit/ConsentSceneTest.h"

namespace {

using engine::LogLevel;

class ButtonPrivacyOptionTest : public ConsentSceneTest {
protected:
    void LoadButton(bool withButton = true) {
        nlohmann::json components = nlohmann::json::array();
        if (withButton) components.push_back({{"type", "engine.ui.Button"}});
        components.push_back({{"type", "Zorvat.GoogleMobileAds.ButtonPrivacyOption"}});
        engine::Documents::LoadScene({{"objects", {{{"name", "PrivacyButton"}, {"rect", true}, {"components", components}}}}},
                                     *engine::World::Get().ActiveScene(), "button");
    }
    static void Click() { engine::SceneObject::Find("PrivacyButton")->GetComponent<engine::ui::Button>()->Press(); }
};

TEST_F(ButtonPrivacyOptionTest, AClickReopensThePrivacyOptionsForm) {
    UseConsent(engine::ConsentScenario::GivenEarlier);
    LoadStartUp();
    LoadButton();
    Frame();
    RunUntilConsentAnswers();
    Click();
    EXPECT_EQ(consent->CallLog().Count("ShowPrivacyOptionsForm"), 1);
    // Two answers in all: the start-up's update and the form just opened.
    RunUntilConsentAnswers(2);
    EXPECT_TRUE(Logged().Contains(LogLevel::Info, "Privacy form opened successfully."));
}

TEST_F(ButtonPrivacyOptionTest, WithoutTheStartUpAClickIsAnErrorAndNoFormOpens) {
    LoadButton();
    Frame();
    Click();
    // Leaves time for a form to be asked for, so that its absence below means something.
    Run(1.0);
    EXPECT_EQ(Logged().Texts(LogLevel::Error),
              std::vector<std::string>{"There is no GoogleMobileAdsController to open the privacy options."});
    EXPECT_FALSE(consent->CallLog().Has("ShowPrivacyOptionsForm"));
}

TEST_F(ButtonPrivacyOptionTest, WithoutAButtonOnItsObjectItSaysSo) {
    LoadButton(false);
    // No frame has run yet: the missing Button is reported while the scene loads.
    ASSERT_EQ(Logged().Count(LogLevel::Error), 1);
    EXPECT_NE(Logged().Texts(LogLevel::Error)[0].find("there is no button on this object"), std::string::npos);
}

}  // namespace
