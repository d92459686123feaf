#pragma once
#include <functional>

// Something that shows and hides over time and tells its caller when it is done.
class IShowHide {
public:
    using Callback = std::function<void()>;

    virtual ~IShowHide() = default;
    virtual void Show(Callback callBack = {}) = 0;
    virtual void Hide(Callback callBack = {}) = 0;
};
