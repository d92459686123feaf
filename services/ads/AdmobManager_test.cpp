/*
 * Checks AdmobManager's interstitial loading, retries and analytics steps, and the revenue reports
 * it makes from paid events. The fixture supplies the manager, a scriptable ad network and
 * recording analytics and attribution services; StartSecondNetwork brings the manager to life, and
 * Run or Frame lets time pass. The revenue tests need no start, since they call the static report
 * method directly and then read what both services recorded.
 */
#include "services/ads/AdmobManager.h"

#include <gtest/gtest.h>

#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using engine::AnalyticsParameter;
using engine::MobileAdsAdValue;
using engine::MobileAdsPrecision;
using engine::MobileAdsResponseInfo;

class AdmobManagerTest : public AdsSceneTest {};

TEST_F(AdmobManagerTest, TheInterstitialUnitIsTheRemoteOneAndNothingLoadsBeforeInit) {
    EXPECT_EQ(admob->InterstitialAdUnitId, "ringlet-dev-interstitial-image-unit");
    // Requests made before Init must be dropped, not queued: after the start the rewarded count is
    // still 0.
    admob->LoadInterstitial();
    admob->LoadRewarded();
    Frame();
    EXPECT_EQ(NetworkCalls("LoadInterstitial"), 0);
    EXPECT_EQ(NetworkCalls("LoadRewarded"), 0);
    StartSecondNetwork();
    // A repeated start must change nothing, which is why one interstitial load is expected below.
    StartSecondNetwork();
    EXPECT_EQ(NetworkCalls("LoadInterstitial"), 1) << "Init loads once, and only the interstitial";
    EXPECT_EQ(NetworkCalls("LoadRewarded"), 0);
    EXPECT_TRUE(admob->IsCanShowInterstitial());
}

TEST_F(AdmobManagerTest, ItsInterstitialStepsAreTheImageOnesUntilTheAlternativeUnitIsChosen) {
    StartSecondNetwork();
    int done = 0;
    admob->ShowInterstitial([&done] { ++done; }, "FirsLoad", true);
    // Running past the display time lets the ad close, and only then is the callback counted.
    Run(kDisplaySeconds + 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(steps, Steps({"inters_image_call_show", "inters_image_passed_capping_time", "inters_image_available",
                            "inters_image_displayed"},
                           "FirsLoad"));

    admob->ChangeInterstitailToNormalID();
    EXPECT_EQ(admob->InterstitialAdUnitId, Unit(AdUnitIds::kAdmobNormalInterstitial));
    // Gives the newly chosen unit time to have an ad, since the steps expected below include the
    // available one.
    Run(1.0);
    steps.clear();
    // A request without a callback is valid and must log the same four steps.
    admob->ShowInterstitial(nullptr, "FirsLoad", true);
    Run(kDisplaySeconds + 1);
    EXPECT_EQ(steps,
              Steps({"inters_call_show", "inters_passed_capping_time", "inters_available", "inters_displayed"}, "FirsLoad"));
}

TEST_F(AdmobManagerTest, FailedLoadsRetryAfterTheDoublingDelays) {
    // Three failures and one empty answer make four bad loads; the fifth is unscripted and
    // succeeds. The empty answer has to count as a failure too, or the 16-second retry would not
    // follow.
    for (int i = 0; i < 3; ++i) network->ScriptLoad(admob->InterstitialAdUnitId, engine::MobileAdsLoadScript::Failed());
    network->ScriptLoad(admob->InterstitialAdUnitId, engine::MobileAdsLoadScript::Neither());
    std::vector<double> loadTimes;
    network->CallLog().OnEntry += [&](const engine::SdkLogEntry& e) {
        if (e.name == "LoadInterstitial") loadTimes.push_back(engine::Time::GameTimeExact());
    };
    StartSecondNetwork();
    // The loads fall near seconds 0, 2, 6, 14 and 30, so a run of 31 seconds takes in the fifth
    // and its answer.
    Run(2 + 4 + 8 + 16 + 1);
    ASSERT_EQ(loadTimes.size(), 5u);
    const double expected[] = {2, 4, 8, 16};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], expected[i], 0.05);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error,
                                  "Interstitial ad failed to load an ad with error : Code: 3, Message: No fill., Domain: local.ads"));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error, "Interstitial ad load answered with neither an ad nor an error."));
    EXPECT_TRUE(admob->IsCanShowInterstitial());
}

