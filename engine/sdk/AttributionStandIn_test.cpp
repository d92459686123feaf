#include "engine/sdk/AttributionStandIn.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThread.h"
#include "engine/loop/FrameHooks.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kDevKey = "dev-key-under-test";

class AttributionStandInTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AttributionSettings settings;
        settings.deviceId = "1780000000000-1111111111111111111";
        sdk = std::make_shared<AttributionStandIn>(settings);
        AttributionSdk::Set(sdk);
    }
    void InitAndStart() {
        AttributionCallbacks receiver;
        receiver.onConversionDataSuccess = [this](const std::string& d) { seen.push_back("success " + d); };
        receiver.onConversionDataFail = [this](const std::string& e) { seen.push_back("fail " + e); };
        receiver.onAppOpenAttribution = [this](const std::string& d) { seen.push_back("open " + d); };
        receiver.onAppOpenAttributionFailure = [this](const std::string& e) { seen.push_back("open fail " + e); };
        sdk->InitSdk(kDevKey, "com.example.app", receiver);
        sdk->StartSdk();
    }
    std::shared_ptr<AttributionStandIn> sdk;
    std::vector<std::string> seen;
};

TEST_F(AttributionStandInTest, TheHostDefaultDeliversOrganicConversionDataAFewSecondsAfterTheStart) {
    InitAndStart();
    Run(2.5f);
    EXPECT_TRUE(seen.empty());
    Run(1.0f);
    ASSERT_EQ(seen.size(), 1u);
    auto table = AttributionTable::Parse(seen[0].substr(std::string("success ").size()));
    EXPECT_EQ(table.Text("af_status"), "Organic");
    EXPECT_FALSE(table.Has("media_source"));
    EXPECT_EQ(sdk->GetDeviceId(), "1780000000000-1111111111111111111");
}

TEST_F(AttributionStandInTest, ScriptedDeliveriesReplaceTheDefaultAndThoseBeforeTheStartWaitForIt) {
    sdk->DeliverConversionData(R"({"af_status":"Non-organic","media_source":"paid_network_int"})");
    Frame();
    EXPECT_TRUE(seen.empty());
    InitAndStart();
    Frame();
    sdk->DeliverConversionData(R"({"af_status":"Organic"})", SdkDelay::Frames(2));  // a second callback
    sdk->DeliverConversionFailure("network down");
    sdk->DeliverAppOpenAttribution(R"({"link":"x"})");
    sdk->DeliverAppOpenAttributionFailure("no link");
    Run(5.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        R"(success {"af_status":"Non-organic","media_source":"paid_network_int"})", "fail network down",
                        R"(open {"link":"x"})", "open fail no link", R"(success {"af_status":"Organic"})"}));
}

TEST_F(AttributionStandInTest, ADeliveryScriptedOnAnotherThreadArrivesOnTheMainThreadInTheQueuePhase) {
    InitAndStart();
    std::vector<std::string> order;
    std::thread::id arrivedOn;
    AttributionCallbacks receiver;
    receiver.onConversionDataSuccess = [&](const std::string&) {
        arrivedOn = std::this_thread::get_id();
        order.push_back("conversion");
    };
    sdk->InitSdk(kDevKey, "com.example.app", receiver);
    std::thread worker([&] { sdk->DeliverConversionData(R"({"af_status":"Organic"})"); });
    worker.join();
    MainThread::Post([&] { order.push_back("queue"); });
    FrameHooks::Add(FramePhase::Input, [&] { order.push_back("input"); });
    Frame();
    EXPECT_EQ(arrivedOn, std::this_thread::get_id());
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "conversion", "input"}));
}

TEST_F(AttributionStandInTest, TheDeveloperKeyIsKeptButNeverWrittenAnywhere) {
    std::vector<std::string> printed;
    sdk->CallLog().OnEntry += [&](const SdkLogEntry& e) { printed.push_back(e.ToString()); };
    InitAndStart();
    Run(4.0f);
    EXPECT_TRUE(sdk->HasDevKey());
    EXPECT_TRUE(sdk->IsStarted());
    for (auto& line : printed) EXPECT_EQ(line.find(kDevKey), std::string::npos) << line;
    for (auto& e : Logged().Entries()) EXPECT_EQ(e.text.find(kDevKey), std::string::npos) << e.text;
    EXPECT_EQ(printed.front(), "InitSdk(devKey=(set), com.example.app)");

    auto keyless = std::make_shared<AttributionStandIn>();
    keyless->InitSdk("", "com.example.app", {});
    keyless->StartSdk();
    EXPECT_FALSE(keyless->IsStarted());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "The attribution service has no developer key and does not start."));
}

TEST_F(AttributionStandInTest, EventsRevenueRecordsAndLogLinesAreRecorded) {
    InitAndStart();
    sdk->StartAdRevenue({});
    sdk->SendEvent("af_inters_call_show", {});
    sdk->LogAdRevenue({"SecondNetwork", RevenueNetwork::MobileAds, "USD", 0.012345, {{"ad_platform", "SecondNetwork"}}});
    sdk->WriteLog("onConversionDataSuccess", "{}");
    EXPECT_TRUE(sdk->IsAdRevenueStarted());
    EXPECT_TRUE(sdk->AdRevenueNetworks().empty());
    EXPECT_EQ(sdk->EventNames(), (std::vector<std::string>{"af_inters_call_show"}));
    ASSERT_EQ(sdk->AdRevenues().size(), 1u);
    EXPECT_EQ(sdk->AdRevenues()[0].mediationNetwork, RevenueNetwork::MobileAds);
    EXPECT_EQ(sdk->AdRevenues()[0].additionalParameters.at("ad_platform"), "SecondNetwork");
    EXPECT_EQ(sdk->LogLines().at(0), (std::pair<std::string, std::string>{"onConversionDataSuccess", "{}"}));
    EXPECT_EQ(sdk->CallLog().Texts(SdkLogKind::Call).back(), "WriteLog(onConversionDataSuccess, {})");
}

}  // namespace
}  // namespace engine
