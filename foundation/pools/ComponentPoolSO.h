/*
 * Adds scene handling to a pool of components: members are parked inactive under one root object
 * and switched on when handed out. Create() and Return() both park a member, while Request() only
 * activates it, so a member in use stays under the root until its user moves it. The root is made
 * by whichever call needs it first and is destroyed when the pool is disabled.
 */
#pragma once
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "foundation/pools/PoolSO.h"

// A pool of components whose idle members wait as inactive scene objects under a root object
// of the pool's own, named after the pool asset and made on first need.
template <class T>
class ComponentPoolSO : public PoolSO<T> {
    RINGLET_TEMPLATE_TYPE(ComponentPoolSO<T>, PoolSO<T>, SingletonTypeName("ComponentPoolSO", typeid(T))) {}

public:
    using PoolSO<T>::Request;
    using PoolSO<T>::Return;

    void SetParent(engine::Transform* t) {
        // Stored before PoolRoot() runs, so a root made by that call starts under the new parent;
        // the next line moves one that already exists.
        _parent = t;
        PoolRoot()->SetParent(t);
    }
    engine::Transform* Root() const { return _poolRoot.Get(); }

    T* Create() override {
        T* member = PoolSO<T>::Create();
        if (!member) return nullptr;
        member->GetTransform()->SetParent(PoolRoot());
        member->Owner()->SetActive(false);
        return member;
    }

    T* Request() override {
        T* member = PoolSO<T>::Request();
        if (member) member->Owner()->SetActive(true);
        return member;
    }

    void Return(T* member) override {
        // Checked before anything is touched, so returning a member twice has no further effect.
        if (!member || this->IsIdle(member)) return;
        member->GetTransform()->SetParent(PoolRoot());
        member->Owner()->SetActive(false);
        PoolSO<T>::Return(member);
    }

protected:
    void OnDisable() override {
        PoolSO<T>::OnDisable();
        if (engine::Transform* root = _poolRoot.Get()) engine::Object::Destroy(root->Owner());
        _poolRoot = nullptr;
    }

    engine::Transform* PoolRoot() {
        // Also true after OnDisable() has cleared the reference, so a later use makes a new root.
        if (!_poolRoot) {
            auto root = engine::SceneObject::Create(this->GetName());
            _poolRoot = root->GetTransform();
            _poolRoot->SetParent(_parent.Get());
        }
        return _poolRoot.Get();
    }

    engine::Ref<engine::Transform> _poolRoot;
    engine::Ref<engine::Transform> _parent;
};
