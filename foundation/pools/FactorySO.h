#pragma once
#include <string>

#include "engine/object/DataAsset.h"
#include "foundation/core/SingletonRegistry.h"
#include "foundation/pools/IFactory.h"

// A factory asset: the designer picks what a pool makes by picking its factory.
template <class T>
class FactorySO : public engine::DataAsset, public IFactory<T> {
public:
    using Super = engine::DataAsset;
    static const engine::TypeInfo& StaticType() {
        static const std::string name = SingletonTypeName("FactorySO", typeid(T));
        static const engine::TypeInfo& info = engine::TypeBuilder<FactorySO<T>>::Build(name.c_str(), &Super::StaticType());
        return info;
    }
    const engine::TypeInfo& GetType() const override { return StaticType(); }
    static void DeclareType(engine::TypeBuilder<FactorySO<T>>&) {}
};
