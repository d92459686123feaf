#pragma once
#include <string>

#include "foundation/ui/IShowHide.h"

// Shows and hides screens by their type. The typed calls key the panel by the full name of
// its type; the keyed calls are what a registry implements.
class IUIPanelShowHide {
public:
    using Callback = IShowHide::Callback;

    virtual ~IUIPanelShowHide() = default;

    template <class T>
    void Show(Callback callBack = {}) {
        ShowByKey(T::StaticType().fullName, std::move(callBack));
    }
    template <class T>
    void Hide(Callback callBack = {}) {
        HideByKey(T::StaticType().fullName, std::move(callBack));
    }

    virtual void ShowByKey(const std::string& key, Callback callBack) = 0;
    virtual void HideByKey(const std::string& key, Callback callBack) = 0;
};
