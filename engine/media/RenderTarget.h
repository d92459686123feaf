#pragma once
#include <memory>

#include "engine/ui/Texture.h"

namespace engine {

// A texture that players draw into. It is made (allocated) when first drawn into or on
// Create(), and Release() frees it; drawing into a released texture makes it again.
class RenderTarget : public ui::Texture {
    RINGLET_TYPE(RenderTarget, ui::Texture)
public:
    static std::shared_ptr<RenderTarget> Make(int width, int height, int depth = 0);

    int Depth() const { return _depth; }
    bool Create();
    void Release();
    bool IsCreated() const { return _created; }

    // A frame drawn by a player or camera.
    void WriteFrame();

    // For tests: frames drawn, and how often it was made and released.
    int FramesWritten() const { return _framesWritten; }
    int CreateCount() const { return _createCount; }
    int ReleaseCount() const { return _releaseCount; }

private:
    int _depth = 0;
    bool _created = false;
    int _framesWritten = 0;
    int _createCount = 0;
    int _releaseCount = 0;
};

}  // namespace engine
