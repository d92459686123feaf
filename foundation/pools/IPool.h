#pragma once

// A store of idle members that hands them out and takes them back.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Prewarm(int num) = 0;
    virtual T* Request() = 0;
    virtual void Return(T* member) = 0;
};