// sourceId and sourceName are the texts expected in the reports, empty wherever responseInfo names
// no source.
struct RevenueCase {
    const char* name;
    std::optional<MobileAdsResponseInfo> responseInfo;
    const char* sourceId;
    const char* sourceName;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const RevenueCase& c, std::ostream* os) { *os << c.name; }

class AdmobManagerRevenueTest : public AdmobManagerTest, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(AdmobManagerRevenueTest, APaidEventIsReportedInItsOwnCurrencyWithTheValueConvertedAsThirtyTwoBitFloat) {
    const RevenueCase& c = GetParam();
    AdmobManager::LogAdRevenueAdmob(MobileAdsAdValue{12345, "EUR", MobileAdsPrecision::Estimated}, c.responseInfo);
    // 12345 millionths are divided in 32-bit float and only then widened, which lands within a
    // billionth of 0.012345 but not on it. The comparisons below are exact, so the expected value
    // must be computed in the same way.
    const double value = static_cast<double>(12345.0f / 1000000.0f);
    ASSERT_NE(value, 0.012345) << "the float conversion is what is reported";
    const std::vector<AnalyticsParameter> expected{{"ad_platform", "Admob"}, {"ad_source_id", c.sourceId},
                                                   {"ad_source_name", c.sourceName}, {"value", value},
                                                   {"precision", "Estimated"}, {"currency", "EUR"}};
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].name, "ad_impression");
    EXPECT_EQ(analytics->Events()[0].parameters, expected);

    ASSERT_EQ(attribution->AdRevenues().size(), 1u);
    const engine::AttributionAdRevenue& record = attribution->AdRevenues()[0];
    EXPECT_EQ(record.monetizationNetwork, "Admob");
    EXPECT_EQ(record.mediationNetwork, engine::RevenueNetwork::MobileAds);
    EXPECT_EQ(record.currencyIsoCode, "EUR");
    EXPECT_EQ(record.eventRevenue, value);
    // Attribution receives the parameters as texts, so the list expected by analytics is turned
    // into a map here and serves both checks.
    std::map<std::string, std::string> texts;
    for (const auto& p : expected) texts[p.name] = p.ValueText();
    EXPECT_EQ(record.additionalParameters, texts);
}

// The cases cover each level at which the source can be absent: the adapter's own fields, the
// adapter, and the whole response info. The lambda turns the case name into the test's suffix, so
// names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Payers, AdmobManagerRevenueTest,
    ::testing::Values(
        RevenueCase{"LoadedAdapter",
                    MobileAdsResponseInfo{"r-1", engine::MobileAdsAdapterResponseInfo{"a.b.C", "5450213213286189855", "Local source"}},
                    "5450213213286189855", "Local source"},
        RevenueCase{"AdapterWithoutSource", MobileAdsResponseInfo{"r-2", engine::MobileAdsAdapterResponseInfo{"a.b.C", {}, {}}},
                    "", ""},
        RevenueCase{"NoLoadedAdapter", MobileAdsResponseInfo{"r-3", std::nullopt}, "", ""},
        RevenueCase{"NoResponseInfo", std::nullopt, "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdmobManagerTest, AFailingAnalyticsServiceLosesOnlyItsRevenueReport) {
    // The exception must stay inside the analytics report: no event is kept, yet attribution still
    // receives its record and the caller sees no throw.
    analytics->ThrowOnNextCall("analytics is down");
    AdmobManager::LogAdRevenueAdmob(MobileAdsAdValue{1500, "USD", MobileAdsPrecision::Precise}, std::nullopt);
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_EQ(attribution->AdRevenues().size(), 1u);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error, "AdRevenueReport: the analytics report is lost: analytics is down"));
}

}  // namespace
