/*
 * Tracks whether a render target counts as made, and how often that changed. WriteFrame goes
 * through Create, so a frame drawn after Release makes the target again.
 */
#include "engine/media/RenderTarget.h"

#include <algorithm>

namespace engine {

RINGLET_DEFINE_TYPE(RenderTarget, "engine.RenderTarget") { type.Field("depth", &RenderTarget::_depth); }

std::shared_ptr<RenderTarget> RenderTarget::Make(int width, int height, int depth) {
    auto t = DataAsset::Make<RenderTarget>();
    t->SetSize(width, height);
    t->_depth = std::max(0, depth);
    return t;
}

bool RenderTarget::Create() {
    // Only a real change of state is counted, so repeated calls leave the count alone.
    if (!_created) {
        _created = true;
        _createCount++;
    }
    return true;
}

void RenderTarget::Release() {
    if (!_created) return;
    _created = false;
    _releaseCount++;
}

void RenderTarget::WriteFrame() {
    Create();
    _framesWritten++;
}

}  // namespace engine
