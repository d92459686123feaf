/*
 * Keeps the made or released state of a render texture with counters for each change. Writing a
 * frame first calls Create, so a released texture is made again by the next frame.
 */
#include "engine/media/RenderTexture.h"

#include <algorithm>

namespace engine {

RINGLET_DEFINE_TYPE(RenderTexture, "engine.RenderTexture") { type.Field("m_Depth", &RenderTexture::_depth); }

std::shared_ptr<RenderTexture> RenderTexture::Make(int width, int height, int depth) {
    auto t = ScriptableObject::CreateInstance<RenderTexture>();
    t->SetSize(width, height);
    t->_depth = std::max(0, depth);
    return t;
}

bool RenderTexture::Create() {
    if (!_created) {
        _created = true;
        _createCount++;
    }
    return true;
}

void RenderTexture::Release() {
    // Releasing twice, or before anything was made, counts nothing.
    if (!_created) return;
    _created = false;
    _releaseCount++;
}

void RenderTexture::WriteFrame() {
    Create();
    _framesWritten++;
}

}  // namespace engine
