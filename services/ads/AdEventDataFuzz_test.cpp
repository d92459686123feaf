/*
 * Feeds valid, mutated, random and hostile texts to the native banner's event handler and checks
 * what each one caused. AdEventFuzzer makes the texts from a seed; Check sends one to the handler,
 * then parses the same text with FromJson to decide which outcome to expect. The banner is shown
 * once per test and has to stay shown through every text, so the cases of one test share its
 * state.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "engine/core/JsonReading.h"
#include "engine/testkit/ByteEdits.h"
#include "engine/testkit/HostileJson.h"
#include "services/ads/AdEventData.h"
#include "services/ads/testkit/AdZonesTest.h"
#include "services/attribution/AppsFlyerManager.h"

namespace {

using engine::LogLevel;

// Ad events as the overlay plug-in sends them.
const char* const kSamples[] = {
    R"({"eventName":"AdLoaded"})",
    R"({"eventName":"AdClicked","errorCode":"","message":""})",
    R"({"eventName":"PaidEvent","valueMicros":1250000,"currencyCode":"USD","precisionType":3})",
    R"({"eventName":"AdFailedToLoad","errorCode":3,"message":"No fill."})",
    R"({"eventName":"PaidEvent","valueMicros":-5,"currencyCode":"\u00e9","precisionType":0,"extra":[1,{"a":null}]})",
};

// All choices draw on one seeded generator, so a case depends on those before it: to replay case
// 57 of a seed, run that seed from case 0.
class AdEventFuzzer {
public:
    explicit AdEventFuzzer(unsigned seed) : _random(seed) {}
    // The bounds are inclusive, so Below(4) gives 0 to 3. n must be at least 1, as n - 1 would
    // wrap around for 0.
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    // A sample that often takes one to three byte edits, or a value of another kind in front.
    std::string Mutated() {
        std::string text = kSamples[Below(std::size(kSamples))];
        if (Below(4) == 0) text = WithField(text);
        // About 3 in 16 texts (3/4 without an added field, times 1/4 without edits) are unchanged
        // samples, which keeps the readable path exercised.
        if (Below(4) == 0) return text;
        engine::ByteEdits edits(_random);
        for (std::size_t n = 1 + Below(3); n > 0; --n) edits.Any(text, 24);
        return text;
    }

    std::string WithField(const std::string& sample) {
        static const char* const keys[] = {"eventName", "valueMicros", "currencyCode", "precisionType", "errorCode", "message"};
        // The numbers sit on the edges of the integer fields: 2147483648 is one above the int32
        // maximum, 9223372036854775807 is the int64 maximum, and 18446744073709551616 is one above
        // what uint64 holds.
        static const char* const values[] = {R"("AdClicked")", R"("PaidEvent")", "null", "true", "-1", "2147483648",
                                             "9223372036854775807", "18446744073709551616", "1e3", "0.5", "[]",
                                             R"({"x":1})", R"("")"};
        // Drops the sample's opening brace and puts the new field in front:
        // {"eventName":"AdLoaded"} can become {"valueMicros":-1,"eventName":"AdLoaded"}. The key
        // may then occur twice.
        return "{\"" + std::string(keys[Below(std::size(keys))]) + "\":" + values[Below(std::size(values))] + "," +
               sample.substr(1);
    }

    std::string Random() {
        static const std::string alphabet = "{}[]\",:0123456789.eE-+ \\untrfalsPaidEvntAdClk";
        std::string text = Below(2) ? "{\"eventName\":" : "";
        for (std::size_t n = Below(80); n > 0; --n) text += alphabet[Below(alphabet.size())];
        return text;
    }

private:
    std::mt19937 _random;
};

class AdEventDataFuzzTest : public AdZonesTest {
protected:
    void SetUp() override {
        AdZonesTest::SetUp();
        AppsFlyerManager::ConversionDataReceived.Invoke(R"({"af_status":"Non-organic","media_source":"mintegral_int"})");
        native->ShowNativeBanner();
        // Check expects the view to be active after readable events, which would mean nothing if
        // it had never been shown.
        ASSERT_TRUE(view->IsNativeBannerActive());
    }

    int Impressions() const {
        int n = 0;
        for (const auto& e : analytics->Events()) n += e.name == "ad_impression";
        return n;
    }

    // Nothing leaves the handler; an event that cannot be read logs one error line and does
    // nothing, one that can does what its name says and logs no error.
    void Check(const std::string& text) {
        engine::AndroidRuntime::ClearCalls();
        Logged().Clear();
        // Calls and logs are cleared for each text but analytics events pile up, so impressions
        // are compared with this earlier count.
        const int impressions = Impressions();
        native->OnAdEvent(text);

        bool readable = true;
        AdEventData data;
        try {
            data = AdEventData::FromJson(text);
        } catch (const std::invalid_argument&) {
            readable = false;
        }
        if (!readable) {
            // Fatal, because the next line indexes the first error.
            ASSERT_EQ(Logged().Count(LogLevel::Error), 1);
            EXPECT_EQ(Logged().Texts(LogLevel::Error)[0].rfind("Failed to parse ad event JSON: ", 0), 0u);
            EXPECT_TRUE(engine::AndroidRuntime::Calls().empty());
            EXPECT_EQ(Impressions(), impressions);
            return;
        }
        EXPECT_EQ(Logged().Count(LogLevel::Error), 0) << Logged().Texts(LogLevel::Error).front().substr(0, 200);
        // The name alone decides: a PaidEvent with a value of -5 still counts as one impression.
        EXPECT_EQ(Impressions(), impressions + (data.eventName == "PaidEvent" ? 1 : 0));
        EXPECT_EQ(engine::AndroidRuntime::CallsTo("setZoneView").size(), data.eventName == "AdClicked" ? 1u : 0u);
        EXPECT_TRUE(engine::AndroidRuntime::CallsTo("hideNativeAd").empty());
        EXPECT_TRUE(ViewActive());
    }
};

TEST_F(AdEventDataFuzzTest, TheSamplesAreReadable) {
    for (const char* sample : kSamples) EXPECT_NO_THROW(AdEventData::FromJson(sample)) << sample;
    // Indexes 2 and 3 tie this test to the order of kSamples.
    const AdEventData paid = AdEventData::FromJson(kSamples[2]);
    EXPECT_EQ(paid.eventName, "PaidEvent");
    EXPECT_EQ(paid.valueMicros, 1250000);
    EXPECT_EQ(paid.currencyCode, "USD");
    EXPECT_EQ(paid.precisionType, 3);
    EXPECT_EQ(AdEventData::FromJson(kSamples[3]).errorCode, "3");
}

TEST_F(AdEventDataFuzzTest, HostileDocumentsNeverEscapeTheHandler) {
    for (const auto& doc : engine::HostileJson::Documents()) {
        SCOPED_TRACE(doc.name);
        Check(doc.text);
        // A fatal assertion inside Check returns only from Check, so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
}

TEST_F(AdEventDataFuzzTest, MutatedAndRandomAdEventsNeverEscapeTheHandler) {
    for (unsigned seed : {20260611u, 20260612u}) {
        AdEventFuzzer fuzzer(seed);
        for (int i = 0; i < 400; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(i));
            // Every fourth case is random: 100 random and 300 mutated texts per seed.
            Check(i % 4 == 3 ? fuzzer.Random() : fuzzer.Mutated());
            if (HasFailure()) return;
        }
    }
}

}  // namespace
