/*
 * Turns a class's own declaration into the table the engine reads at run time. Build makes one
 * TypeInfo per T, links it to its base, lets T::DeclareType append entries through chained calls,
 * then registers it. Each entry hides a typed member pointer behind a function taking a plain
 * Object, so callers need not know T.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "engine/object/Serial.h"
#include "engine/object/TypeInfo.h"

namespace engine {

// Fills a class's TypeInfo: fields that documents set, methods callable by name, events
// reachable by name, and the execution priority.
template <class T>
class TypeBuilder {
public:
    static const TypeInfo& Build(const char* fullName, const TypeInfo* base) {
        // Type tables live for the whole process.
        static TypeInfo* info = new TypeInfo();
        info->fullName = fullName;
        info->base = base;
        // Abstract classes and those without an accessible default constructor keep an empty
        // create, so test it before calling.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->create = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
        TypeBuilder b(*info);
        T::DeclareType(b);
        TypeRegistry::Register(*info);
        return *info;
    }

    // A field of the class or of one of its bases.
    template <class M, class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Field(const char* name, M B::*member) {
        // The casts are unchecked: the object passed in must really be a T. A member of a base B
        // works too, since every T contains a B.
        _info.fields.push_back(
            {name,
             [member](const Object& o, SerialWriter& w) {
                 return Serial<M>::Write(static_cast<const T&>(o).*member, w);
             },
             [member](Object& o, const nlohmann::json& j, SerialReader& r) {
                 Serial<M>::Read(static_cast<T&>(o).*member, j, r);
             },
             [member](const Object& from, Object& to, const CloneMap& m) {
                 Serial<M>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, m);
             }});
        return *this;
    }

    TypeBuilder& Method(const char* name, void (T::*method)()) {
        // Only call0 is filled here, and only call1 in the overload below; a caller must test
        // which one is set.
        _info.methods.push_back({name, [method](Object& o) { (static_cast<T&>(o).*method)(); }, nullptr});
        return *this;
    }

    template <class A>
    TypeBuilder& Method(const char* name, void (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        // any_cast wants the exact type without const or reference: a method taking const
        // std::string& needs an any holding std::string, and one holding const char* throws
        // std::bad_any_cast.
        _info.methods.push_back(
            {name, nullptr, [method](Object& o, const std::any& a) {
                 (static_cast<T&>(o).*method)(std::any_cast<Arg>(a));
             }});
        return *this;
    }

    template <class E>
    TypeBuilder& EventField(const char* name, E T::*member) {
        _info.events.push_back({name, typeid(E), [member](Object& o) -> void* {
                                    return &(static_cast<T&>(o).*member);
                                }});
        return *this;
    }

    TypeBuilder& Priority(int executionOrder) {
        _info.executionOrder = executionOrder;
        // The separate flag lets a class set 0 and still override a base's priority.
        _info.hasExecutionOrder = true;
        return *this;
    }

private:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}
    TypeInfo& _info;
};

}  // namespace engine
