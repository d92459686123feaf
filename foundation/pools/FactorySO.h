#pragma once
#include "engine/object/DataAsset.h"
#include "foundation/core/SingletonRegistry.h"
#include "foundation/pools/IFactory.h"

// A factory asset: the designer picks what a pool makes by picking its factory.
template <class T>
class FactorySO : public engine::DataAsset, public IFactory<T> {
    RINGLET_TEMPLATE_TYPE(FactorySO<T>, engine::DataAsset, SingletonTypeName("FactorySO", typeid(T))) {}
};
