#pragma once
#include <functional>
#include <vector>

#include "engine/loop/Task.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Script.h"

// The coin-collect effect: a set of icons bursts out around a spawn point, then flies to a
// target and vanishes, and whoever asked is called back.
class EffectCollectingSystem : public engine::Script {
    RINGLET_TYPE(EffectCollectingSystem, engine::Script)
public:
    using Action = std::function<void()>;

    // Start a run without waiting for it.
    void ShowEffect();
    // The same, calling `callBack` when the next run ends (runs share the one callback).
    void ShowEffect(Action callBack);
    // The run itself. A part not set in the scene ends it with an error; the icons stay where
    // the run left them.
    engine::Task<> Task_ShowEffect();

private:
    engine::AnchoredTransform& Item(std::size_t index) const;
    static engine::AnchoredTransform& Point(const engine::Ref<engine::AnchoredTransform>& point, const char* name);

    std::vector<engine::Ref<engine::AnchoredTransform>> _items;
    engine::Ref<engine::AnchoredTransform> _pointSpawn;
    engine::Ref<engine::AnchoredTransform> _pointTarget;
    float _timeExpand = 0;
    float _timeMove2Target = 0;
    float _radiusExpand = 0;
    float _scaleExpand = 1;
    Action _callBack;
};
