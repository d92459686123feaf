/*
 * Runs calls that a designer wired in a document and converts their fixed arguments to and from
 * JSON. Invoke resolves the target, looks the method up by name in the type's table and its bases,
 * then picks between the fixed argument, the event's argument and no argument. Values travel as
 * std::any, which matches by exact type, so a fixed argument is offered in several types until one
 * fits. Failures end in the log, apart from a dead target, which is passed over quietly.
 */
#include "engine/ui/WiredCall.h"

#include "engine/core/Log.h"
#include "engine/object/TypeInfo.h"

namespace engine::ui {

WiredArgument WiredArgument::Of(bool v) {
    WiredArgument a;
    a.kind = Kind::Bool;
    a.boolValue = v;
    return a;
}
WiredArgument WiredArgument::Of(int v) {
    WiredArgument a;
    a.kind = Kind::Int;
    a.intValue = v;
    return a;
}
WiredArgument WiredArgument::Of(float v) {
    WiredArgument a;
    a.kind = Kind::Float;
    a.floatValue = v;
    return a;
}
WiredArgument WiredArgument::Of(std::string v) {
    WiredArgument a;
    a.kind = Kind::String;
    a.stringValue = std::move(v);
    return a;
}

// An any_cast does not convert numbers, so each type a method might take needs its own entry: a
// fixed 3 is offered as int 3, float 3, double 3 and long long 3, in that order.
std::vector<std::any> WiredArgument::Candidates() const {
    switch (kind) {
        case Kind::None: return {};
        case Kind::Bool: return {boolValue};
        case Kind::Int:
            return {intValue, static_cast<float>(intValue), static_cast<double>(intValue),
                    static_cast<long long>(intValue)};
        case Kind::Float: return {floatValue, static_cast<double>(floatValue)};
        case Kind::String: return {stringValue};
    }
    return {};
}

namespace {

// The method of that name whose arity fits, searching the class and then its bases.
const MethodInfo* FindMethod(const TypeInfo& type, const std::string& name, bool withArgument) {
    // Remembers the first method with the right name but the wrong arity. Returning it lets the
    // caller tell a misfit argument from a missing method, and lets an event with a value reach a
    // method that takes none.
    const MethodInfo* any = nullptr;
    for (const TypeInfo* t = &type; t; t = t->base)
        for (auto& m : t->methods) {
            if (m.name != name) continue;
            // The search starts at the most derived type, so an override there wins over a base
            // method of the same arity.
            if (withArgument ? static_cast<bool>(m.call1) : static_cast<bool>(m.call0)) return &m;
            if (!any) any = &m;
        }
    return any;
}

// A bad_any_cast counts as "wrong type, try the next one"; other exceptions pass through to the
// caller.
bool TryCall(const MethodInfo& m, Object& target, const std::any& value) {
    try {
        m.call1(target, value);
        return true;
    } catch (const std::bad_any_cast&) {
        return false;
    }
}

}  // namespace

void WiredCall::Invoke(const std::any* eventArgument) const {
    Object* t = target.Get();
    if (!t) return;
    bool fixed = argument.kind != WiredArgument::Kind::None;
    const MethodInfo* m = FindMethod(t->GetType(), method, fixed || eventArgument);
    if (!m) {
        Log::Warning("Designer event: " + t->ToString() + " has no method \"" + method + "\"", t);
        return;
    }
    if (fixed) {
        // The match may be a method without a parameter; a fixed argument is never dropped to make
        // it fit, so that case ends in the error below.
        if (m->call1)
            for (auto& candidate : argument.Candidates())
                if (TryCall(*m, *t, candidate)) return;
        Log::Error("Designer event: the argument does not fit " + t->ToString() + "." + method, t);
        return;
    }
    if (eventArgument && m->call1) {
        if (!TryCall(*m, *t, *eventArgument))
            Log::Error("Designer event: the event's argument does not fit " + t->ToString() + "." + method, t);
        return;
    }
    // Reached without a fixed argument, when the event carries no value or the method takes none.
    if (m->call0) {
        m->call0(*t);
        return;
    }
    Log::Error("Designer event: " + t->ToString() + "." + method + " needs an argument", t);
}

}  // namespace engine::ui

namespace engine {

nlohmann::json Serial<ui::WiredArgument>::Write(const ui::WiredArgument& v, SerialWriter&) {
    using K = ui::WiredArgument::Kind;
    switch (v.kind) {
        case K::None: return nullptr;
        case K::Bool: return v.boolValue;
        case K::Int: return v.intValue;
        case K::Float: return v.floatValue;
        case K::String: return v.stringValue;
    }
    return nullptr;
}

void Serial<ui::WiredArgument>::Read(ui::WiredArgument& v, const nlohmann::json& j, SerialReader&) {
    // Whole numbers must be tested before is_number, which accepts them too: 3 becomes an Int and
    // 3.5 a Float.
    if (j.is_null()) v = {};
    else if (j.is_boolean()) v = ui::WiredArgument::Of(j.get<bool>());
    else if (j.is_number_integer()) v = ui::WiredArgument::Of(j.get<int>());
    else if (j.is_number()) v = ui::WiredArgument::Of(j.get<float>());
    else if (j.is_string()) v = ui::WiredArgument::Of(j.get<std::string>());
    else throw SerialError("expected a boolean, a number or a text");
}

}  // namespace engine
