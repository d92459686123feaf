/*
 * Follows the revenue of an interstitial from the mediation's paid event to the analytics and
 * attribution services. The first test compares both reports field by field; the other two make
 * one service throw and check that the other still gets its report, that the ad runs to its
 * completion and that the loss is logged.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "services/ads/AdsManager.h"
#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using engine::AnalyticsParameter;
using Parameters = std::vector<AnalyticsParameter>;

// An attribution service whose revenue module fails.
class FailingRevenueAttribution : public engine::AttributionStandIn {
public:
    using AttributionStandIn::AttributionStandIn;
    void LogAdRevenue(const engine::AttributionAdRevenue&) override {
        throw std::runtime_error("the revenue module is down");
    }
};

class AdsManagerRevenueTest : public AdsSceneTest {
protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        RateOnce();
    }
    // Shows one mediation interstitial filled by `networkName` to its end; answers how often its
    // completion ran.
    int ShowOneFilledBy(const std::string& networkName, double revenue) {
        engine::MediationLoadScript ad = engine::MediationLoadScript::Loaded(engine::SdkDelay::Frames(1));
        ad.networkName = networkName;
        ad.revenue = revenue;
        // The script has to be in place before StartMediation, because the first load follows from
        // the start and would otherwise miss it.
        mediation->ScriptLoad(Unit(AdUnitIds::kInterstitial), ad);
        StartMediation();
        int done = 0;
        ads->ShowInterstitial([&done] { ++done; }, "PanelWin_Home");
        // Runs past the display time, so the ad has closed and its completion has had its chance
        // to run.
        Run(kDisplaySeconds + 1);
        return done;
    }
    // Filters the analytics log by event name, as showing an ad can log other events besides the
    // impression.
    std::vector<engine::AnalyticsEventRecord> Impressions() const {
        std::vector<engine::AnalyticsEventRecord> out;
        for (const auto& e : analytics->Events())
            if (e.name == "ad_impression") out.push_back(e);
        return out;
    }
};

TEST_F(AdsManagerRevenueTest, APaidInterstitialIsReportedToBothServicesInUsDollars) {
    EXPECT_EQ(ShowOneFilledBy("EuroNetwork", 0.0125), 1);
    // This is a vector, so the comparison also fixes the order of the parameters, not just their
    // values.
    const Parameters expected{{"ad_platform", "AppLovin"},
                              {"ad_source", "EuroNetwork"},
                              {"ad_unit_name", Unit(AdUnitIds::kInterstitial)},
                              {"ad_format", "INTER"},
                              {"placement", "PanelWin_Home"},
                              {"value", 0.0125},
                              {"currency", "USD"}};
    ASSERT_EQ(Impressions().size(), 1u);
    EXPECT_EQ(Impressions()[0].parameters, expected);

    ASSERT_EQ(attribution->AdRevenues().size(), 1u);
    const engine::AttributionAdRevenue& record = attribution->AdRevenues()[0];
    EXPECT_EQ(record.monetizationNetwork, "EuroNetwork");
    EXPECT_EQ(record.mediationNetwork, engine::RevenueNetwork::Mediation);
    EXPECT_EQ(record.currencyIsoCode, "USD");
    EXPECT_EQ(record.eventRevenue, 0.0125);
    // Attribution takes its parameters as text, so the revenue that analytics gets as the number
    // 0.0125 is expected here as the string "0.0125".
    const std::map<std::string, std::string> texts{
        {"ad_platform", "AppLovin"}, {"ad_source", "EuroNetwork"}, {"ad_unit_name", Unit(AdUnitIds::kInterstitial)},
        {"ad_format", "INTER"},      {"placement", "PanelWin_Home"}, {"value", "0.0125"},
        {"currency", "USD"}};
    EXPECT_EQ(record.additionalParameters, texts);
}

TEST_F(AdsManagerRevenueTest, AFailingAnalyticsServiceLosesOnlyItsReport) {
    StartMediation();
    // Gives the first interstitial time to load, so the request below finds one ready.
    Run(1.0);
    int done = 0;
    // The failure is armed when the paid event enters the SDK log, so that it hits the revenue
    // report; armed earlier, it could be used up by another analytics call.
    mediation->CallLog().OnEntry += [&](const engine::SdkLogEntry& e) {
        if (e.name == "OnAdRevenuePaid") analytics->ThrowOnNextCall("analytics is down");
    };
    ads->ShowInterstitial([&done] { ++done; }, "PanelWin_Home");
    Run(kDisplaySeconds + 1);
    EXPECT_EQ(done, 1) << "the ad went on to its close";
    EXPECT_TRUE(Impressions().empty());
    // Attribution still gets its record, which shows that the exception from analytics does not
    // end the whole report.
    EXPECT_EQ(attribution->AdRevenues().size(), 1u);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error, "AdRevenueReport: the analytics report is lost: analytics is down"));
}

TEST_F(AdsManagerRevenueTest, AFailingAttributionServiceLosesOnlyItsReport) {
    // Replaces the service before ShowOneFilledBy starts the mediation and shows the ad, so the
    // paid event meets the failing one.
    InstallAttribution(std::make_shared<FailingRevenueAttribution>(AttributionSettings()));
    EXPECT_EQ(ShowOneFilledBy("LocalNetwork", 0.002), 1);
    EXPECT_EQ(Impressions().size(), 1u);
    EXPECT_TRUE(attribution->AdRevenues().empty());
    EXPECT_TRUE(
        Logged().Contains(engine::LogLevel::Error, "AdRevenueReport: the attribution report is lost: the revenue module is down"));
}

}  // namespace
