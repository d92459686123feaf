/*
 * Runs the transform shortcuts through whole engine frames on a UI item under a canvas. Durations
 * are multiples of a fixed frame step, so a test can stop one frame before the end, see the tween
 * still active, then run the last frame and check the final value. Completed tweens die by
 * default, which is why an inactive handle serves as the sign of completion.
 */
#include "engine/tween/TweenShortcuts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// At this step 0.25 s takes 5 frames, 0.5 s takes 10 and 1 s takes 20. The frame counts in the
// tests rest on it, so change them together.
constexpr float kDt = 0.05f;

class TweenShortcutsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        World::Get().CreateScene("Shortcuts");
        root = SceneObject::CreateUI("Canvas");
        item = SceneObject::CreateUI("Item", root->GetTransform());
        // The cast is unchecked and relies on CreateUI giving the item an AnchoredTransform.
        rect = static_cast<AnchoredTransform*>(item->GetTransform());
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    Ref<SceneObject> root, item;
    // Plain pointer into `item`, not to be used once a test has destroyed that object.
    AnchoredTransform* rect = nullptr;
};

TEST_F(TweenShortcutsTest, EachShortcutReachesItsEndAndIsBoundToItsTransform) {
    struct Case {
        std::string name;
        std::function<TweenHandle(AnchoredTransform*)> start;
        std::function<bool(AnchoredTransform*)> atEnd;
    };
    const Case cases[] = {
        {"local scale", [](AnchoredTransform* r) { return Tween::LocalScale(r, Vector3(2, 3, 1), 0.5f); },
         [](AnchoredTransform* r) { return r->LocalScale() == Vector3(2, 3, 1); }},
        {"uniform scale", [](AnchoredTransform* r) { return Tween::LocalScale(r, 0.8f, 0.5f); },
         [](AnchoredTransform* r) { return r->LocalScale() == Vector3(0.8f, 0.8f, 0.8f); }},
        {"position", [](AnchoredTransform* r) { return Tween::Position(r, Vector3(10, -20, 0), 0.5f); },
         [](AnchoredTransform* r) { return r->Position() == Vector3(10, -20, 0); }},
        {"local position", [](AnchoredTransform* r) { return Tween::LocalPosition(r, Vector3(5, 6, 0), 0.5f); },
         [](AnchoredTransform* r) { return r->LocalPosition() == Vector3(5, 6, 0); }},
        {"anchored", [](AnchoredTransform* r) { return Tween::AnchoredPosition(r, Vector2(30, 40), 0.5f); },
         [](AnchoredTransform* r) { return r->AnchorOffset() == Vector2(30, 40); }},
        {"anchored x", [](AnchoredTransform* r) { return Tween::AnchoredPositionX(r, -15, 0.5f); },
         [](AnchoredTransform* r) { return r->AnchorOffset() == Vector2(-15, 7); }},
        {"anchored y", [](AnchoredTransform* r) { return Tween::AnchoredPositionY(r, 25, 0.5f); },
         [](AnchoredTransform* r) { return r->AnchorOffset() == Vector2(3, 25); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rect->SetLocalScale(Vector3::One());
        // Neither coordinate is zero, so the single-axis cases can show that the other one was
        // left alone: x ends at (-15, 7) and y at (3, 25).
        rect->SetAnchorOffset({3, 7});
        auto t = c.start(rect);
        // A count of one shows that the tween is bound to the transform and that the previous case
        // left none behind.
        EXPECT_EQ(Tween::CountByTarget(rect), 1);
        // Nine frames make 0.45 s of the 0.5 s, so the end value must not be reached yet.
        Frames(9);
        EXPECT_FALSE(c.atEnd(rect));
        Frame(kDt);
        EXPECT_TRUE(c.atEnd(rect));
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenShortcutsTest, AnchoredXAndYRunTogether) {
    rect->SetAnchorOffset({0, 0});
    Tween::AnchoredPositionX(rect, 100, 0.5f);
    Tween::AnchoredPositionY(rect, -50, 0.25f);
    // The y tween ends after five frames while x runs for five more. Had the x setter kept the y
    // it started with, the result would be (100, 0).
    Frames(10);
    EXPECT_EQ(rect->AnchorOffset(), Vector2(100, -50));
}

TEST_F(TweenShortcutsTest, RotationShakeMovesAndEndsWhereItStarted) {
    rect->SetLocalAngles({0, 0, 0});
    auto t = Tween::ShakeRotation(rect, 0.5f, 10, 50, 90, true, ShakeJitter::Full);
    Frames(3);
    EXPECT_NE(rect->LocalRotation(), Quaternion::Identity());
    Frames(6);
    EXPECT_TRUE(t.IsActive());
    Frame(kDt);
    EXPECT_EQ(rect->LocalRotation(), Quaternion::Identity());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenShortcutsTest, PositionShakeEndsWhereItStartedAndSnapsToWholeUnits) {
    rect->SetLocalPosition({0.25f, 0.5f, 0});
    int offGrid = 0;
    Tween::ShakePosition(rect, 0.5f, 20, 10, 0, true, true).OnUpdate([&] {
        // Snapping applies to the offset, not to the position, so the fractional start is taken
        // off first: an x of 3.25 counts as 3.
        Vector3 p = rect->LocalPosition() - Vector3(0.25f, 0.5f, 0);
        if (p.x != std::round(p.x) || p.y != std::round(p.y)) ++offGrid;
    });
    Frames(10);
    EXPECT_EQ(offGrid, 0);
    EXPECT_EQ(rect->LocalPosition(), Vector3(0.25f, 0.5f, 0));
}

TEST_F(TweenShortcutsTest, PunchScaleSwingsBackToTheStartingScale) {
    rect->SetLocalScale({1, 1, 1});
    float largest = 1;
    auto t = Tween::PunchScale(rect, {0.2f, 0.2f, 0}, 1, 10, 0.8f).OnUpdate([&] {
        largest = std::max(largest, rect->LocalScale().x);
        EXPECT_FLOAT_EQ(rect->LocalScale().z, 1);
    });
    Frames(19);
    EXPECT_TRUE(t.IsActive());
    Frame(kDt);
    EXPECT_GT(largest, 1.1f);
    // The punch of 0.2 on a scale of 1 may peak at 1.2; the small margin allows for float
    // rounding.
    EXPECT_LE(largest, 1.2f + 1e-5f);
    EXPECT_EQ(rect->LocalScale(), Vector3::One());
}

TEST_F(TweenShortcutsTest, SeededShakesRepeatThemselves) {
    auto run = [&] {
        // Reseeding and returning to the same position give both runs equal inputs; without the
        // seed the random directions could differ.
        Random::InitState(11);
        rect->SetLocalPosition({0, 0, 0});
        Tween::ShakePosition(rect, 0.5f, 20, 10, 45);
        Frames(4);
        return rect->LocalPosition();
    };
    Vector3 first = run();
    // The first shake still has six of its ten frames to go. Letting it finish keeps it from
    // writing to the same position during the second run.
    Frames(10);
    EXPECT_EQ(run(), first);
}

TEST_F(TweenShortcutsTest, MissingTransformIsAnError) {
    // The float end picks the single-number overload, so this also covers its forwarding of a null
    // transform to the vector form.
    auto t = Tween::LocalScale(nullptr, 1.0f, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Cannot tween the local scale of a missing object"));
}

TEST_F(TweenShortcutsTest, DestroyingTheObjectKillsItsShortcutTweens) {
    Transform* t = item->GetTransform();
    Tween::LocalScale(t, 2.0f, 1);
    Tween::ShakeRotation(t, 1, 10);
    EXPECT_EQ(Tween::CountByTarget(t), 2);
    Object::DestroyNow(item.Get());
    // `t` dangles from here on and serves no further call; a surviving tween would use it during
    // these frames.
    Frames(30);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
