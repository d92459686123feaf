#pragma once
#include <map>
#include <vector>

#include "engine/object/Serial.h"
#include "foundation/core/MyBehaviour.h"
#include "foundation/pools/MyLibPoolSO.h"
#include "foundation/pools/PoolHelper.h"

namespace MyLib::Pools {

// One pool the installer fills at creation, and how many copies it makes ahead.
struct PoolContainer {
    engine::Ref<MyLib::Pools::PoolSO> PoolSO;
    int _startCount = 0;
    static void DeclareFields(engine::RecordBuilder<PoolContainer>& r) {
        r.Field("PoolSO", &PoolContainer::PoolSO).Field("_startCount", &PoolContainer::_startCount);
    }
};

// Fills the listed pools when it is created and finds them again by their template's type.
class PoolInstaller : public MyBehaviour {
    RINGLET_TYPE(PoolInstaller, MyBehaviour)
public:
    // A copy from the pool of that type, or none (with a warning) when no installer filled one.
    template <class M>
    static M* Request(const engine::TypeInfo& poolType) {
        engine::SceneObject* go = RequestObject(poolType);
        return go ? go->GetComponent<M>() : nullptr;
    }
    static engine::SceneObject* RequestObject(const engine::TypeInfo& poolType);
    static void ReturnPool(engine::SceneObject* obj);

protected:
    void OnCreate() override;

private:
    std::vector<PoolContainer> _pools;
    static std::map<const engine::TypeInfo*, engine::Ref<MyLib::Pools::PoolSO>>& PoolSODict();
};

}  // namespace MyLib::Pools
