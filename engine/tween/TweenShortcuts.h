#pragma once
#include "engine/core/Vector.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

// Ready-made tweens of engine transforms, each bound to its transform (destroying it kills
// them silently; Tween::Kill(transform) reaches them). A null transform logs an error and
// answers an inactive handle. Widgets add their own next to their class, through the
// target-taking Tween::To (see Tween.h).
namespace engine::Tween {

TweenHandle LocalScale(Transform* transform, Vector3 end, float duration);
// The same scale on all three axes.
TweenHandle LocalScale(Transform* transform, float end, float duration);
// World position.
TweenHandle Position(Transform* transform, Vector3 end, float duration);
TweenHandle LocalPosition(Transform* transform, Vector3 end, float duration);

TweenHandle AnchoredPosition(AnchoredTransform* rect, Vector2 end, float duration);
// One axis alone: the other stays free for another tween or for layout.
TweenHandle AnchoredPositionX(AnchoredTransform* rect, float end, float duration);
TweenHandle AnchoredPositionY(AnchoredTransform* rect, float end, float duration);

// Shakes the local rotation (in degrees per axis) around where it stood, and ends there.
// A single number shakes the in-plane angle (z) alone.
TweenHandle ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true, ShakeJitter mode = ShakeJitter::Default);
TweenHandle ShakeRotation(Transform* transform, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true, ShakeJitter mode = ShakeJitter::Default);
// Shakes the local position around where it stood, and ends there. A single number shakes
// x and y.
TweenHandle ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true,
                      ShakeJitter mode = ShakeJitter::Default);
TweenHandle ShakePosition(Transform* transform, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true,
                      ShakeJitter mode = ShakeJitter::Default);
// Punches the local scale out by `punch` and lets it swing back to where it stood.
TweenHandle PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::Tween
