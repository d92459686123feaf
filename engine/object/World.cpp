/*
 * Creates the single world on first use and ends it on Reset, after which Get builds a fresh one.
 * It also holds the subtree walk that destruction uses.
 */
#include "engine/object/World.h"

#include "engine/object/CallHook.h"
#include "engine/object/DataAsset.h"

namespace engine {
namespace {

std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> w;
    return w;
}

}  // namespace

// Takes handle 1, the first value of _nextHandle; this scene is kept outside _scenes, so Reset has
// to walk it separately.
World::World() { _persistent = std::make_shared<Scene>(_nextHandle++, "Persistent", -1); }

World& World::Get() {
    auto& w = Instance();
    if (!w) w.reset(new World());
    return *w;
}

void World::Reset() {
    auto& w = Instance();
    if (!w) return;
    // Everything the old world held reads as destroyed; no hooks run.
    std::function<void(SceneObject*)> mark = [&](SceneObject* go) {
        for (auto& c : go->Components()) c->MarkDestroyed();
        go->MarkDestroyed();
        for (auto& c : go->GetTransform()->ChildObjects()) mark(c.get());
    };
    // Marking comes before the world is freed, because shared pointers held elsewhere can keep an
    // object in memory, and it must still read as destroyed.
    for (auto& s : w->_scenes)
        for (auto& r : s->_roots) mark(r.get());
    for (auto& r : w->_persistent->_roots) mark(r.get());
    for (auto& t : w->_templates) mark(t.get());
    for (auto& a : w->_assets) a->MarkDestroyed();
    w.reset();
}

void World::Guard(const Object* context, const char* hook, const std::function<void()>& fn) {
    CallHook(context, hook, fn);
}

void World::CollectSubtree(SceneObject* go, std::vector<SceneObject*>& objects) {
    objects.push_back(go);
    for (auto& c : go->GetTransform()->ChildObjects()) CollectSubtree(c.get(), objects);
}

}  // namespace engine
