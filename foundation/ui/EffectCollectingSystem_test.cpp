/*
 * Plays the effect in a small scene built from JSON, with the random spread scripted so that the
 * end of the burst can be computed. Load installs the script, loads the scene and fills the
 * effect, icons and target that the tests use. Each test then starts a run, moves time on with Run
 * or Frame, and checks places, scales, active flags, callback counts and the log. The times passed
 * to Run are chosen to fall clearly inside or after a phase.
 */
#include "foundation/ui/EffectCollectingSystem.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::AnchoredTransform;
using engine::Vector2;
using nlohmann::json;

// Float draws answer the scripted values in turn, so each icon's spread is known.
class ScriptedSpread : public engine::IRandomSource {
public:
    explicit ScriptedSpread(std::vector<float> floats) : _floats(floats.begin(), floats.end()) {}
    int RangeInt(int minInclusive, int) override { return minInclusive; }
    float RangeFloat(float, float) override {
        float v = _floats.front();
        _floats.pop_front();
        return v;
    }
    float Value() override { return 0; }

private:
    std::deque<float> _floats;
};

class EffectCollectingSystemTest : public engine::EngineTest {
protected:
    // Two inactive icons, the spawn point at (100, 50) and the target at (-200, 300); the spread
    // of the first icon is (0.5, 0) and of the second (0, -0.5), times the radius of 40.
    void Load(float timeExpand, float timeMove, bool withTarget = true) {
        // Installed before any run, as the spread is drawn at the moment a run starts.
        engine::Random::SetSource(std::make_shared<ScriptedSpread>(std::vector<float>{0.5f, 0, 0, -0.5f}));
        // The refs point to the transform ids given below: 11 and 12 are the coins, 2 the spawn
        // point and 3 the target.
        json fields = {{"_items", json::array({{{"ref", 11}}, {{"ref", 12}}})}, {"_pointSpawn", {{"ref", 2}}},
                       {"_timeExpand", timeExpand}, {"_timeMove2Target", timeMove},
                       {"_radiusExpand", 40}, {"_scaleExpand", 1.5}};
        // When left out, _pointTarget stays unset and the run fails at the start of its flight.
        if (withTarget) fields["_pointTarget"] = {{"ref", 3}};
        json doc = {{"objects", json::array({
            {{"name", "Canvas"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Canvas"}}})},
             {"children", json::array({
                 {{"name", "Effect"}, {"components", json::array({{{"type", "EffectCollectingSystem"}, {"fields", fields}}})}},
                 {{"name", "Spawn"}, {"rect", true}, {"transform", {{"id", 2}, {"anchorOffset", {100, 50, 0}}}}},
                 {{"name", "Target"}, {"rect", true}, {"transform", {{"id", 3}, {"anchorOffset", {-200, 300, 0}}}}},
                 {{"name", "Coin0"}, {"rect", true}, {"active", false}, {"transform", {{"id", 11}}}},
                 {{"name", "Coin1"}, {"rect", true}, {"active", false}, {"transform", {{"id", 12}}}}})}}})}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "effect");
        // The message is built only when the assertion fails, so front() is not asked of an empty
        // log.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        effect = engine::SceneObject::Find("Effect")->GetComponent<EffectCollectingSystem>();
        for (const char* name : {"Coin0", "Coin1"}) {
            // The first root is the Canvas, and the coins are its direct children.
            auto* object = engine::World::Get().ActiveScene()->Roots()[0]->GetTransform()->Find(name)->Owner();
            icons.push_back(dynamic_cast<AnchoredTransform*>(object->GetTransform()));
        }
        target = engine::SceneObject::Find("Target")->GetTransform();
    }
    void ExpectExpanded() {
        // First icon: 100 + 0.5 * 40 = 120 across, 50 up. Second icon: 100 across, 50 - 0.5 * 40 =
        // 30 up. The tolerance of half a unit leaves room for a very slow flight that has just
        // begun.
        const Vector2 expanded[] = {{120, 50}, {100, 30}};
        for (std::size_t i = 0; i < icons.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(icons[i]->AnchorOffset().x, expanded[i].x, 0.5f);
            EXPECT_NEAR(icons[i]->AnchorOffset().y, expanded[i].y, 0.5f);
            EXPECT_NEAR(icons[i]->LocalScale().x, 1.5f, 0.01f);
        }
    }
    // The callback holds the counter by reference, so the counter must outlive the runs that may
    // call it.
    EffectCollectingSystem::Action Count(int& calls) {
        return [&calls] { ++calls; };
    }

    // These point into the loaded scene and are good only until its Canvas is destroyed.
    EffectCollectingSystem* effect = nullptr;
    std::vector<AnchoredTransform*> icons;
    engine::Transform* target = nullptr;
};

TEST_F(EffectCollectingSystemTest, IconsBurstAroundTheSpawnPointEachWithItsOwnSpread) {
    Load(0.5f, 100.0f);  // the flight is slow enough not to count
    // A place and scale as an earlier use might leave them, to show that a run starts afresh from
    // the spawn point.
    icons[0]->SetAnchorOffset({-999, -999});
    icons[0]->SetLocalScale({3, 3, 3});
    effect->ShowEffect();
    for (auto* icon : icons) {
        EXPECT_TRUE(icon->Owner()->IsActiveSelf());
        EXPECT_EQ(icon->AnchorOffset(), Vector2(100, 50));
        EXPECT_EQ(icon->LocalScale(), engine::Vector3::One());
    }
    // Halfway through the burst of 0.5 s the first icon is on its way from 100 to 120.
    Run(0.25);
    EXPECT_GT(icons[0]->AnchorOffset().x, 100);
    EXPECT_LT(icons[0]->AnchorOffset().x, 119);
    // At 0.55 s the burst is over, and 0.05 s of a 100 s flight moves the icons too little to
    // matter.
    Run(0.3);
    ExpectExpanded();
}

TEST_F(EffectCollectingSystemTest, IconsThenFlyToTheTargetVanishAndTheCallbackRunsOnce) {
    Load(0.2f, 0.5f);
    int calls = 0;
    effect->ShowEffect(Count(calls));
    // The burst ends at 0.2 s and the flight at 0.7 s, so at 0.6 s the icons are still flying and
    // at 0.75 s the run is over.
    Run(0.6);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(icons[0]->Owner()->IsActiveSelf());
    EXPECT_GT((icons[0]->Position() - target->Position()).Magnitude(), 1.0f);
    Run(0.15);
    EXPECT_EQ(calls, 1);
    for (auto* icon : icons) {
        EXPECT_FALSE(icon->Owner()->IsActiveSelf());
        EXPECT_LT((icon->Position() - target->Position()).Magnitude(), 1e-3f);
        EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-4f);
    }
    effect->ShowEffect();  // no callback is left over for a later run
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectCollectingSystemTest, OverlappingRunsShareTheCallbackThatTheFirstToEndCalls) {
    Load(0.2f, 0.5f);
    int first = 0;
    effect->ShowEffect(Count(first));
    // The first run lasts from 0 to 0.7 s and the second from 0.3 to 1.0 s, so the check at 0.75 s
    // falls between their ends. The second run then finds no callback, and the count stays at 1.
    Run(0.3);
    effect->ShowEffect();
    Run(0.45);  // the first run has ended, the second has not
    EXPECT_EQ(first, 1);
    Run(0.5);
    EXPECT_EQ(first, 1);

    // A callback that starts the next run with its own callback keeps that one.
    int second = 0;
    // The outer run ends about 0.7 s from here and its callback starts the inner one, which ends
    // at about 1.4 s. The checks at 0.75 s and 1.5 s each come just after one of these ends.
    effect->ShowEffect([&] {
        ++first;
        effect->ShowEffect(Count(second));
    });
    Run(0.75);
    EXPECT_EQ(first, 2);
    Run(0.75);
    EXPECT_EQ(second, 1);
}

