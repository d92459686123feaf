#include "engine/media/Animator.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(Animator, "engine.Animator") {
    type.Field("m_Parameters", &Animator::_parameters).Field("m_Speed", &Animator::_speed);
}

namespace {
const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float: return "a float";
        case AnimatorControllerParameterType::Int: return "an integer";
        case AnimatorControllerParameterType::Bool: return "a bool";
        case AnimatorControllerParameterType::Trigger: return "a trigger";
    }
    return "a parameter";
}
}  // namespace

int Animator::StringToHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    for (auto& p : _parameters) {
        if (p.name == name) {
            p.type = type;
            _values.erase(name);
            return;
        }
    }
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    _parameters.push_back(p);
}

const AnimatorControllerParameter* Animator::Find(const std::string& name) const {
    for (auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

Animator::Value* Animator::Slot(const std::string& name, AnimatorControllerParameterType type, const char* what) {
    const auto* p = Find(name);
    bool boolRead = type == AnimatorControllerParameterType::Bool && p && p->type == AnimatorControllerParameterType::Trigger &&
                    std::string(what) == "GetBool";
    if (!p || (p->type != type && !boolRead)) {
        Log::Warning(std::string(what) + " on " + ToString() + ": " +
                         (p ? "parameter \"" + name + "\" is not " + TypeName(type)
                            : "there is no parameter \"" + name + "\""),
                     this);
        return nullptr;
    }
    auto it = _values.find(name);
    if (it == _values.end()) it = _values.emplace(name, Value{p->defaultFloat, p->defaultInt, p->defaultBool}).first;
    return &it->second;
}

Animator::Value Animator::Read(const std::string& name, AnimatorControllerParameterType type, const char* what) const {
    Value* v = const_cast<Animator*>(this)->Slot(name, type, what);
    return v ? *v : Value{};
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* v = Slot(name, AnimatorControllerParameterType::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    return Read(name, AnimatorControllerParameterType::Float, "GetFloat").f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* v = Slot(name, AnimatorControllerParameterType::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    return Read(name, AnimatorControllerParameterType::Int, "GetInteger").i;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* v = Slot(name, AnimatorControllerParameterType::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    return Read(name, AnimatorControllerParameterType::Bool, "GetBool").b;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* v = Slot(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* v = Slot(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) v->b = false;
}

void Animator::EnterState(const std::string& stateName, int layerIndex) {
    if (!isActiveAndEnabled()) return;
    AnimatorStateInfo info;
    info.name = stateName;
    info.shortNameHash = StringToHash(stateName);
    info.fullPathHash = StringToHash("Base Layer." + stateName);
    info.speed = _speed;
    _current[layerIndex] = info;
    auto list = _behaviours;  // a behaviour may add others while told
    for (auto& b : list)
        World::Guard(this, "OnStateEnter", [&] { b->OnStateEnter(this, info, layerIndex); });
}

void Animator::ExitState(const std::string& stateName, int layerIndex) {
    if (!isActiveAndEnabled()) return;
    AnimatorStateInfo info;
    auto it = _current.find(layerIndex);
    if (it != _current.end() && it->second.name == stateName) info = it->second;
    else {
        info.name = stateName;
        info.shortNameHash = StringToHash(stateName);
        info.fullPathHash = StringToHash("Base Layer." + stateName);
    }
    auto list = _behaviours;
    for (auto& b : list)
        World::Guard(this, "OnStateExit", [&] { b->OnStateExit(this, info, layerIndex); });
    if (it != _current.end() && it->second.name == stateName) _current.erase(it);
}

void Animator::EnterStateMachine(const std::string& path) {
    if (!isActiveAndEnabled()) return;
    int hash = StringToHash(path);
    auto list = _behaviours;
    for (auto& b : list) World::Guard(this, "OnStateMachineEnter", [&] { b->OnStateMachineEnter(this, hash); });
}

void Animator::ExitStateMachine(const std::string& path) {
    if (!isActiveAndEnabled()) return;
    int hash = StringToHash(path);
    auto list = _behaviours;
    for (auto& b : list) World::Guard(this, "OnStateMachineExit", [&] { b->OnStateMachineExit(this, hash); });
}

const AnimatorStateInfo& Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    static const AnimatorStateInfo none;
    auto it = _current.find(layerIndex);
    return it == _current.end() ? none : it->second;
}

bool Animator::FireEvent(const std::string& functionName) { return Dispatch(functionName, nullptr); }

bool Animator::FireEvent(const std::string& functionName, const std::any& argument) {
    return Dispatch(functionName, &argument);
}

bool Animator::Dispatch(const std::string& functionName, const std::any* argument) {
    if (!isActiveAndEnabled() || !gameObject()) return false;
    bool received = false;
    auto components = gameObject()->components();  // a receiver may add or remove components
    for (auto& c : components) {
        if (!c->IsAlive()) continue;
        const MethodInfo* m = c->GetType().FindMethod(functionName);
        if (!m) continue;
        Component* target = c.get();
        if (argument && m->call1) {
            received = true;
            World::Guard(target, functionName.c_str(), [&] { m->call1(*target, *argument); });
        } else if (m->call0) {
            received = true;
            World::Guard(target, functionName.c_str(), [&] { m->call0(*target); });
        } else if (m->call1) {
            // A method that wants an argument, from an event that carries none: it gets the
            // default of nothing, which its conversion rejects, so say so instead.
            Log::Error("Animation event \"" + functionName + "\" on " + ToString() + " carries no argument for " +
                           target->ToString(),
                       this);
            received = true;
        }
    }
    if (!received)
        Log::Error("Animation event \"" + functionName + "\" on " + ToString() + " has no receiver", this);
    return received;
}

}  // namespace engine
