#pragma once
#include <string>

#include "engine/object/TypeBuilder.h"

#define RINGLET_CONCAT_(a, b) a##b
#define RINGLET_CONCAT(a, b) RINGLET_CONCAT_(a, b)

// What every declared class carries: its base as Super, its type answered through the virtual
// GetType, and the hook that fills its tables.
#define RINGLET_TYPE_MEMBERS_(Class, Base)                                      \
    using Super = Base;                                                         \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
    static void DeclareType([[maybe_unused]] ::engine::TypeBuilder<Class>& type)

// Declares a class to the engine: its full type name and its base. Put it first in the class
// body. It opens a public section and leaves it open, so begin what follows with its own access
// specifier. Define the tables in the .cpp with RINGLET_DEFINE_TYPE:
//   class PanelChat : public PanelBase {
//       RINGLET_TYPE(PanelChat, PanelBase)
//   private:
//       engine::Ref<engine::Button> _button;
//   };
#define RINGLET_TYPE(Class, Base)                   \
public:                                             \
    static const ::engine::TypeInfo& StaticType();  \
    RINGLET_TYPE_MEMBERS_(Class, Base);

// Defines the type of Class under FullName and registers it when the library loads; the body of
// Class::DeclareType follows the macro:
//   RINGLET_DEFINE_TYPE(PanelChat, "PanelChat") { type.Field("_button", &PanelChat::_button); }
#define RINGLET_DEFINE_TYPE(Class, FullName)                                                \
    const ::engine::TypeInfo& Class::StaticType() {                                         \
        static const ::engine::TypeInfo& info =                                             \
            ::engine::TypeBuilder<Class>::Build(FullName, &Class::Super::StaticType());     \
        return info;                                                                        \
    }                                                                                       \
    [[maybe_unused]] static const bool RINGLET_CONCAT(ringlet_registered_, __COUNTER__) =   \
        (Class::StaticType(), true);                                                        \
    void Class::DeclareType([[maybe_unused]] ::engine::TypeBuilder<Class>& type)

// RINGLET_TYPE for a class template, whose full name is built from its arguments when the type
// is first asked for: the definition stands in the class body, and the body of DeclareType
// follows the macro. Like RINGLET_TYPE it leaves a public section open.
//   template <class T>
//   class PoolSO : public engine::DataAsset {
//       RINGLET_TEMPLATE_TYPE(PoolSO<T>, engine::DataAsset, SingletonTypeName("PoolSO", typeid(T))) {}
//   public:
#define RINGLET_TEMPLATE_TYPE(Class, Base, FullNameExpr)                                      \
public:                                                                                       \
    static const ::engine::TypeInfo& StaticType() {                                           \
        static const ::std::string name = FullNameExpr;                                       \
        static const ::engine::TypeInfo& info =                                               \
            ::engine::TypeBuilder<Class>::Build(name.c_str(), &Super::StaticType());          \
        return info;                                                                          \
    }                                                                                         \
    RINGLET_TYPE_MEMBERS_(Class, Base)
