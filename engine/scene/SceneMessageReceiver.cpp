#include "engine/scene/SceneMessageReceiver.h"

#include <any>
#include <vector>

#include "engine/core/InputEcho.h"
#include "engine/core/Log.h"
#include "engine/device/MessageChannel.h"
#include "engine/loop/Engine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/World.h"

namespace engine {
namespace {

// The method of that name that takes an argument, searching the class and then its bases.
const MethodInfo* FindTextMethod(const TypeInfo& type, const std::string& name) {
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == name && m.call1) return &m;
    return nullptr;
}

// The channel's slot is put back only by the channel's own reset, so each boot installs the
// receiver again; registered at load time, before any start-up hook can run.
[[maybe_unused]] const bool kBootHook = (Engine::AddStartupHook(&SceneMessageReceiver::Install), true);

}  // namespace

void SceneMessageReceiver::Install() { MessageChannel::SetReceiver(&SceneMessageReceiver::Deliver); }

bool SceneMessageReceiver::Deliver(const std::string& object, const std::string& method, const std::string& payload) {
    SceneObject* target = SceneObject::Find(object);
    if (!target) return false;
    // A method may destroy its own or another component of the object: each is looked at as it
    // stands when its turn comes.
    std::vector<Ref<Component>> components(target->Components().begin(), target->Components().end());
    const std::any text = payload;
    bool delivered = false;
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        const MethodInfo* m = FindTextMethod(c->GetType(), method);
        if (!m) continue;
        delivered = true;
        World::Guard(c, method.c_str(), [&] {
            try {
                m->call1(*c, text);
            } catch (const std::bad_any_cast&) {
                Log::Warning("MessageChannel: " + c->ToString() + "." + InputEcho::Of(method) + " does not take a text", c);
            }
        });
    }
    if (!delivered)
        Log::Warning("MessageChannel: the object \"" + InputEcho::Of(object) + "\" has no method " + InputEcho::Of(method) +
                         " that takes a text",
                     target);
    return true;
}

}  // namespace engine
