/*
 * Lends out copies of template objects and takes them back, with one pool record per template in a
 * static list. Reuse takes an idle copy or makes one, tells its IPoolable parts and activates it;
 * Release finds the owning pool by searching the copies each pool has made, then reverses those
 * steps. The records hold Refs, so an object destroyed elsewhere reads as none and is passed over.
 * Pointers and references to a TemplatePool point into the vector and hold only until a pool is
 * added or erased.
 */
#include "foundation/pools/PoolHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/object/Documents.h"
#include "engine/object/Ref.h"
#include "foundation/pools/IPoolable.h"

namespace MyLib::Pools {
namespace {

// A copy is in both lists while it waits and in members alone while it is lent out.
struct TemplatePool {
    engine::Ref<engine::SceneObject> templateObject;
    engine::Ref<engine::SceneObject> holder;
    std::vector<engine::Ref<engine::SceneObject>> members;  // every copy it made
    std::vector<engine::Ref<engine::SceneObject>> idle;
};

struct State {
    std::vector<TemplatePool> pools;
    State() {
        // The reset drops only the records; it makes no Destroy call on the copies or holders.
        engine::StaticReset::Register([this] { pools.clear(); });
    }
};

State& S() {
    static State s;
    return s;
}

bool Holds(const std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const engine::Ref<engine::SceneObject>& r) { return r.Get() == go; });
}

TemplatePool* Find(const engine::SceneObject* templateObject) {
    for (auto& p : S().pools)
        if (p.templateObject.Get() == templateObject) return &p;
    return nullptr;
}

TemplatePool* Owner(const engine::SceneObject* instance) {
    for (auto& p : S().pools)
        if (Holds(p.members, instance)) return &p;
    return nullptr;
}

TemplatePool& Get(engine::SceneObject* templateObject) {
    if (TemplatePool* p = Find(templateObject)) return *p;
    S().pools.push_back({templateObject, nullptr, {}, {}});
    return S().pools.back();
}

engine::Transform* Holder(TemplatePool& pool, engine::Transform* parent) {
    // The parent counts only when a holder is made, on first use or after the old one was
    // destroyed; otherwise it is ignored.
    if (!pool.holder) pool.holder = engine::SceneObject::Create(pool.templateObject->GetName() + " pool", parent).Get();
    return pool.holder->GetTransform();
}

template <class F>
void ForEachPoolable(engine::SceneObject* go, F f) {
    // The parts are gathered before the first call, so the list f runs over stays fixed even if a
    // callback changes the hierarchy.
    std::vector<IPoolable*> parts;
    for (auto* c : go->FindAllInChildren<engine::Component>(true))
        if (auto* p = dynamic_cast<IPoolable*>(c)) parts.push_back(p);
    for (auto* p : parts) f(*p);
}

engine::SceneObject* MakeCopy(TemplatePool& pool, engine::Transform* parent) {
    engine::SceneObject* copy = engine::Documents::Instantiate(*pool.templateObject, parent);
    if (copy) pool.members.push_back(copy);
    return copy;
}

}  // namespace

void PoolHelper::Populate(engine::SceneObject* templateObject, engine::Transform* parent, int count) {
    if (!templateObject) return;
    TemplatePool& pool = Get(templateObject);
    engine::Transform* holder = Holder(pool, parent);
    // Adds to what is already idle: a count of 2 and then of 3 leaves 5 idle copies when every
    // copy succeeds.
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* copy = MakeCopy(pool, holder);
        if (!copy) continue;
        copy->SetActive(false);
        pool.idle.push_back(copy);
    }
}

engine::SceneObject* PoolHelper::Reuse(engine::SceneObject* templateObject) {
    if (!templateObject) return nullptr;
    TemplatePool& pool = Get(templateObject);
    engine::SceneObject* instance = nullptr;
    // Takes from the back and drops entries whose object is gone: with idle [a, b] and b
    // destroyed, the first pass pops b as none and the second yields a.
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

engine::SceneObject* PoolHelper::Reuse(engine::SceneObject* templateObject, engine::Transform* parent) {
    engine::SceneObject* instance = Reuse(templateObject);
    // OnReuse has already run at this point, so a part cannot read the new parent or position from
    // inside it.
    if (instance) instance->GetTransform()->SetParent(parent, false);
    return instance;
}

engine::SceneObject* PoolHelper::Reuse(engine::SceneObject* templateObject, engine::Vector3 position, engine::Quaternion rotation) {
    engine::SceneObject* instance = Reuse(templateObject);
    if (instance) {
        instance->GetTransform()->SetPosition(position);
        instance->GetTransform()->SetRotation(rotation);
    }
    return instance;
}

engine::SceneObject* PoolHelper::Reuse(engine::SceneObject* templateObject, engine::Transform* parent, engine::Vector3 position,
                                      engine::Quaternion rotation) {
    engine::SceneObject* instance = Reuse(templateObject, parent);
    if (instance) {
        instance->GetTransform()->SetPosition(position);
        instance->GetTransform()->SetRotation(rotation);
    }
    return instance;
}

void PoolHelper::Release(engine::SceneObject* instance) {
    if (!instance) return;
    TemplatePool* pool = Owner(instance);
    // Without a live template there is no rotation or scale to restore and no name for a new
    // holder, so the copy is destroyed like a stray.
    if (!pool || !pool->templateObject) {
        engine::Object::Destroy(instance);
        return;
    }
    // Must come before the callbacks: a repeated Release would otherwise run OnRelease again and
    // list the copy twice, to be lent to two users.
    if (Holds(pool->idle, instance)) return;
    ForEachPoolable(instance, [](IPoolable& p) { p.OnRelease(); });
    instance->SetActive(false);
    instance->GetTransform()->SetParent(Holder(*pool, nullptr), false);
    // Only rotation and scale are restored; the position is left for the caller of Reuse to set.
    instance->GetTransform()->SetLocalRotation(pool->templateObject->GetTransform()->LocalRotation());
    instance->GetTransform()->SetLocalScale(pool->templateObject->GetTransform()->LocalScale());
    pool->idle.push_back(instance);
}

void PoolHelper::Clear(engine::SceneObject* templateObject, bool destroyActive) {
    TemplatePool* pool = Find(templateObject);
    if (!pool) return;
    for (auto& member : pool->members) {
        engine::SceneObject* go = member.Get();
        // Copies in use that are spared here lose their pool, so a later Release finds no owner
        // and destroys them.
        if (go && (destroyActive || Holds(pool->idle, go))) engine::Object::Destroy(go);
    }
    // Otherwise the holder stays, since copies lent out without a parent may still hang under it.
    if (destroyActive && pool->holder) engine::Object::Destroy(pool->holder.Get());
    auto& pools = S().pools;
    // The pointer difference is the index, 2 for the third pool; pool must not be used after the
    // erase.
    pools.erase(pools.begin() + (pool - pools.data()));
}

int PoolHelper::IdleCount(engine::SceneObject* templateObject) {
    TemplatePool* pool = Find(templateObject);
    if (!pool) return 0;
    // Destroyed copies stay listed until Reuse pops them, so they are left out of the count.
    return static_cast<int>(std::count_if(pool->idle.begin(), pool->idle.end(), [](auto& r) { return r.Get() != nullptr; }));
}

bool PoolHelper::IsPooled(engine::SceneObject* instance) { return Owner(instance) != nullptr; }

}  // namespace MyLib::Pools
