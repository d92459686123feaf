/*
 * Fills a PoolHelper pool for each listed asset at creation and keeps a static map from pool type
 * to asset. A request goes from the type to the asset, to its template, and then to PoolHelper; a
 * return needs only the object.
 */
#include "foundation/pools/PoolInstaller.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace MyLib::Pools {

RINGLET_DEFINE_TYPE(PoolInstaller, "MyLib.Pools.PoolInstaller") { type.Field("_pools", &PoolInstaller::_pools); }

std::map<const engine::TypeInfo*, engine::Ref<PoolSO>>& PoolInstaller::PoolSODict() {
    static std::map<const engine::TypeInfo*, engine::Ref<PoolSO>> dict;
    // The initializer runs once, on the first call, so the reset is registered a single time.
    static const bool reset = [] {
        engine::StaticReset::Register([] { PoolSODict().clear(); });
        return true;
    }();
    (void)reset;
    return dict;
}

void PoolInstaller::OnCreate() {
    MyBehaviour::OnCreate();
    auto& dict = PoolSODict();
    // The map is shared by all installers, so the one created last replaces the entries of those
    // before it; the copies in PoolHelper stay.
    dict.clear();
    for (auto& container : _pools) {
        PoolSO* pool = container.PoolSO.Get();
        PoolObject* templateObject = pool ? pool->PoolObject.Get() : nullptr;
        if (!templateObject) {
            engine::Log::Warning("PoolInstaller: a pool without a template is left out", this);
            continue;
        }
        PoolHelper::Populate(templateObject->Owner(), GetTransform(), container._startCount);
        // When two assets have the same pool type, the later one in the list wins.
        dict[pool->PoolType()] = pool;
    }
}

engine::SceneObject* PoolInstaller::RequestObject(const engine::TypeInfo& poolType) {
    auto& dict = PoolSODict();
    auto it = dict.find(&poolType);
    PoolSO* pool = it == dict.end() ? nullptr : it->second.Get();
    PoolObject* templateObject = pool ? pool->PoolObject.Get() : nullptr;
    if (!templateObject) {
        engine::Log::Warning("PoolInstaller: no pool of " + poolType.fullName);
        return nullptr;
    }
    return PoolHelper::Reuse(templateObject->Owner());
}

void PoolInstaller::ReturnPool(engine::SceneObject* obj) {
    if (obj) PoolHelper::Release(obj);
}

}  // namespace MyLib::Pools
