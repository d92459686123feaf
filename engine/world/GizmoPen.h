#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

// Gizmo drawing: lines in the pen's current colour, kept in the debug record (DebugLines) while
// the debug switch is on. The colour stays until changed; white at first.
class GizmoPen {
public:
    static Color GetColor();
    static void SetColor(Color color);
    static void Line(Vector3 from, Vector3 to);
    static void Reset();
};

}  // namespace engine
