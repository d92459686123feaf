#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Ref.h"
#include "engine/object/DataAsset.h"
#include "foundation/core/SingletonRegistry.h"
#include "foundation/pools/IFactory.h"
#include "foundation/pools/IPool.h"

// A pool asset: a stack of idle members and the factory that makes more. The member returned
// last is the next one handed out. There is no upper bound: an empty stack makes a new member.
template <class T>
class PoolSO : public engine::DataAsset, public IPool<T> {
    RINGLET_TEMPLATE_TYPE(PoolSO<T>, engine::DataAsset, SingletonTypeName("PoolSO", typeid(T))) {}

public:
    // Idle members; the top of the stack is the back. A member destroyed with its scene reads
    // as none here and is passed over by Request.
    std::vector<engine::Ref<T>> Available;

    bool HasBeenPrewarmed() const { return _hasBeenPrewarmed; }

    virtual IFactory<T>* Factory() const = 0;
    // Keeps the factory only when it makes the kind of member this pool holds.
    virtual void Factory(IFactory<T>* factory) = 0;

    virtual T* Create() {
        IFactory<T>* factory = Factory();
        if (!factory) {
            engine::Log::Error("Pool " + GetName() + " has no factory", this);
            return nullptr;
        }
        return factory->Create();
    }

    void Prewarm(int num) override {
        if (_hasBeenPrewarmed) {
            engine::Log::Warning("Pool " + GetName() + " has already been prewarmed.", this);
            return;
        }
        for (int i = 0; i < num; ++i)
            if (T* member = Create()) Available.push_back(member);
        _hasBeenPrewarmed = true;
    }

    T* Request() override {
        while (!Available.empty()) {
            T* member = Available.back().Get();
            Available.pop_back();
            if (member) return member;
        }
        return Create();
    }

    virtual std::vector<T*> Request(int num) {
        std::vector<T*> members;
        for (int i = 0; i < num; ++i) members.push_back(Request());
        return members;
    }

    // A member that is already idle is left where it is: pushing it twice would later hand the
    // same member to two users.
    void Return(T* member) override {
        if (!member || IsIdle(member)) return;
        Available.push_back(member);
    }

    virtual void Return(const std::vector<T*>& members) {
        for (T* member : members) Return(member);
    }

    bool IsIdle(const T* member) const {
        return std::any_of(Available.begin(), Available.end(), [member](const engine::Ref<T>& r) { return r.Get() == member; });
    }

protected:
    // Unloading the asset forgets its members, so the next load prewarms afresh.
    void OnDisable() override {
        Available.clear();
        _hasBeenPrewarmed = false;
    }

private:
    bool _hasBeenPrewarmed = false;
};
