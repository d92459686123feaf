#pragma once
#include <memory>

#include "engine/core/Cancellation.h"
#include "foundation/core/Singleton.h"

// Holds one cancellation source for as long as its component is enabled: fresh on enabling,
// cancelled and dropped on disabling, so work tied to it ends with the component.
class GlobalTaskController : public Singleton<GlobalTaskController> {
    RINGLET_TYPE(GlobalTaskController, Singleton<GlobalTaskController>)
public:
    const std::shared_ptr<engine::CancellationSource>& Cts() const { return _cts; }
    void SetCts(std::shared_ptr<engine::CancellationSource> value) { _cts = std::move(value); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::CancellationSource> _cts;
};
