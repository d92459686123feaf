/*
 * Checks which provider the facade picks, what it passes on and what a caller hears when there is
 * no candidate. Recording providers write their calls into one list owned by the fixture, so a
 * test can compare the order across providers. Availability and priority are set per provider, and
 * the facade's static calls find the instance that SetUp adds to a scene object.
 */
#include "services/ads/MyLibAdsManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/persistence/PrefManager.h"

namespace {

using MyLib::EnumAdsType;
using MyLib::IAdsProvider;
using Facade = MyLib::AdsManager;

// A provider that answers availability as told and writes down what it was asked to show.
class RecordingProvider : public IAdsProvider {
public:
    RecordingProvider(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}

    // Everything is available by default; a test turns off what it needs to be missing.
    bool appOpen = true, inter = true, reward = true;

    bool IsAppOpenAvailable() override { return appOpen; }
    bool IsInterstitialAvailable() override { return inter; }
    bool IsRewardedAvailable() override { return reward; }
    void ShowBanner() override { _calls.push_back(_name + ".ShowBanner"); }
    void HideBanner() override { _calls.push_back(_name + ".HideBanner"); }
    void ShowInterstitial(const std::string& type, Completed completed) override {
        _calls.push_back(_name + ".ShowInterstitial(" + type + ")");
        // Answers inside the call, so no clock has to run, and with true, which differs from the
        // false the facade gives on its own.
        if (completed) completed(true);
    }
    void ShowRewarded(const std::string& type, Completed completed) override {
        _calls.push_back(_name + ".ShowRewarded(" + type + ")");
        if (completed) completed(true);
    }
    void ShowOpen(Completed completed) override {
        _calls.push_back(_name + ".ShowOpen");
        if (completed) completed(true);
    }

private:
    std::string _name;
    // A reference to the fixture's list, shared by its providers; the list has to outlive them.
    std::vector<std::string>& _calls;
};

// Sets the one field that Candidates reads; the other settings keep their defaults.
AdsProviderSettings Priority(int interstitialPriority) {
    AdsProviderSettings settings;
    settings.interstitialPriority = interstitialPriority;
    return settings;
}

class InHouseAdsFacadeTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        facade = engine::SceneObject::Create("Ads")->AddComponent<Facade>();
    }
    // Returns the provider so that a test can change its availability after it has been added. The
    // facade holds its own share, so a caller may drop the result.
    std::shared_ptr<RecordingProvider> Add(const std::string& name, int interstitialPriority) {
        auto provider = std::make_shared<RecordingProvider>(name, calls);
        facade->AddProvider(provider, Priority(interstitialPriority));
        return provider;
    }

    Facade* facade = nullptr;
    std::vector<std::string> calls;
};

// The first field becomes the test's name, so it has to be unique and made of letters and digits.
struct PickCase {
    const char* what;
    EnumAdsType type;
    bool firstHasIt;
    bool secondHasIt;
    const char* picked;
};

// Joins the fixture with the parameter interface, so each case runs the same SetUp with a fresh
// facade.
class InHouseAdsFacadePicks : public InHouseAdsFacadeTest, public ::testing::WithParamInterface<PickCase> {};

// The order is the order of adding; a provider without an interstitial priority is never a
// candidate, whatever the format, and the last candidate stands when none has the format.
TEST_P(InHouseAdsFacadePicks, TheFirstCandidateWithTheFormatIsPicked) {
    const PickCase& c = GetParam();
    // Added first and able to serve each format, this provider would win all the cases if its
    // priority of 0 did not keep it out.
    auto skipped = Add("Skipped", 0);
    auto first = Add("First", 2);
    auto second = Add("Second", 1);
    for (auto* p : {first.get(), second.get()}) {
        const bool has = p == first.get() ? c.firstHasIt : c.secondHasIt;
        // The three formats share one answer, so the case's format only decides which question the
        // facade asks.
        p->appOpen = p->inter = p->reward = has;
    }
    IAdsProvider* picked = Facade::GetAdsPriority(c.type);
    const std::map<std::string, IAdsProvider*> byName{{"First", first.get()}, {"Second", second.get()}};
    // Compared by address; a name in the table that matches neither provider makes the lookup
    // throw.
    EXPECT_EQ(picked, byName.at(c.picked));
}

// The last two cases cover the ends of the walk. When neither provider has the format, it stops on
// Second; for None, First is taken although it has nothing available.
INSTANTIATE_TEST_SUITE_P(
    Formats, InHouseAdsFacadePicks,
    ::testing::Values(PickCase{"InterFromTheFirst", EnumAdsType::Inter, true, true, "First"},
                      PickCase{"InterFromTheSecond", EnumAdsType::Inter, false, true, "Second"},
                      PickCase{"RewardFromTheSecond", EnumAdsType::Reward, false, true, "Second"},
                      PickCase{"AppOpenFromTheSecond", EnumAdsType::AppOpen, false, true, "Second"},
                      PickCase{"NoneHasItTheLastStands", EnumAdsType::Inter, false, false, "Second"},
                      PickCase{"NoneTakesTheFirstUnasked", EnumAdsType::None, false, false, "First"}),
    [](const auto& point) { return std::string(point.param.what); });

