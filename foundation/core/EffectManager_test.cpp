/*
 * Builds an EffectManager from a JSON scene and checks its pool through CopiesOf, the active state
 * of the copies and the logged warnings. The fixture packs two small templates, and Make loads a
 * manager whose _effects list is put together with Entry. The first group of tests plays and hides
 * effects from well-formed lists; the parameterized one feeds in lists that leave a kind without
 * copies.
 */
#include "foundation/core/EffectManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/object/PackedResources.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

// The kind is written as its number. A null templateName becomes a JSON null, which leaves the
// entry without a template.
json Entry(int type, const char* templateName, int countInit) {
    json entry = {{"Type", type}, {"CountInit", countInit}};
    entry["Obj"] = templateName ? json{{"template", templateName}} : json(nullptr);
    return entry;
}

class EffectManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The entries refer to the templates by these names, so they are packed before a test can
        // call Make.
        engine::PackedResources::Add("Splash", {{"objects", json::array({{{"name", "Splash"}}})}});
        engine::PackedResources::Add("Crumbs", {{"objects", json::array({{{"name", "Crumbs"}}})}});
    }
    // Loading the scene also creates the manager and with it the copies, so tests can ask for
    // CopiesOf right after this returns.
    EffectManager& Make(json effects) {
        scenedoc::Load(json::array({{{"name", "Effects"},
                                     {"components", json::array({{{"type", "EffectManager"},
                                                                  {"fields", {{"_effects", effects}}}}})}}}));
        return *EffectManager::I();
    }
    EffectManager& MakeTwoKinds() {
        return Make(json::array({Entry(0, "Splash", 2), Entry(1, "Crumbs", 1)}));
    }
    static int ActiveCount(const std::vector<engine::SceneObject*>& copies) {
        int n = 0;
        // Each bool adds 0 or 1, so the sum is the number of active copies.
        for (auto* c : copies) n += c->IsActiveSelf();
        return n;
    }
};

TEST_F(EffectManagerTest, MakesEachKindsCopiesUnderItselfAndHidden) {
    EffectManager& effects = MakeTwoKinds();
    const auto splashes = effects.CopiesOf(TypeEffect::Eff_SugarCollisionWater);
    ASSERT_EQ(splashes.size(), 2u);
    ASSERT_EQ(effects.CopiesOf(TypeEffect::Eff_EatHulu).size(), 1u);
    for (auto* copy : splashes) {
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_EQ(copy->GetTransform()->Parent(), effects.GetTransform());
    }
    // A search that starts at position 0 and finds its text there means the name begins with
    // "Crumbs"; whatever may follow it is left open.
    EXPECT_EQ(effects.CopiesOf(TypeEffect::Eff_EatHulu)[0]->GetName().rfind("Crumbs", 0), 0u);
}

TEST_F(EffectManagerTest, PlayTakesTheFirstIdleCopyAndMovesIt) {
    EffectManager& effects = MakeTwoKinds();
    const auto splashes = effects.CopiesOf(TypeEffect::Eff_SugarCollisionWater);
    // A time of 0 keeps the first copy active, so the second call has to pass it over.
    engine::SceneObject* first = effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {1, 2, 3}, 0);
    engine::SceneObject* second = effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {4, 5, 6}, 0);
    EXPECT_EQ(first, splashes[0]);
    EXPECT_EQ(second, splashes[1]);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(second->GetTransform()->Position(), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(ActiveCount(effects.CopiesOf(TypeEffect::Eff_EatHulu)), 0);
}

TEST_F(EffectManagerTest, AllCopiesBusyWarnsAndGrowsTheKind) {
    EffectManager& effects = MakeTwoKinds();
    effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 0);
    effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 0);
    // Two plays fit the two ready copies, so the pool must not have complained yet.
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 0);

    engine::SceneObject* third = effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {7, 0, 0}, 0);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "PLEASE ADD MORE POOL: Eff_SugarCollisionWater"));
    const auto splashes = effects.CopiesOf(TypeEffect::Eff_SugarCollisionWater);
    ASSERT_EQ(splashes.size(), 3u);
    // The grown copy is added at the end, which keeps the order of the earlier ones.
    EXPECT_EQ(splashes[2], third);
    EXPECT_TRUE(third->IsActiveSelf());
    EXPECT_EQ(third->GetTransform()->Parent(), effects.GetTransform());
    EXPECT_EQ(third->GetTransform()->Position(), (engine::Vector3{7, 0, 0}));
}

TEST_F(EffectManagerTest, ATimedPlayHidesAfterItsGameTimeAndAnUntimedOneStays) {
    EffectManager& effects = MakeTwoKinds();
    engine::SceneObject* timed = effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 1.0f);
    engine::SceneObject* untimed = effects.PlayEffect(TypeEffect::Eff_EatHulu, {}, 0);
    // The hide is due at 1.0 s of game time. The clock reaches 0.9 s here, gains nothing during
    // the second at scale 0, and passes the mark at 1.1 s after the last 0.2 s.
    Run(0.9);
    EXPECT_TRUE(timed->IsActiveSelf());
    engine::Time::SetScale(0);
    Run(1.0);
    EXPECT_TRUE(timed->IsActiveSelf()) << "scaled time stands still";
    engine::Time::SetScale(1);
    Run(0.2);
    EXPECT_FALSE(timed->IsActiveSelf());
    Run(5.0);
    EXPECT_TRUE(untimed->IsActiveSelf());
}

