#pragma once
#include "engine/object/TypeBuilder.h"

// Declares a class to the engine: its full type name and its base. Put it first in the class body;
// define the tables in the .cpp with RINGLET_DEFINE_TYPE.
#define RINGLET_TYPE(Class, Base)                                                   \
public:                                                                             \
    using Super = Base;                                                             \
    static const ::engine::TypeInfo& StaticType();                                  \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }     \
    static void DeclareType(::engine::TypeBuilder<Class>& type);                    \
                                                                                    \
private:

// Defines the type of Class under FullName; the body of Class::DeclareType follows the macro:
//   RINGLET_DEFINE_TYPE(PanelChat, "PanelChat") { type.Field("_button", &PanelChat::_button); }
#define RINGLET_DEFINE_TYPE(Class, FullName)                                                   \
    const ::engine::TypeInfo& Class::StaticType() {                                            \
        static const ::engine::TypeInfo& info =                                                \
            ::engine::TypeBuilder<Class>::Build(FullName, &Class::Super::StaticType());        \
        return info;                                                                           \
    }                                                                                          \
    [[maybe_unused]] static const bool ringlet_registered_##Class = (Class::StaticType(), true); \
    void Class::DeclareType([[maybe_unused]] ::engine::TypeBuilder<Class>& type)

// The same for a class template instance or a class inside a namespace where the token paste of
// RINGLET_DEFINE_TYPE cannot name it: Tag is any unique identifier.
#define RINGLET_DEFINE_TYPE_TAGGED(Class, Tag, FullName)                                       \
    const ::engine::TypeInfo& Class::StaticType() {                                            \
        static const ::engine::TypeInfo& info =                                                \
            ::engine::TypeBuilder<Class>::Build(FullName, &Class::Super::StaticType());        \
        return info;                                                                           \
    }                                                                                          \
    [[maybe_unused]] static const bool ringlet_registered_##Tag = (Class::StaticType(), true);  \
    void Class::DeclareType([[maybe_unused]] ::engine::TypeBuilder<Class>& type)
