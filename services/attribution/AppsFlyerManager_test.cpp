#include "services/attribution/AppsFlyerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/AttributionTypes.h"
#include "engine/store/SaveStore.h"
#include "services/attribution/AttributionTestBase.h"

namespace {

using engine::LogLevel;
using Strings = std::vector<std::string>;

class AppsFlyerManagerTest : public AttributionTestBase {};

TEST_F(AppsFlyerManagerTest, InitStartsTheServiceWithTheKeyFromTheEnvironmentAndNeverLogsTheKey) {
    StartRun();
    EXPECT_TRUE(sdk->HasDevKey());
    EXPECT_EQ(sdk->AppId(), "com.example.ringlet");
    EXPECT_TRUE(sdk->IsStarted());
    EXPECT_TRUE(sdk->IsAdRevenueStarted());
    EXPECT_TRUE(sdk->AdRevenueNetworks().empty());
    // Entries of every level are searched, so the key may not turn up in an information line
    // either.
    for (auto& entry : Logged().Entries()) EXPECT_EQ(entry.text.find(kDevKey), std::string::npos) << entry.text;
}

TEST_F(AppsFlyerManagerTest, WithoutTheKeyInTheEnvironmentAWarningNamesTheVariableAndTheServiceStaysOff) {
    // The fixture's set-up has put the key in place, so it must be removed before StartRun, where
    // Init reads the environment. The setting still names the variable, which selects the warning
    // that mentions both.
    unsetenv(kKeyVariable);
    StartRun();
    EXPECT_FALSE(sdk->IsStarted());
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              Strings{"AppsFlyerManager: no developer key: the environment variable RINGLET_TEST_ATTRIBUTION_DEV_KEY "
                      "(setting \"attribution/devKeyEnv\") is not set"});
}

TEST_F(AppsFlyerManagerTest, TheFirstConversionDataDecidesByTheMediaSourceCaseSensitively) {
    struct Case {
        std::string conversion;
        bool organic;
    };
    // The first seven rows cover every entry of NonOrganicSources. The rest differ in letter case,
    // name an unlisted network or have no source. The eighth row stays organic although its
    // af_status says "Non-organic", which shows that only the media source counts.
    const Case cases[] = {
        {R"({"af_status":"Non-organic","media_source":"googleadwords_int"})", false},
        {R"({"media_source":"mintegral_int"})", false},
        {R"({"media_source":"applovin_int"})", false},
        {R"({"media_source":"unityads_int"})", false},
        {R"({"media_source":"ironsource_int"})", false},
        {R"({"media_source":"tiktokglobal_int"})", false},
        {R"({"media_source":"Facebook Ads"})", false},
        {R"({"af_status":"Non-organic","media_source":"GoogleAdwords_INT"})", true},
        {R"({"media_source":"facebook ads"})", true},
        {R"({"media_source":"another_network_int"})", true},
        {engine::kAttributionOrganicConversion, true},  // no media source
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conversion);
        // Without these deletions the first case's decision would stand in the store and every
        // later case would read its result.
        engine::SaveStore::Current().DeleteKey("AppsFlyerManager_IsCheckedUserOrganic");
        engine::SaveStore::Current().DeleteKey("AppsFlyerManager_IsUserOrganic");
        forwarded.clear();
        StartRun();
        int done = 0;
        AppsFlyerManager::OnInitDone += [&] { ++done; };
        Deliver(c.conversion);
        EXPECT_TRUE(AppsFlyerManager::IsCheckedUserOrganic());
        EXPECT_EQ(AppsFlyerManager::IsUserOrganic(), c.organic);
        EXPECT_EQ(forwarded, Strings{c.conversion});
        EXPECT_EQ(done, 1);
        // The listener holds a reference to this iteration's counter, so it has to go before the
        // counter does.
        AppsFlyerManager::OnInitDone.Clear();
    }
}

TEST_F(AppsFlyerManagerTest, ASecondConversionCallbackInTheSameRunIsIgnoredAndNotForwarded) {
    StartRun();
    Deliver(engine::kAttributionOrganicConversion);
    // A paid source is used on purpose: had it been evaluated, the flag below would have turned
    // false.
    Deliver(R"({"media_source":"googleadwords_int"})");
    EXPECT_TRUE(AppsFlyerManager::IsUserOrganic());
    EXPECT_EQ(forwarded, Strings{engine::kAttributionOrganicConversion});
    // The repeated callback returns before WriteLog, so only the first one leaves a line.
    EXPECT_EQ(sdk->LogLines().size(), 1u);
}