TEST_F(InHouseAdsFacadeTest, ShowsGoToThePickedProviderWithTheirArguments) {
    auto first = Add("First", 1);
    auto second = Add("Second", 1);
    // Only the interstitial is missing from First, so the reward below still goes there:
    // availability is asked for each format separately.
    first->inter = false;
    std::vector<bool> answers;
    Facade::ShowInterstitial("level_end", [&](bool done) { answers.push_back(done); });
    Facade::ShowReward("hint", [&](bool done) { answers.push_back(done); });
    first->appOpen = false;
    Facade::ShowOpen([&](bool done) { answers.push_back(done); });
    EXPECT_EQ(calls, (std::vector<std::string>{"Second.ShowInterstitial(level_end)", "First.ShowRewarded(hint)",
                                               "Second.ShowOpen"}));
    // The facade itself answers only false, so three times true means that the callbacks reached
    // the providers.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
}

TEST_F(InHouseAdsFacadeTest, TheBannerIsHiddenByTheProviderThatShowedItOnce) {
    auto first = Add("First", 1);
    Add("Second", 1);
    Facade::HideBanner();  // nothing shown: nothing to hide
    EXPECT_TRUE(calls.empty());
    Facade::ShowBanner();
    Facade::HideBanner();
    // The first hide emptied the action, so this one adds no second entry to the calls.
    Facade::HideBanner();
    EXPECT_EQ(calls, (std::vector<std::string>{"First.ShowBanner", "First.HideBanner"}));
    EXPECT_FALSE(Facade::HideBannerAction);
}

// Priorities that change settle on the latest; the order of adding stays.
TEST_F(InHouseAdsFacadeTest, AddingAProviderAgainReplacesItsSettings) {
    auto first = Add("First", 0);
    auto second = Add("Second", 1);
    EXPECT_EQ(Facade::GetAdsPriority(EnumAdsType::None), second.get());
    // First was added with priority 0 and passed over. With 3 it becomes a candidate at its old
    // place ahead of Second; had it been appended anew, Second would still be picked.
    facade->AddProvider(first, Priority(3));
    EXPECT_EQ(Facade::GetAdsPriority(EnumAdsType::None), first.get());
}

TEST_F(InHouseAdsFacadeTest, WithoutACandidateNothingShowsACallerHearsFalseAndAWarningIsLogged) {
    // A provider is present, but its priority of 0 leaves the list of candidates empty, which the
    // facade treats like having no provider.
    Add("Unranked", 0);
    std::vector<bool> answers;
    EXPECT_EQ(Facade::GetAdsPriority(EnumAdsType::Inter), nullptr);
    Facade::ShowInterstitial("x", [&](bool done) { answers.push_back(done); });
    Facade::ShowReward("x", [&](bool done) { answers.push_back(done); });
    Facade::ShowOpen([&](bool done) { answers.push_back(done); });
    Facade::ShowBanner();
    Facade::HideBanner();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    // One warning each for GetAdsPriority, the interstitial, the reward, the app-open ad and
    // ShowBanner. HideBanner does not pick a provider, so it adds none, and the banner's warning
    // is the last entry.
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 5);
    EXPECT_EQ(Logged().Entries().back().text, "MyLib.AdsManager: there is no ad provider for a banner");
}

TEST_F(InHouseAdsFacadeTest, ConsentIsAStoredSwitchAndOpenAdsLivesOnTheInstance) {
    EXPECT_FALSE(Facade::HaveSetupConsent());
    EXPECT_FALSE(Facade::ConsentActive());
    Facade::ConsentActive(true);
    EXPECT_TRUE(Facade::HaveSetupConsent());
    EXPECT_TRUE(PrefManager::GetBool("ConsentActive", false));
    // The switch is stored as the integer 1; the default of -1 would show up if the key were
    // absent.
    EXPECT_EQ(PrefManager::GetInt("ConsentActive", -1), 1);
    Facade::ConsentActive(false);
    // Storing false keeps the key, so the choice still counts as made although consent is off.
    EXPECT_TRUE(Facade::HaveSetupConsent());
    EXPECT_FALSE(Facade::ConsentActive());

    EXPECT_FALSE(Facade::OpenAds());
    Facade::OpenAds(true);
    EXPECT_TRUE(Facade::OpenAds());
    // The static switch above acts on whatever Instance returns, which has to be the fixture's
    // component.
    EXPECT_EQ(Facade::Instance(), facade);
}

}  // namespace
