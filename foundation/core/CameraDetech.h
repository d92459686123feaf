#pragma once
#include "engine/object/Script.h"

// Draws, every frame, debug rays from its camera's position to the four corners of the view at
// the far clip plane: the mono view in blue, the left eye's in yellow and the right eye's in red.
// The engine's cameras render one view for both eyes, so the three sets lie on each other. Debug
// lines are dropped while the debug switch is off, as in a release build.
class CameraDetech : public engine::Script {
    RINGLET_TYPE(CameraDetech, engine::Script)
protected:
    void Start() override;
    void Update() override;
};
