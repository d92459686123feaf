#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Serial.h"

namespace engine::ui {

// The fixed argument a designer gives a wired call, if any. In documents it is a plain value:
// true/false, a whole number, a number with a fraction, or a text.
struct WiredArgument {
    enum class Kind { None, Bool, Int, Float, String };
    Kind kind = Kind::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    static WiredArgument Of(bool v);
    static WiredArgument Of(int v);
    static WiredArgument Of(float v);
    static WiredArgument Of(std::string v);
    static WiredArgument Of(const char* v) { return Of(std::string(v)); }

    // The values to offer the target method, most exact first: a whole number also fits a
    // method that takes a float or a double.
    std::vector<std::any> Candidates() const;
};

// A call wired in a document: the target object, the name of a method in its type's method
// table and an optional fixed argument.
struct WiredCall {
    Ref<Object> target;
    std::string method;
    WiredArgument argument;

    static void DeclareFields(RecordBuilder<WiredCall>& b) {
        b.Field("target", &WiredCall::target);
        b.Field("methodName", &WiredCall::method);
        b.Field("argument", &WiredCall::argument);
    }

    // Calls it: with the fixed argument when it has one, else with the event's own argument
    // when the event carries one and the method takes one, else without. Problems (a method
    // that is not in the table, an argument of the wrong type) are logged and skipped; a
    // target that died is skipped silently.
    void Invoke(const std::any* eventArgument) const;
};

}  // namespace engine::ui

namespace engine {
template <>
struct Serial<ui::WiredArgument> {
    static nlohmann::json Write(const ui::WiredArgument& v, SerialWriter&);
    static void Read(ui::WiredArgument& v, const nlohmann::json& j, SerialReader&);
    static void Copy(const ui::WiredArgument& from, ui::WiredArgument& to, const CloneMap&) { to = from; }
};
}  // namespace engine
