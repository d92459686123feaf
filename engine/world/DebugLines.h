#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/world/DrawnLine.h"

namespace engine {

// Lines drawn for developers (debug lines here, gizmos through GizmoPen). Nothing is drawn
// headless: while the debug switch is on each line is kept in a record that tests and the host
// read; while it is off (as in a release build, and by default) lines are dropped.
class DebugLines {
public:
    static bool Enabled();
    static void SetEnabled(bool value);

    static void Line(Vector3 from, Vector3 to, Color color = Color::White());
    // From `origin` to origin + direction.
    static void Ray(Vector3 origin, Vector3 direction, Color color = Color::White());
    static void Record(const DrawnLine& line);

    static const std::vector<DrawnLine>& Recorded();
    static void Clear();
    static void Reset();
};

}  // namespace engine
