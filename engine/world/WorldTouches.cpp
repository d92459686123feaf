/*
 * Turns pointer samples into press and release calls on world colliders. Follow, added to the
 * pointer dispatcher as a pass, casts a press through the main camera with Hit, remembers the
 * collider by pointer id, and later sends that pointer's release to the same collider. The
 * remembered presses and the trigger switch live in one shared state, which Reset puts back to its
 * defaults.
 */
#include "engine/world/WorldTouches.h"

#include <map>

#include "engine/core/StaticReset.h"
#include "engine/object/Find.h"
#include "engine/ui/HandlerDispatch.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/IColliderTouchReceiver.h"
#include "engine/world/WorldCamera.h"

namespace engine {
namespace {

// What is kept while a pointer is down: the collider as a Ref, which is looked up again at
// release, and the point where the press met it.
struct Press {
    Ref<ColliderBox> collider;
    Vector3 worldPoint;
};

struct State {
    bool reachTriggers = true;
    std::map<int, Press> presses;
};

State& S() {
    static State s;
    // Runs once, on the first use of the state.
    static const bool registered = (StaticReset::Register([] { WorldTouches::Reset(); }), true);
    (void)registered;
    return s;
}

// Added while the program loads, so the pass is in place before any frame runs.
[[maybe_unused]] const bool kPassAdded = (ui::PointerDispatcher::AddPass(&WorldTouches::Follow), true);

ColliderBox* Hit(Vector2 screen, Vector3& point) {
    WorldCamera* camera = WorldCamera::Main();
    if (!camera) return nullptr;
    WorldRay ray = camera->ScreenRay(screen);
    // Clip planes are measured along this axis but hits along the ray, so the depth is divided by
    // the cosine between them. With planes 0.3 and 20, a ray 45 degrees off reaches 19.7 / 0.707,
    // about 27.9.
    Vector3 forward = camera->GetTransform()->Rotation() * Vector3::Forward();
    // Nothing beyond the far plane is seen, so nothing there is touched.
    float reach = (camera->FarPlane() - camera->NearPlane()) / Vector3::Dot(ray.direction, forward);
    ColliderBox* nearest = nullptr;
    float nearestDistance = reach;
    for (ColliderBox* c : FindAll<ColliderBox>()) {
        if (!c->IsRunning() || (c->Trigger() && !S().reachTriggers)) continue;
        float distance = 0;
        // Starts from the far limit and shrinks with each hit; at equal distances the later
        // collider wins.
        if (c->Intersects(ray, distance) && distance <= nearestDistance) {
            nearest = c;
            nearestDistance = distance;
        }
    }
    if (nearest) point = ray.PointAt(nearestDistance);
    return nearest;
}

void Deliver(ColliderBox* collider, const char* hook, const ColliderTouch& touch, bool press) {
    ui::HandlerDispatch::Execute<IColliderTouchReceiver>(collider->Owner(), hook, [&](IColliderTouchReceiver& r) {
        if (press) r.OnColliderPressed(touch);
        else r.OnColliderReleased(touch);
    });
}

}  // namespace

ColliderBox* WorldTouches::ColliderAt(Vector2 screen) {
    Vector3 point;
    return Hit(screen, point);
}

bool WorldTouches::TouchesReachTriggers() { return S().reachTriggers; }
void WorldTouches::SetTouchesReachTriggers(bool value) { S().reachTriggers = value; }

void WorldTouches::Follow(const ui::PointerSample& sample) {
    if (sample.pressed) {
        Vector3 point;
        if (ColliderBox* hit = Hit(sample.position, point)) {
            // Stored before the receivers are called; a new press with the same id replaces the
            // old one.
            S().presses[sample.pointerId] = {hit, point};
            Deliver(hit, "OnColliderPressed", {sample.pointerId, sample.position, point, hit, hit->Owner()->Tag(), false},
                    true);
        }
    }
    // Not an else branch: one sample may carry both a press and its release.
    if (!sample.released && !sample.canceled) return;
    auto it = S().presses.find(sample.pointerId);
    if (it == S().presses.end()) return;
    Press press = it->second;
    // Erased before any early return or call, so a press is released at most once.
    S().presses.erase(it);
    ColliderBox* pressed = press.collider.Get();
    if (!pressed || !pressed->IsRunning()) return;
    Vector3 ignored;
    // Over means still the nearest: another collider now in front makes it false, and so does a
    // cancel.
    bool over = !sample.canceled && Hit(sample.position, ignored) == pressed;
    Deliver(pressed, "OnColliderReleased",
            {sample.pointerId, sample.position, press.worldPoint, pressed, pressed->Owner()->Tag(), over}, false);
}

void WorldTouches::Reset() { S() = State{}; }

}  // namespace engine
