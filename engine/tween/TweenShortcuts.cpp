#include "engine/tween/TweenShortcuts.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"

namespace engine::Tween {
namespace {

bool Present(const Object* target, const char* what) {
    if (target) return true;
    Log::Error(std::string("Cannot tween the ") + what + " of a missing object");
    return false;
}

}  // namespace

Tweener LocalScale(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "local scale")) return {};
    return To(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); }, end, duration);
}

Tweener LocalScale(Transform* t, float end, float duration) { return LocalScale(t, Vector3(end, end, end), duration); }

Tweener Position(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "position")) return {};
    return To(t, [t] { return t->position(); }, [t](Vector3 v) { t->position(v); }, end, duration);
}

Tweener LocalPosition(Transform* t, Vector3 end, float duration) {
    if (!Present(t, "local position")) return {};
    return To(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->localPosition(v); }, end, duration);
}

Tweener AnchoredPosition(RectTransform* r, Vector2 end, float duration) {
    if (!Present(r, "anchored position")) return {};
    return To(r, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->anchoredPosition(v); }, end, duration);
}

Tweener AnchoredPositionX(RectTransform* r, float end, float duration) {
    if (!Present(r, "anchored position")) return {};
    return To(
        r, [r] { return r->anchoredPosition().x; },
        [r](float x) { r->anchoredPosition({x, r->anchoredPosition().y}); }, end, duration);
}

Tweener AnchoredPositionY(RectTransform* r, float end, float duration) {
    if (!Present(r, "anchored position")) return {};
    return To(
        r, [r] { return r->anchoredPosition().y; },
        [r](float y) { r->anchoredPosition({r->anchoredPosition().x, y}); }, end, duration);
}

Tweener ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                      ShakeRandomness mode) {
    if (!Present(t, "rotation")) return {};
    // The shake runs in angle offsets composed onto the rotation it started from, so it never
    // goes through Euler angles of the whole rotation and ends exactly where it began.
    auto start = std::make_shared<Quaternion>();
    return Shake(
        t,
        [t, start] {
            *start = t->localRotation();
            return Vector3();
        },
        [t, start](Vector3 offset) { t->localRotation(*start * Quaternion::Euler(offset)); }, duration, strength,
        vibrato, randomness, false, fadeOut, mode);
}

Tweener ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                      ShakeRandomness mode) {
    return ShakeRotation(t, duration, Vector3(0, 0, strength), vibrato, randomness, fadeOut, mode);
}

Tweener ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut, ShakeRandomness mode) {
    if (!Present(t, "local position")) return {};
    return Shake(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->localPosition(v); }, duration, strength, vibrato,
        randomness, snapping, fadeOut, mode);
}

Tweener ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut, ShakeRandomness mode) {
    return ShakePosition(t, duration, Vector3(strength, strength, 0), vibrato, randomness, snapping, fadeOut, mode);
}

Tweener PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Present(t, "local scale")) return {};
    return Punch(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); }, punch, duration, vibrato,
        elasticity);
}

}  // namespace engine::Tween
