#pragma once
#include <string>

#include "engine/object/LifecycleComponent.h"

namespace engine {

// What every world renderer shares: the sorting layer it is drawn in and its order there, and
// whether a camera sees it. Nothing is drawn headless, so being in view is what the host or a
// test says; each change tells the running components of the object (OnInView, OnOutOfView).
// A renderer that is disabled or on an inactive object cannot come into view, and disabling one
// that is in view takes it out.
class Drawer : public LifecycleComponent {
    RINGLET_TYPE(Drawer, LifecycleComponent)
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& name) { _sortingLayerName = name; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool InView() const { return _inView; }
    void SetInView(bool value);

protected:
    void OnDisable() override;

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    bool _inView = false;
};

}  // namespace engine
