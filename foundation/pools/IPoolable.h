#pragma once

namespace MyLib::Pools {

// A part of a pooled object that wants to hear when it is handed out again and put away.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnReuse() = 0;
    virtual void OnRelease() = 0;
};

}  // namespace MyLib::Pools
