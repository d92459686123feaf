#include "foundation/pools/PoolHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/object/Documents.h"
#include "engine/object/Ref.h"
#include "foundation/pools/IPoolable.h"

namespace MyLib::Pools {
namespace {

struct TemplatePool {
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::GameObject> holder;
    std::vector<engine::Ref<engine::GameObject>> members;  // every copy it made
    std::vector<engine::Ref<engine::GameObject>> idle;
};

struct State {
    std::vector<TemplatePool> pools;
    State() {
        engine::StaticReset::Register([this] { pools.clear(); });
    }
};

State& S() {
    static State s;
    return s;
}

bool Holds(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const engine::Ref<engine::GameObject>& r) { return r.Get() == go; });
}

TemplatePool* Find(const engine::GameObject* prefab) {
    for (auto& p : S().pools)
        if (p.prefab.Get() == prefab) return &p;
    return nullptr;
}

TemplatePool* Owner(const engine::GameObject* instance) {
    for (auto& p : S().pools)
        if (Holds(p.members, instance)) return &p;
    return nullptr;
}

TemplatePool& Get(engine::GameObject* prefab) {
    if (TemplatePool* p = Find(prefab)) return *p;
    S().pools.push_back({prefab, nullptr, {}, {}});
    return S().pools.back();
}

engine::Transform* Holder(TemplatePool& pool, engine::Transform* parent) {
    if (!pool.holder) pool.holder = engine::GameObject::Create(pool.prefab->name() + " pool", parent).Get();
    return pool.holder->transform();
}

template <class F>
void ForEachPoolable(engine::GameObject* go, F f) {
    std::vector<IPoolable*> parts;
    for (auto* c : go->GetComponentsInChildren<engine::Component>(true))
        if (auto* p = dynamic_cast<IPoolable*>(c)) parts.push_back(p);
    for (auto* p : parts) f(*p);
}

engine::GameObject* MakeCopy(TemplatePool& pool, engine::Transform* parent) {
    engine::GameObject* copy = engine::Documents::Instantiate(*pool.prefab, parent);
    if (copy) pool.members.push_back(copy);
    return copy;
}

}  // namespace

void PoolHelper::Populate(engine::GameObject* prefab, engine::Transform* parent, int count) {
    if (!prefab) return;
    TemplatePool& pool = Get(prefab);
    engine::Transform* holder = Holder(pool, parent);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = MakeCopy(pool, holder);
        if (!copy) continue;
        copy->SetActive(false);
        pool.idle.push_back(copy);
    }
}

engine::GameObject* PoolHelper::Reuse(engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    TemplatePool& pool = Get(prefab);
    engine::GameObject* instance = nullptr;
    while (!instance && !pool.idle.empty()) {
        instance = pool.idle.back().Get();
        pool.idle.pop_back();
    }
    if (!instance) instance = MakeCopy(pool, Holder(pool, nullptr));
    if (!instance) return nullptr;
    ForEachPoolable(instance, [](IPoolable& p) { p.OnReuse(); });
    instance->SetActive(true);
    return instance;
}

engine::GameObject* PoolHelper::Reuse(engine::GameObject* prefab, engine::Transform* parent) {
    engine::GameObject* instance = Reuse(prefab);
    if (instance) instance->transform()->SetParent(parent, false);
    return instance;
}

engine::GameObject* PoolHelper::Reuse(engine::GameObject* prefab, engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject* instance = Reuse(prefab);
    if (instance) {
        instance->transform()->position(position);
        instance->transform()->rotation(rotation);
    }
    return instance;
}

engine::GameObject* PoolHelper::Reuse(engine::GameObject* prefab, engine::Transform* parent, engine::Vector3 position,
                                      engine::Quaternion rotation) {
    engine::GameObject* instance = Reuse(prefab, parent);
    if (instance) {
        instance->transform()->position(position);
        instance->transform()->rotation(rotation);
    }
    return instance;
}

void PoolHelper::Release(engine::GameObject* instance) {
    if (!instance) return;
    TemplatePool* pool = Owner(instance);
    if (!pool || !pool->prefab) {
        engine::Object::Destroy(instance);
        return;
    }
    if (Holds(pool->idle, instance)) return;
    ForEachPoolable(instance, [](IPoolable& p) { p.OnRelease(); });
    instance->SetActive(false);
    instance->transform()->SetParent(Holder(*pool, nullptr), false);
    instance->transform()->localRotation(pool->prefab->transform()->localRotation());
    instance->transform()->localScale(pool->prefab->transform()->localScale());
    pool->idle.push_back(instance);
}

void PoolHelper::Clear(engine::GameObject* prefab, bool destroyActive) {
    TemplatePool* pool = Find(prefab);
    if (!pool) return;
    for (auto& member : pool->members) {
        engine::GameObject* go = member.Get();
        if (go && (destroyActive || Holds(pool->idle, go))) engine::Object::Destroy(go);
    }
    if (destroyActive && pool->holder) engine::Object::Destroy(pool->holder.Get());
    auto& pools = S().pools;
    pools.erase(pools.begin() + (pool - pools.data()));
}

int PoolHelper::IdleCount(engine::GameObject* prefab) {
    TemplatePool* pool = Find(prefab);
    if (!pool) return 0;
    return static_cast<int>(std::count_if(pool->idle.begin(), pool->idle.end(), [](auto& r) { return r.Get() != nullptr; }));
}

bool PoolHelper::IsPooled(engine::GameObject* instance) { return Owner(instance) != nullptr; }

}  // namespace MyLib::Pools
