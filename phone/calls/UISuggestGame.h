#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "phone/calls/UIGamePreview.h"

// The strip of suggested games under a call that has gone full screen.
class UISuggestGame : public engine::Script {
    RINGLET_TYPE(UISuggestGame, engine::Script)
public:
    // The tiles keep what the scene gives them.
    void Setup() {}

    const std::vector<engine::Ref<UIGamePreview>>& GamePreviews() const { return uiGamePreviews; }

private:
    // (scene)
    std::vector<engine::Ref<UIGamePreview>> uiGamePreviews;
};