TEST_F(EffectCollectingSystemTest, WithoutAnExpansionTimeTheIconsJumpToTheirPlacesOnTheNextFrame) {
    // The flight of 1000 s keeps the icons practically at their burst places during the one frame
    // that follows.
    Load(0.0f, 1000.0f);
    effect->ShowEffect();
    EXPECT_EQ(icons[0]->AnchorOffset(), Vector2(100, 50));
    Frame();
    ExpectExpanded();
}

TEST_F(EffectCollectingSystemTest, AMissingTargetEndsTheRunWithAnErrorAndLeavesTheIconsOut) {
    Load(0.2f, 0.5f, false);
    int calls = 0;
    effect->ShowEffect(Count(calls));
    Run(1.0);
    // The run is detached, so its exception shows up in the log and not at the ShowEffect call.
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Unhandled exception in an async task: EffectCollectingSystem: _pointTarget is not set"});
    EXPECT_EQ(calls, 0);
    // The error comes before the step that switches the icons off, and before the callback is
    // taken.
    for (auto* icon : icons) EXPECT_TRUE(icon->Owner()->IsActiveSelf());
    ExpectExpanded();
}

TEST_F(EffectCollectingSystemTest, AnEffectDestroyedDuringItsRunStopsQuietly) {
    for (double destroyedAt : {0.1, 0.4}) {  // while the icons burst out, while they fly
        SCOPED_TRACE(destroyedAt);
        Load(0.2f, 0.5f);
        int calls = 0;
        effect->ShowEffect(Count(calls));
        Run(destroyedAt);
        engine::Object::DestroyNow(effect->Owner());
        // Long enough to pass the end of both waits, where the run notices that its component is
        // gone.
        Run(1.0);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(Logged().Entries().empty());
        // The tweens belong to the icons, which are not children of the effect, so a burst already
        // begun still reaches its end.
        if (destroyedAt < 0.2) ExpectExpanded();  // destroyed before the flight: no flight
        // Load adds to the icon list and looks objects up by name, so the old scene and the old
        // pointers must go before the next pass.
        engine::Object::DestroyNow(engine::SceneObject::Find("Canvas"));
        icons.clear();
    }
}

}  // namespace
