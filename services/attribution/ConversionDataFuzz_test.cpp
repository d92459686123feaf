#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/JsonReading.h"
#include "engine/sdk/AttributionTable.h"
#include "engine/store/PosixFileSystem.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/ByteEdits.h"
#include "engine/testkit/HostileJson.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/AttributionTestBase.h"

namespace {

using engine::LogLevel;

// Conversion data as the attribution service sends it, paid and organic.
const char* const kSamples[] = {
    R"({"af_status":"Non-organic","media_source":"googleadwords_int","campaign":"spring","is_first_launch":true})",
    R"({"af_status":"Non-organic","media_source":"Facebook Ads","af_adset":"a\u00e9\"b","cost_cents_USD":"12"})",
    R"({"media_source":"tiktokglobal_int","af_sub1":null,"install_time":"2026-06-01 09:00:00.000"})",
    R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})",
    R"({"media_source":"some_network_int","nested":{"a":[1,2,{"b":"c"}]}})",
};

class ConversionFuzzer {
public:
    explicit ConversionFuzzer(unsigned seed) : _random(seed) {}

    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    // A sample whose media source is now and then swapped for another value, and which then
    // often takes one or two of: a flipped bit, a random byte put in, a run taken out, a cut, a
    // slice repeated elsewhere, nesting opened where a value starts.
    std::string Mutated() {
        std::string text = kSamples[Below(std::size(kSamples))];
        if (Below(2)) text = WithMediaSource(text);
        if (Below(3) == 0) return text;
        engine::ByteEdits edits(_random);
        for (std::size_t n = 1 + Below(2); n > 0; --n) {
            const std::size_t at = edits.Place(text);
            const std::size_t kind = Below(engine::ByteEdits::kKinds + 1);
            if (kind < engine::ByteEdits::kKinds) {
                edits.Apply(text, kind, at, 24);
                continue;
            }
            const std::size_t colon = text.find(':', at);
            const std::size_t depth = Depth();
            text.insert(colon == std::string::npos ? 0 : colon + 1,
                        std::string(depth, '[') + (Below(2) ? std::string(depth, ']') : "") + ",\"zz\":");
        }
        return text;
    }

    // The sample with a "media_source" member in front: a paid source as it stands, in other
    // letter case or escaped, or a value of another kind.
    std::string WithMediaSource(const std::string& sample) {
        static const char* const values[] = {
            R"("googleadwords_int")", R"("Facebook Ads")",    R"("unityads_int")",     R"("GOOGLEADWORDS_INT")",
            R"("facebook ads")",      R"("googleadwords\u005fint")", R"("Facebook\u0020Ads")", R"("applovin_int ")",
            R"(["mintegral_int"])",   R"({"name":"ironsource_int"})", "null", "7", "true", R"("")"};
        return R"({"media_source":)" + std::string(values[Below(std::size(values))]) + "," + sample.substr(1);
    }

    // Characters of JSON in any order.
    std::string Random() {
        static const std::string alphabet = "{}[]\",:0123456789.eE-+ \\utrfalsn_media_source";
        std::string text = Below(3) ? "{\"media_source\":" : "";
        for (std::size_t n = Below(120); n > 0; --n) text += alphabet[Below(alphabet.size())];
        return text;
    }

private:
    std::size_t Depth() {
        constexpr std::size_t limit = engine::JsonReading::kMaxDepth;
        const std::size_t depths[] = {limit - 2, limit - 1, limit, limit + 1, 5000};
        return depths[Below(std::size(depths))];
    }

    std::mt19937 _random;
};

// Durability is not what this test is about: a store that skips the flushes to disk keeps the
// hundreds of decisions quick.
class UnsyncedFileSystem : public engine::PosixFileSystem {
public:
    int Sync(int) override { return 0; }
    int SyncDirectory(const std::filesystem::path&) override { return 0; }
};

class ConversionDataFuzzTest : public AttributionTestBase {
protected:
    // Each text reaches a manager of its own, as the first conversion data of a run of a user not
    // yet decided: nothing leaves the callback, the raw text is handed on, and the user is
    // decided exactly when the service's reader takes the text, by its media source.
    void Check(const std::string& conversion) {
        auto& store = engine::SaveStore::Current();
        store.DeleteKey("AppsFlyerManager_IsCheckedUserOrganic");
        store.DeleteKey("AppsFlyerManager_IsUserOrganic");
        forwarded.clear();
        Logged().Clear();
        CreateManager();
        Deliver(conversion);

        EXPECT_EQ(Logged().Count(LogLevel::Error), 0) << Logged().Texts(LogLevel::Error).front().substr(0, 200);
        EXPECT_TRUE(forwarded.size() == 1 && forwarded.front() == conversion);
        bool readable = true;
        std::optional<std::string> mediaSource;
        try {
            mediaSource = engine::IAttributionSdk::ParseCallbackData(conversion).Text("media_source");
        } catch (const engine::AttributionParseError&) {
            readable = false;
        }
        EXPECT_EQ(AppsFlyerManager::IsCheckedUserOrganic(), readable);
        const bool paid = readable && mediaSource && AppsFlyerManager::NonOrganicSources.contains(*mediaSource);
        EXPECT_EQ(AppsFlyerManager::IsUserOrganic(), !paid);
    }

    void SetUp() override {
        AttributionTestBase::SetUp();
        StartRun();
        engine::SaveStore::SetCurrent(
            std::make_shared<engine::SaveStore>(GetDataFolder(), std::make_shared<UnsyncedFileSystem>()));
    }
};

TEST_F(ConversionDataFuzzTest, HostileDocumentsNeverEscapeTheCallback) {
    for (const auto& doc : engine::HostileJson::Documents()) {
        SCOPED_TRACE(doc.name);
        Check(doc.text);
    }
}

TEST_F(ConversionDataFuzzTest, MutatedAndRandomConversionDataNeverEscapeTheCallback) {
    for (unsigned seed : {20260601u, 20260602u}) {
        ConversionFuzzer fuzzer(seed);
        for (int i = 0; i < 300; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(i));
            Check(i % 3 == 2 ? fuzzer.Random() : fuzzer.Mutated());
            if (HasFailure()) return;
        }
    }
}

}  // namespace
