#pragma once
#include <functional>
#include <vector>

#include "engine/object/LifecycleComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace engine::ui {

// Delivers one kind of event to the handlers of an object.
class HandlerDispatch {
public:
    // The enabled components of `go` that implement H.
    template <class H>
    static std::vector<H*> Handlers(SceneObject* go) {
        std::vector<H*> out;
        if (!go || !go->IsAlive() || !go->IsActiveInTree()) return out;
        for (auto& c : go->Components()) {
            auto* b = dynamic_cast<LifecycleComponent*>(c.get());
            if (!b || !b->IsAlive() || !b->IsRunning()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
        }
        return out;
    }

    template <class H>
    static bool CanHandle(SceneObject* go) {
        return !Handlers<H>(go).empty();
    }

    // Calls every handler of H on `go`; a handler that throws is logged and the others still run.
    // The components are held while this runs, so a handler that destroys another is safe.
    template <class H>
    static bool Execute(SceneObject* go, const char* what, const std::function<void(H&)>& fn) {
        if (!go || !go->IsAlive() || !go->IsActiveInTree()) return false;
        auto components = go->Components();
        bool any = false;
        for (auto& c : components) {
            auto* b = dynamic_cast<LifecycleComponent*>(c.get());
            auto* h = dynamic_cast<H*>(c.get());
            if (!b || !h || !b->IsAlive() || !b->IsRunning()) continue;
            any = true;
            World::Guard(b, what, [&] { fn(*h); });
        }
        return any;
    }

    // The first object from `go` upwards that has a handler of H.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* go) {
        for (SceneObject* g = go; g; g = g->GetTransform()->Parent() ? g->GetTransform()->Parent()->Owner() : nullptr)
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }

    // Executes on the first object from `go` upwards that handles H; answers that object.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* go, const char* what, const std::function<void(H&)>& fn) {
        SceneObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, what, fn);
        return target;
    }
};

}  // namespace engine::ui
