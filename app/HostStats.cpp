/*
 * Sums scene objects by walking the trees of the loaded scenes and the persistent one, reads the
 * other counts from the engine, and formats them as one line.
 */
#include "app/HostStats.h"

#include "engine/core/EscapedExceptions.h"
#include "engine/loop/Scheduler.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"

namespace {

// Counts the object itself and everything below it: a root with two children, one of them with a
// child of its own, gives 4.
std::int64_t CountSubtree(const engine::SceneObject& go) {
    std::int64_t n = 1;
    for (const auto& child : go.GetTransform()->ChildObjects()) n += CountSubtree(*child);
    return n;
}

// A null scene counts as 0, so Now can pass the persistent scene without checking it.
std::int64_t CountScene(const engine::Scene* scene) {
    std::int64_t n = 0;
    if (scene)
        for (const engine::SceneObject* root : scene->Roots()) n += CountSubtree(*root);
    return n;
}

}  // namespace

HostStats HostStats::Now() {
    HostStats s;
    auto& world = engine::World::Get();
    for (const engine::Scene* scene : world.LoadedScenes()) s.objects += CountScene(scene);
    s.objects += CountScene(world.PersistentScene());
    s.routines = engine::Scheduler::Get().LiveRoutines();
    s.tasks = engine::Scheduler::Get().PendingTasks();
    s.tweens = engine::Tween::ActiveCount();
    s.exceptions = engine::EscapedExceptions::Count();
    return s;
}

std::string HostStats::Text() const {
    return "objects=" + std::to_string(objects) + " routines=" + std::to_string(routines) + " tasks=" +
           std::to_string(tasks) + " tweens=" + std::to_string(tweens) + " exceptions=" + std::to_string(exceptions);
}