TEST_F(EffectManagerTest, AReplayIsNotCutShortByTheTimerOfAnEarlierPlay) {
    // With a single copy in the pool, the replay has to reuse the one whose first timer is still
    // pending.
    EffectManager& effects = Make(json::array({Entry(0, "Splash", 1)}));
    engine::SceneObject* copy = effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 1.0f);
    Run(0.5);
    effects.HideEffectOne(TypeEffect::Eff_SugarCollisionWater);
    // The replay starts at 0.5 s and is due to end at 2.5 s, while the first play's timer was due
    // at 1.0 s. The copy must therefore still be active at 1.5 s and be hidden by 2.6 s.
    ASSERT_EQ(effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 2.0f), copy);
    Run(1.0);  // the first play's second has long passed
    EXPECT_TRUE(copy->IsActiveSelf());
    Run(1.1);
    EXPECT_FALSE(copy->IsActiveSelf());
}

TEST_F(EffectManagerTest, HideOneHidesOnlyItsKindAndHideAllHidesEveryKind) {
    EffectManager& effects = MakeTwoKinds();
    effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 0);
    effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 0);
    effects.PlayEffect(TypeEffect::Eff_EatHulu, {}, 0);
    effects.HideEffectOne(TypeEffect::Eff_SugarCollisionWater);
    EXPECT_EQ(ActiveCount(effects.CopiesOf(TypeEffect::Eff_SugarCollisionWater)), 0);
    EXPECT_EQ(ActiveCount(effects.CopiesOf(TypeEffect::Eff_EatHulu)), 1);

    // The first kind is played again so that both kinds have an active copy when everything is
    // hidden.
    effects.PlayEffect(TypeEffect::Eff_SugarCollisionWater, {}, 0);
    effects.HideEffectAll();
    EXPECT_EQ(ActiveCount(effects.CopiesOf(TypeEffect::Eff_SugarCollisionWater)), 0);
    EXPECT_EQ(ActiveCount(effects.CopiesOf(TypeEffect::Eff_EatHulu)), 0);
}

TEST_F(EffectManagerTest, EditingTheListNamesEachEntryAfterItsKind) {
    EffectManager& effects = MakeTwoKinds();
    // Entry supplies no Name, so the names read back from the stored document must have been set
    // by the manager itself.
    engine::World::Get().RunValidate();
    const json stored = engine::Documents::StoreObject(*effects.Owner());
    json list;
    // The object may store other components too, so the manager's is picked out by its type.
    for (const json& component : stored["objects"][0]["components"])
        if (component["type"] == "EffectManager") list = component["fields"]["_effects"];
    ASSERT_EQ(list.size(), 2u) << stored.dump();
    EXPECT_EQ(list[0]["Name"], "Eff_SugarCollisionWater");
    EXPECT_EQ(list[1]["Name"], "Eff_EatHulu");
}

// One malformed list, the warning that loading it must log, and the number of copies that
// Eff_SugarCollisionWater must still get.
struct UnsettledCase {
    const char* what;
    json effects;
    const char* warning;
    std::size_t copiesOfFirstKind;
};
// GoogleTest finds this overload by the parameter's type and prints the short label for a failing
// case instead of the raw bytes.
void PrintTo(const UnsettledCase& c, std::ostream* os) { *os << c.what; }

class EffectManagerUnsettledTest : public EffectManagerTest, public ::testing::WithParamInterface<UnsettledCase> {};

// Lists the designers left in a shape nothing can play from: a warning, and playing such a kind
// answers none and changes nothing.
TEST_P(EffectManagerUnsettledTest, WarnsAndPlaysNothing) {
    EffectManager& effects = Make(GetParam().effects);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, GetParam().warning)) << GetParam().what;
    EXPECT_EQ(effects.CopiesOf(TypeEffect::Eff_SugarCollisionWater).size(), GetParam().copiesOfFirstKind);

    // Clearing the log drops the warnings from loading, so the checks below can only be met by the
    // calls that follow.
    Logged().Clear();
    // Eff_EatHulu has no copies in any of the cases: it is either absent from the list, listed
    // with a count of 0, or listed without a template.
    EXPECT_EQ(effects.PlayEffect(TypeEffect::Eff_EatHulu, {}, 1.0f), nullptr);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "EffectManager: the effect kind Eff_EatHulu has no copies to play"));
    // None of the lists contains this kind, so this reaches the "not listed" warning and not the
    // silent path of a listed but empty kind.
    effects.HideEffectOne(TypeEffect::Eff_AddOtherHuluToStick);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "EffectManager: the effect kind Eff_AddOtherHuluToStick is not listed"));
    // No check follows; the call only has to get through lists with missing or empty kinds.
    effects.HideEffectAll();
}

// In the repeated kind's case the first entry makes 2 copies and the second, asking for 3, is
// skipped, so 2 are expected and not 5. In the last case the kind without a template does not stop
// the other from getting its 1 copy.
INSTANTIATE_TEST_SUITE_P(
    Lists, EffectManagerUnsettledTest,
    ::testing::Values(
        UnsettledCase{"no kinds", json::array(), "EffectManager: no effect kinds are listed, so no copies are made", 0},
        UnsettledCase{"a kind listed twice", json::array({Entry(0, "Splash", 2), Entry(0, "Crumbs", 3), Entry(1, "Crumbs", 0)}),
                      "EffectManager: the effect kind Eff_SugarCollisionWater is listed more than once; only its first entry makes copies",
                      2},
        UnsettledCase{"a kind without a template", json::array({Entry(0, "Splash", 1), Entry(1, nullptr, 2)}),
                      "EffectManager: the effect kind Eff_EatHulu has no template", 1}));

}  // namespace
