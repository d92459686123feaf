/*
 * Holds one static pen colour and stamps it on each gizmo line before handing the line to the
 * debug record, where the switch decides whether it is kept.
 */
#include "engine/world/GizmoPen.h"

#include "engine/core/StaticReset.h"
#include "engine/world/DebugLines.h"

namespace engine {
namespace {

// Returns a reference, so the setter and Reset assign through it.
Color& S() {
    static Color color = Color::White();
    static const bool registered = (StaticReset::Register([] { GizmoPen::Reset(); }), true);
    (void)registered;
    return color;
}

}  // namespace

Color GizmoPen::GetColor() { return S(); }
void GizmoPen::SetColor(Color color) { S() = color; }
void GizmoPen::Line(Vector3 from, Vector3 to) { DebugLines::Record({from, to, S(), LineSource::Gizmo}); }
void GizmoPen::Reset() { S() = Color::White(); }

}  // namespace engine
