#pragma once
#include <string>

#include "engine/media/PixelBuffer.h"

namespace engine {

// Turns a picture into the bytes of a PNG file (eight-bit RGB) with libpng.
class PngEncoder {
public:
    // Fills `png`; answers an empty text on success, else what failed.
    static std::string Encode(const PixelBuffer& picture, std::string& png);
};

}  // namespace engine
