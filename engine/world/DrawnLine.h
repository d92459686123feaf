#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

enum class LineSource { Debug, Gizmo };

// One line segment drawn for a developer, as the debug record keeps it.
struct DrawnLine {
    Vector3 from;
    Vector3 to;
    Color color;
    LineSource source = LineSource::Debug;
};

}  // namespace engine
