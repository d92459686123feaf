/*
 * Builds ready-made tweens from a getter and a setter that capture a raw transform pointer. The
 * same pointer is passed as the tween's target, which ties the tween's life to the transform and
 * keeps the lambdas from being called after it is destroyed. A null transform is turned away
 * before any lambda is made, and the caller gets a default, inactive handle. The overloads taking
 * a single number build a vector and forward to the vector form, which does that check.
 */
#include "engine/tween/TweenShortcuts.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"

namespace engine::Tween {
namespace {

// Takes the base Object so that both kinds of transform can be passed; `what` completes the
// message, as in "Cannot tween the local scale of a missing object".
bool Present(const Object* target, const char* what) {
    if (target) return true;
    Log::Error(std::string("Cannot tween the ") + what + " of a missing object");
    return false;
}

}  // namespace

TweenHandle LocalScale(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "local scale")) return {};
    return To(t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

TweenHandle LocalScale(Transform* t, float end, float duration) { return LocalScale(t, Vector3(end, end, end), duration); }

// Getter and setter both use world space, so every step writes a world point again even if a
// parent has moved in between.
TweenHandle Position(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "position")) return {};
    return To(t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

TweenHandle LocalPosition(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "local position")) return {};
    return To(t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration);
}

TweenHandle AnchoredPosition(AnchoredTransform* r, Vector2 end, float duration) {
    if (!Present(r, "anchored position")) return {};
    return To(r, [r] { return r->AnchorOffset(); }, [r](Vector2 v) { r->SetAnchorOffset(v); }, end, duration);
}

TweenHandle AnchoredPositionX(AnchoredTransform* r, float end, float duration) {
    if (!Present(r, "anchored position")) return {};
    // The setter reads y afresh at each step instead of keeping the value from the start. If
    // something else moves y from 0 to 7 meanwhile, the next step writes {x, 7} and leaves that
    // change intact.
    return To(
        r, [r] { return r->AnchorOffset().x; },
        [r](float x) { r->SetAnchorOffset({x, r->AnchorOffset().y}); }, end, duration);
}

TweenHandle AnchoredPositionY(AnchoredTransform* r, float end, float duration) {
    if (!Present(r, "anchored position")) return {};
    // Reads x afresh for the same reason, so an x tween and a y tween can run on one transform
    // without undoing each other.
    return To(
        r, [r] { return r->AnchorOffset().y; },
        [r](float y) { r->SetAnchorOffset({r->AnchorOffset().x, y}); }, end, duration);
}

TweenHandle ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                      ShakeJitter mode) {
    if (!Present(t, "rotation")) return {};
    // The shake runs in angle offsets composed onto the rotation it started from, so it never
    // goes through Euler angles of the whole rotation and ends exactly where it began.
    auto start = std::make_shared<Quaternion>();
    // The getter stores the starting rotation and the setter reads it, so both must share one
    // quaternion; separate copies would leave the setter with a default one. This also means that
    // the getter has to run before the first setter call.
    return Shake(
        t,
        [t, start] {
            *start = t->LocalRotation();
            // The shake therefore swings around a zero offset, and a final offset of zero gives
            // back the stored rotation.
            return Vector3();
        },
        [t, start](Vector3 offset) { t->SetLocalRotation(*start * Quaternion::Euler(offset)); }, duration, strength,
        vibrato, randomness, false, fadeOut, mode);
}

TweenHandle ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                      ShakeJitter mode) {
    return ShakeRotation(t, duration, Vector3(0, 0, strength), vibrato, randomness, fadeOut, mode);
}

TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut, ShakeJitter mode) {
    if (!Present(t, "local position")) return {};
    // Positions add directly, so the shake can work on the position itself and needs no stored
    // start as the rotation does.
    return Shake(
        t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, duration, strength, vibrato,
        randomness, snapping, fadeOut, mode);
}

TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut, ShakeJitter mode) {
    return ShakePosition(t, duration, Vector3(strength, strength, 0), vibrato, randomness, snapping, fadeOut, mode);
}

TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Present(t, "local scale")) return {};
    // `punch` is an offset from the starting scale, not an end value: 0.2 on a scale of 1 swings
    // towards 1.2, and an axis given 0 stays put.
    return Punch(
        t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, vibrato,
        elasticity);
}

}  // namespace engine::Tween
