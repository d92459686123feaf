#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "services/ads/testkit/AppOpenSceneTest.h"

namespace {

class AppOpenMediationTest : public AppOpenSceneTest {
protected:
    void SetUp() override {
        AppOpenSceneTest::SetUp();
        engine::MediationSettings settings;
        settings.sdkKey = "test-sdk-key";
        mediation = std::make_shared<engine::MediationStandIn>(settings);
        engine::MediationSdk::Set(mediation);
        mediation->InitializeSdk();
        ASSERT_TRUE(RunUntil([&] { return mediation->IsInitialized(); }));
        // Drops the start-up entries, so the counts below cover only what a test does.
        mediation->CallLog().Clear();
    }
    // Counts calls alone, not events, and only those whose first argument is the unit.
    int Calls(const std::string& name, const std::string& unit) {
        int n = 0;
        for (const auto& entry : mediation->CallLog().Entries())
            if (entry.kind == engine::SdkLogKind::Call && entry.name == name && !entry.args.empty() &&
                entry.args[0] == unit)
                ++n;
        return n;
    }

    std::shared_ptr<engine::MediationStandIn> mediation;
};

TEST_F(AppOpenMediationTest, ShowingLoadsFirstThenShowsTheUnitOfTheSettings) {
    engine::Settings::Set("ads/appOpenUnit", "host-open-unit");
    ads->ShowAppOpen();
    EXPECT_EQ(Calls("LoadAppOpenAd", "host-open-unit"), 1);
    Run(2);
    ads->ShowAppOpen();
    EXPECT_EQ(Calls("ShowAppOpenAd", "host-open-unit"), 1);
}

TEST_F(AppOpenMediationTest, WithoutTheSettingThePlaceholderUnitIsUsed) {
    ads->ShowAppOpen();
    EXPECT_EQ(Calls("LoadAppOpenAd", "ringlet-dev-mediation-open-unit"), 1);
}

TEST_F(AppOpenMediationTest, AfterTheSetUpACloseLoadsTheNextAdAndRestartsTheCapping) {
    ads->InitializeAppOpen();
    ads->ShowAppOpen();
    Run(2);
    ads->ShowAppOpen();
    ASSERT_TRUE(RunUntil([&] { return mediation->CallLog().Count("OnAdHidden") == 1; }));
    EXPECT_EQ(ads->TimeCloseAOA(), UtcNow());
    // One load brought the ad that was shown; the other follows its close.
    EXPECT_EQ(Calls("LoadAppOpenAd", "ringlet-dev-mediation-open-unit"), 2);
}

}  // namespace
