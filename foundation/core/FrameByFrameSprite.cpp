/*
 * Registers the sprite player, with its inherited drawer keyed as m_spriteRenderer.
 */
#include "foundation/core/FrameByFrameSprite.h"

RINGLET_DEFINE_TYPE(FrameByFrameSprite, "FrameByFrameSprite") { type.Field("m_spriteRenderer", &FrameByFrameSprite::_drawer); }
