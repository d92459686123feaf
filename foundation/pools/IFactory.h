#pragma once

// Makes new members for a pool.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T* Create() = 0;
};
