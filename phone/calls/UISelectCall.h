#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "phone/calls/UICallPlayGame.h"
#include "phone/devices/PhoneCamera.h"

// The caller list of the call-while-playing screen: cell i shows call character i. It asks for
// the camera permission when it first starts, before any call, and keeps app-open ads away.
class UISelectCall : public engine::Script {
    RINGLET_TYPE(UISelectCall, engine::Script)
public:
    // Fills the cells from the call list; a cell without a caller is left out, with a warning.
    void Setup();

    const std::vector<engine::Ref<UICallPlayGame>>& Cells() const { return _uICallPlayGames; }

protected:
    void Start() override;

private:
    // (scene)
    std::vector<engine::Ref<UICallPlayGame>> _uICallPlayGames;
    engine::Ref<PhoneCamera> phoneCamera;
};