TEST_F(AppsFlyerManagerTest, ADecisionOfAnEarlierRunStandsAndTheDataIsStillForwarded) {
    StartRun();
    Deliver(R"({"media_source":"Facebook Ads"})");
    ASSERT_FALSE(AppsFlyerManager::IsUserOrganic());
    // Drops the first run's text so that the comparison below sees the second run alone.
    forwarded.clear();
    StartRun();
    Deliver(engine::kAttributionOrganicConversion);
    EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
    EXPECT_TRUE(AppsFlyerManager::IsCheckedUserOrganic());
    EXPECT_EQ(forwarded, Strings{engine::kAttributionOrganicConversion});
}

TEST_F(AppsFlyerManagerTest, UnreadableConversionDataLeavesTheUserUndecidedAndTheNextRunDecides) {
    // The closing brace is left out, so the text names a paid source but is not valid JSON.
    const std::string broken = R"({"media_source":"googleadwords_int")";
    StartRun();
    Deliver(broken);
    EXPECT_FALSE(AppsFlyerManager::IsCheckedUserOrganic());
    EXPECT_TRUE(AppsFlyerManager::IsUserOrganic());
    // IsUserOrganic returns true both for a stored true and for no value, so only the key's
    // absence proves that nothing was decided.
    EXPECT_FALSE(engine::SaveStore::Current().HasKey("AppsFlyerManager_IsUserOrganic"));
    EXPECT_EQ(forwarded, Strings{broken});
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
    EXPECT_TRUE(Logged().ContainsSubstring(
        LogLevel::Warning, "[AppsFlyerManager] The conversion data could not be read; the user stays undecided: "));

    // A new run brings a new manager whose _isInitialized is false; the previous one would ignore
    // further data.
    StartRun();
    Deliver(R"({"media_source":"googleadwords_int"})");
    EXPECT_TRUE(AppsFlyerManager::IsCheckedUserOrganic());
    EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
}

TEST_F(AppsFlyerManagerTest, TheFlagsAreReadFromTheStoreAtEveryRead) {
    EXPECT_TRUE(AppsFlyerManager::IsUserOrganic());
    EXPECT_FALSE(AppsFlyerManager::IsCheckedUserOrganic());
    // Written straight to the store, past the setters, so a value cached by the manager would show
    // up as a stale read.
    engine::SaveStore::Current().Save("AppsFlyerManager_IsUserOrganic", false);
    engine::SaveStore::Current().Save("AppsFlyerManager_IsCheckedUserOrganic", true);
    EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
    EXPECT_TRUE(AppsFlyerManager::IsCheckedUserOrganic());
    AppsFlyerManager::SetIsUserOrganic(true);
    Restart();
    EXPECT_TRUE(AppsFlyerManager::IsUserOrganic());
}

TEST_F(AppsFlyerManagerTest, FailuresAndAppOpenAttributionOnlyReachTheServicesLog) {
    StartRun();
    sdk->DeliverConversionFailure("network down");
    // This text lacks its closing brace too, yet causes no error, because the handler passes it to
    // the log without parsing it.
    sdk->DeliverAppOpenAttribution(R"({"link":"x")");
    sdk->DeliverAppOpenAttributionFailure("no link");
    Frame();
    EXPECT_EQ(sdk->LogLines(), (std::vector<std::pair<std::string, std::string>>{
                                   {"onConversionDataFail", "network down"},
                                   {"onAppOpenAttribution", R"({"link":"x")"},
                                   {"onAppOpenAttributionFailure", "no link"}}));
    EXPECT_FALSE(AppsFlyerManager::IsCheckedUserOrganic());
    EXPECT_TRUE(forwarded.empty());
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
}

TEST_F(AppsFlyerManagerTest, ConversionDataForADestroyedManagerIsDropped) {
    AppsFlyerManager& manager = StartRun();
    // Destroying the owner takes the manager with it. The bound callback is then skipped, so the
    // paid source below changes nothing, and OnDestroy has emptied the registered instance.
    engine::Object::DestroyNow(manager.Owner());
    Deliver(R"({"media_source":"googleadwords_int"})");
    EXPECT_FALSE(AppsFlyerManager::IsCheckedUserOrganic());
    EXPECT_TRUE(forwarded.empty());
    EXPECT_EQ(AppsFlyerManager::Instance(), nullptr);
}

}  // namespace
