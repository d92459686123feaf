/*
 * Registers the image player, with its inherited drawer keyed as m_Image.
 */
#include "foundation/core/FrameByFrameImage.h"

RINGLET_DEFINE_TYPE(FrameByFrameImage, "FrameByFrameImage") { type.Field("m_Image", &FrameByFrameImage::_drawer); }
