/*
 * Plays the effect as one coroutine: it places the icons, starts their tweens, waits out the burst
 * and the flight, then switches the icons off and calls back. The tweens are started and not
 * awaited, so the two waits alone decide when a phase ends. ShowEffect detaches the run, so an
 * error in it does not come back to the caller. The callback is kept in the component rather than
 * in the run, so whichever run ends first takes it.
 */
#include "foundation/ui/EffectCollectingSystem.h"

#include <string>
#include <utility>

#include "engine/core/EngineFailure.h"
#include "engine/core/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

using engine::AnchoredTransform;

RINGLET_DEFINE_TYPE(EffectCollectingSystem, "EffectCollectingSystem") {
    type.Field("_items", &EffectCollectingSystem::_items);
    type.Field("_pointSpawn", &EffectCollectingSystem::_pointSpawn);
    type.Field("_pointTarget", &EffectCollectingSystem::_pointTarget);
    type.Field("_timeExpand", &EffectCollectingSystem::_timeExpand);
    type.Field("_timeMove2Target", &EffectCollectingSystem::_timeMove2Target);
    type.Field("_radiusExpand", &EffectCollectingSystem::_radiusExpand);
    type.Field("_scaleExpand", &EffectCollectingSystem::_scaleExpand);
    type.Method("ShowEffect", static_cast<void (EffectCollectingSystem::*)()>(&EffectCollectingSystem::ShowEffect));
}

namespace {

// The phases wait whole milliseconds of game time, as the designers' durations are read.
engine::TaskWait WaitMilliseconds(float seconds) {
    // The cast drops any part of a millisecond: 0.0125 s waits 12 ms.
    int milliseconds = static_cast<int>(seconds * 1000);
    return engine::Tasks::Delay(milliseconds / 1000.0);
}

}  // namespace

void EffectCollectingSystem::ShowEffect() { Task_ShowEffect().Detach(); }

void EffectCollectingSystem::ShowEffect(Action callBack) {
    // Replaces a callback that an unfinished run has yet to call; the old one is then never
    // called.
    _callBack = std::move(callBack);
    ShowEffect();
}

// The index must be below the size of _items; only an unset reference is reported here.
AnchoredTransform& EffectCollectingSystem::Item(std::size_t index) const {
    if (AnchoredTransform* item = _items[index].Get()) return *item;
    throw engine::EngineFailure("EffectCollectingSystem: icon " + std::to_string(index) + " is not set");
}

AnchoredTransform& EffectCollectingSystem::Point(const engine::Ref<AnchoredTransform>& point, const char* name) {
    if (AnchoredTransform* p = point.Get()) return *p;
    throw engine::EngineFailure(std::string("EffectCollectingSystem: ") + name + " is not set");
}

engine::Task<> EffectCollectingSystem::Task_ShowEffect() {
    // Tells the run after each wait whether the component still exists; members must not be
    // touched before that check.
    engine::Ref<EffectCollectingSystem> self(this);
    AnchoredTransform& spawn = Point(_pointSpawn, "_pointSpawn");
    for (std::size_t i = 0; i < _items.size(); ++i) {
        AnchoredTransform& item = Item(i);
        item.Owner()->SetActive(true);
        item.SetAnchorOffset(spawn.AnchorOffset());
        item.SetLocalScale(engine::Vector3::One());
        engine::Vector2 spread = engine::Random::InsideUnitCircle() * _radiusExpand;
        engine::Tween::AnchoredPosition(&item, spawn.AnchorOffset() + spread, _timeExpand);
        engine::Tween::LocalScale(&item, _scaleExpand, _timeExpand);
    }
    co_await WaitMilliseconds(_timeExpand);
    if (!self) co_return;  // gone with its scene: nothing is left to move

    // Looked up only after the burst, so an unset target ends the run with the icons already
    // spread out.
    AnchoredTransform& target = Point(_pointTarget, "_pointTarget");
    for (std::size_t i = 0; i < _items.size(); ++i) {
        AnchoredTransform& item = Item(i);
        engine::Tween::Position(&item, target.Position(), _timeMove2Target);
        engine::Tween::LocalScale(&item, 1.0f, _timeMove2Target);
    }
    co_await WaitMilliseconds(_timeMove2Target);
    if (!self) co_return;

    // Done before the callback, since a callback that starts a new run switches the icons on again
    // and they must stay on. With overlapping runs, the first to end hides the icons of the other
    // as well.
    for (std::size_t i = 0; i < _items.size(); ++i) Item(i).Owner()->SetActive(false);
    // Taken before the call, so that a callback that starts the next run with its own
    // callback keeps that one.
    Action done = std::exchange(_callBack, nullptr);
    if (done) done();
}
