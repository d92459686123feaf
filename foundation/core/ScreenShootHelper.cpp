/*
 * Test is registered by name with the type; it looks up the main camera and discards the result.
 */
#include "foundation/core/ScreenShootHelper.h"

RINGLET_DEFINE_TYPE(ScreenShootHelper, "ScreenShootHelper") {
    type.Field("_path", &ScreenShootHelper::_path).Field("_obj", &ScreenShootHelper::_obj).Method("Test", &ScreenShootHelper::Test);
}

void ScreenShootHelper::GenAvatarFromRT(engine::WorldCamera*, int, int) {}

void ScreenShootHelper::Test() { (void)engine::WorldCamera::Main(); }
