#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AnimState.h"
#include "engine/media/AnimStateHook.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/Serial.h"

namespace engine {

enum class AnimParameterKind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimParameter {
    std::string name;
    AnimParameterKind type = AnimParameterKind::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    static void DeclareFields(RecordBuilder<AnimParameter>& r) {
        r.Field("name", &AnimParameter::name)
            .Field("type", &AnimParameter::type)
            .Field("defaultFloat", &AnimParameter::defaultFloat)
            .Field("defaultInt", &AnimParameter::defaultInt)
            .Field("defaultBool", &AnimParameter::defaultBool);
    }
};

// An animator without animation: a store of the parameters its controller declares, the
// state-machine behaviours of that controller, and the entry points through which the state
// machine would tell them of states and call animation events. Tests drive those entry points.
// Setting a parameter the controller does not declare, or with the wrong type, is a warning
// and changes nothing; triggers stay set until reset.
class Animator : public LifecycleComponent {
    RINGLET_TYPE(Animator, LifecycleComponent)
public:
    static int HashOfName(const std::string& name);

    // Set-up, as the controller declares its parameters.
    void AddParameter(const std::string& name, AnimParameterKind type);
    const std::vector<AnimParameter>& Parameters() const { return _parameters; }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    // For a trigger: whether it is set.
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    float Speed() const { return _speed; }
    void SetSpeed(float v) { _speed = v; }

    template <class T>
    T* AddStateHook() {
        auto b = DataAsset::Make<T>();
        T* raw = b.get();
        _behaviours.push_back(std::move(b));
        return raw;
    }
    template <class T>
    T* GetStateHook() const {
        for (auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetStateHooks() const {
        std::vector<T*> out;
        for (auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // What the state machine does; each tells every behaviour, in the order they were added.
    // A disabled animator runs no state machine, so these do nothing then.
    void EnterState(const std::string& stateName, int layerIndex = 0);
    void ExitState(const std::string& stateName, int layerIndex = 0);
    void EnterStateMachine(const std::string& path);
    void ExitStateMachine(const std::string& path);
    const AnimState& GetCurrentAnimatorStateInfo(int layerIndex) const;

    // An animation event: calls the method of that name (from the type's method table) on every
    // component of this object that has one, with the event's argument when it carries one.
    // Answers whether any component received it; with none, an error is logged.
    bool FireEvent(const std::string& functionName);
    bool FireEvent(const std::string& functionName, const std::any& argument);

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    const AnimParameter* Find(const std::string& name) const;
    Value* Slot(const std::string& name, AnimParameterKind type, const char* what);
    Value Read(const std::string& name, AnimParameterKind type, const char* what) const;
    bool Dispatch(const std::string& functionName, const std::any* argument);

    std::vector<AnimParameter> _parameters;
    float _speed = 1;
    std::map<std::string, Value> _values;
    std::vector<std::shared_ptr<AnimStateHook>> _behaviours;
    std::map<int, AnimState> _current;
};

}  // namespace engine
