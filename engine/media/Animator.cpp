/*
 * Keeps an animator's named parameters, tells its behaviours about state changes, and passes
 * animation events to the components on its object. Parameter access goes through Slot, which
 * checks the declared kind and creates the stored value on first use. States are entered and left
 * by explicit calls, with one current state kept per layer. State changes and events do nothing
 * while the animator is not running, whereas parameters can be read and set at any time.
 */
#include "engine/media/Animator.h"

#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(Animator, "engine.Animator") {
    type.Field("parameters", &Animator::_parameters).Field("speed", &Animator::_speed);
}

namespace {
// A parameter's kind as the warnings about a misused parameter put it.
struct KindWords {
    static constexpr EnumName<AnimParameterKind> entries[] = {
        {AnimParameterKind::Float, "a float"}, {AnimParameterKind::Int, "an integer"},
        {AnimParameterKind::Bool, "a bool"}, {AnimParameterKind::Trigger, "a trigger"}};
    static constexpr const char* unknown = "a parameter";
};

const char* TypeName(AnimParameterKind t) { return NameOf<AnimParameterKind, KindWords>(t); }
}  // namespace

// 32-bit FNV-1a over the name's bytes, reinterpreted as a signed int, so negative hashes are
// normal: an empty name gives -2128831035. The bytes are read as unsigned char so that non-ASCII
// names hash the same whether or not plain char is signed.
int Animator::HashOfName(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::AddParameter(const std::string& name, AnimParameterKind type) {
    for (auto& p : _parameters) {
        if (p.name == name) {
            p.type = type;
            // Declaring a name again changes its kind in place and drops the stored value, so the
            // next access starts from the parameter's defaults. A float set to 2.5 and then
            // declared as an integer reads as defaultInt.
            _values.erase(name);
            return;
        }
    }
    AnimParameter p;
    p.name = name;
    p.type = type;
    _parameters.push_back(p);
}

const AnimParameter* Animator::Find(const std::string& name) const {
    for (auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Gives the live value of a parameter, or null after a warning when the name is undeclared or of
// another kind. `what` names the calling accessor: it goes into the warning and also decides
// whether a trigger may be read as a bool.
Animator::Value* Animator::Slot(const std::string& name, AnimParameterKind type, const char* what) {
    const auto* p = Find(name);
    // GetBool may read a trigger, but SetBool on one is refused, because both ask for the Bool
    // kind and only `what` tells them apart.
    bool boolRead = type == AnimParameterKind::Bool && p && p->type == AnimParameterKind::Trigger &&
                    std::string(what) == "GetBool";
    if (!p || (p->type != type && !boolRead)) {
        Log::Warning(std::string(what) + " on " + ToString() + ": " +
                         (p ? "parameter \"" + name + "\" is not " + TypeName(type)
                            : "there is no parameter \"" + name + "\""),
                     this);
        return nullptr;
    }
    auto it = _values.find(name);
    // The first access, even a read, copies the declared defaults; later ones share that entry.
    if (it == _values.end()) it = _values.emplace(name, Value{p->defaultFloat, p->defaultInt, p->defaultBool}).first;
    return &it->second;
}

Animator::Value Animator::Read(const std::string& name, AnimParameterKind type, const char* what) const {
    // The cast is needed because a read may have to insert the default entry. A refused read
    // yields a default Value, so getters always return something.
    Value* v = const_cast<Animator*>(this)->Slot(name, type, what);
    return v ? *v : Value{};
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* v = Slot(name, AnimParameterKind::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    return Read(name, AnimParameterKind::Float, "GetFloat").f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* v = Slot(name, AnimParameterKind::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    return Read(name, AnimParameterKind::Int, "GetInteger").i;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* v = Slot(name, AnimParameterKind::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    return Read(name, AnimParameterKind::Bool, "GetBool").b;
}
void Animator::SetTrigger(const std::string& name) {
    // A trigger is stored in the same bool that GetBool reads, and it stays set until ResetTrigger
    // clears it.
    if (auto* v = Slot(name, AnimParameterKind::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* v = Slot(name, AnimParameterKind::Trigger, "ResetTrigger")) v->b = false;
}

void Animator::EnterState(const std::string& stateName, int layerIndex) {
    if (!IsRunning()) return;
    AnimState info;
    info.name = stateName;
    info.shortNameHash = HashOfName(stateName);
    info.fullPathHash = HashOfName("Base Layer." + stateName);
    info.speed = _speed;
    // Stored before the behaviours are told, so one that asks for the layer's current state
    // already sees the new one. They are handed the local copy, which a nested state change cannot
    // alter.
    _current[layerIndex] = info;
    auto list = _behaviours;  // a behaviour may add others while told
    for (auto& b : list)
        World::Guard(this, "OnStateEnter", [&] { b->OnStateEnter(this, info, layerIndex); });
}

void Animator::ExitState(const std::string& stateName, int layerIndex) {
    if (!IsRunning()) return;
    AnimState info;
    auto it = _current.find(layerIndex);
    // Leaving the current state reports what was recorded on entry, including the speed at that
    // time. Any other name is still reported, but with a freshly built state whose speed stays at
    // 1.
    if (it != _current.end() && it->second.name == stateName) info = it->second;
    else {
        info.name = stateName;
        info.shortNameHash = HashOfName(stateName);
        info.fullPathHash = HashOfName("Base Layer." + stateName);
    }
    auto list = _behaviours;
    for (auto& b : list)
        World::Guard(this, "OnStateExit", [&] { b->OnStateExit(this, info, layerIndex); });
    if (it != _current.end() && it->second.name == stateName) _current.erase(it);
}

void Animator::EnterStateMachine(const std::string& path) {
    if (!IsRunning()) return;
    int hash = HashOfName(path);
    // Copied for the same reason as in EnterState: a behaviour may change the list while it is
    // being told.
    auto list = _behaviours;
    for (auto& b : list) World::Guard(this, "OnStateMachineEnter", [&] { b->OnStateMachineEnter(this, hash); });
}

void Animator::ExitStateMachine(const std::string& path) {
    if (!IsRunning()) return;
    int hash = HashOfName(path);
    auto list = _behaviours;
    for (auto& b : list) World::Guard(this, "OnStateMachineExit", [&] { b->OnStateMachineExit(this, hash); });
}

const AnimState& Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    // Returned for a layer with no current state, so callers get a valid reference with an empty
    // name.
    static const AnimState none;
    auto it = _current.find(layerIndex);
    return it == _current.end() ? none : it->second;
}

// The null pointer means the event carries no argument, which differs from passing an empty
// std::any.
bool Animator::FireEvent(const std::string& functionName) { return Dispatch(functionName, nullptr); }

bool Animator::FireEvent(const std::string& functionName, const std::any& argument) {
    return Dispatch(functionName, &argument);
}

// Offers the event to each live component on the object whose type has a method of that name, so
// several may receive it. Returns false, with an error logged, if none did.
bool Animator::Dispatch(const std::string& functionName, const std::any* argument) {
    if (!IsRunning() || !Owner()) return false;
    bool received = false;
    auto components = Owner()->Components();  // a receiver may add or remove components
    for (auto& c : components) {
        // An earlier receiver may have destroyed this component, which the copied list still
        // holds.
        if (!c->IsAlive()) continue;
        const MethodInfo* m = c->GetType().FindMethod(functionName);
        if (!m) continue;
        Component* target = c.get();
        // With an argument, the one-argument form is preferred; a method that has only the form
        // without arguments is still called and the argument is dropped.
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
            // Counts as received so that the "has no receiver" error does not follow the one just
            // logged.
            received = true;
        }
    }
    if (!received)
        Log::Error("Animation event \"" + functionName + "\" on " + ToString() + " has no receiver", this);
    return received;
}

}  // namespace engine
