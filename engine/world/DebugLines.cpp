/*
 * Keeps the switch and the recorded lines in one static state; debug lines and gizmo lines both
 * pass through Record, which checks the switch.
 */
#include "engine/world/DebugLines.h"

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct State {
    bool enabled = false;
    std::vector<DrawnLine> lines;
};

State& S() {
    static State s;
    // Registers the reset once, on first use of the state.
    static const bool registered = (StaticReset::Register([] { DebugLines::Reset(); }), true);
    (void)registered;
    return s;
}

}  // namespace

bool DebugLines::Enabled() { return S().enabled; }
void DebugLines::SetEnabled(bool value) { S().enabled = value; }

void DebugLines::Line(Vector3 from, Vector3 to, Color color) { Record({from, to, color, LineSource::Debug}); }

void DebugLines::Ray(Vector3 origin, Vector3 direction, Color color) { Line(origin, origin + direction, color); }

void DebugLines::Record(const DrawnLine& line) {
    if (S().enabled) S().lines.push_back(line);
}

const std::vector<DrawnLine>& DebugLines::Recorded() { return S().lines; }
void DebugLines::Clear() { S().lines.clear(); }
// Turns the switch off as well as dropping the lines, unlike Clear.
void DebugLines::Reset() { S() = State{}; }

}  // namespace engine
