/*
 * Encodes a picture in memory with libpng's simplified API, calling the writer once to learn the
 * size and once to fill the string. On failure the string ends up empty and the answer says why.
 */
#include "engine/media/PngEncoder.h"

#include <png.h>

namespace engine {

std::string PngEncoder::Encode(const PixelBuffer& picture, std::string& png) {
    png.clear();
    if (picture.Width() <= 0 || picture.Height() <= 0) return "png: the picture has no pixels";
    const std::string rows = picture.RgbRowsTopFirst();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    // A row stride of 0 tells libpng that the rows are packed without padding, which is how
    // RgbRowsTopFirst lays them out.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr) && size > 0) {
        png.resize(size);
        if (png_image_write_to_memory(&image, png.data(), &size, 0, rows.data(), 0, nullptr)) {
            // The second call sets size to the bytes really written, so the string is cut to that.
            png.resize(size);
            return {};
        }
    }
    std::string why = std::string("png: ") + (image.message[0] ? image.message : "encoding failed");
    png_image_free(&image);
    png.clear();
    return why;
}

}  // namespace engine
