#pragma once
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine::ui {

// Delivers one kind of event to the handlers of an object.
class ExecuteEvents {
public:
    // The enabled components of `go` that implement H.
    template <class H>
    static std::vector<H*> Handlers(GameObject* go) {
        std::vector<H*> out;
        if (!go || !go->IsAlive() || !go->activeInHierarchy()) return out;
        for (auto& c : go->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->IsAlive() || !b->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
        }
        return out;
    }

    template <class H>
    static bool CanHandle(GameObject* go) {
        return !Handlers<H>(go).empty();
    }

    // Calls every handler of H on `go`; a handler that throws is logged and the others still run.
    // The components are held while this runs, so a handler that destroys another is safe.
    template <class H>
    static bool Execute(GameObject* go, const char* what, const std::function<void(H&)>& fn) {
        if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
        auto components = go->components();
        bool any = false;
        for (auto& c : components) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            auto* h = dynamic_cast<H*>(c.get());
            if (!b || !h || !b->IsAlive() || !b->isActiveAndEnabled()) continue;
            any = true;
            World::Guard(b, what, [&] { fn(*h); });
        }
        return any;
    }

    // The first object from `go` upwards that has a handler of H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }

    // Executes on the first object from `go` upwards that handles H; answers that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, const char* what, const std::function<void(H&)>& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, what, fn);
        return target;
    }
};

}  // namespace engine::ui
