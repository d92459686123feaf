/*
 * Takes one controller through enabling, disabling, enabling again and destruction. Tokens taken
 * beforehand show what became of each source, since the controller lets go of it.
 */
#include "foundation/core/GlobalTaskController.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace {

class GlobalTaskControllerTest : public engine::EngineTest {};

TEST_F(GlobalTaskControllerTest, EachEnablingHoldsAFreshSourceThatDisablingCancelsAndDrops) {
    auto* controller = engine::SceneObject::Create("Tasks")->AddComponent<GlobalTaskController>();
    ASSERT_TRUE(controller->Cts());
    // Taken before disabling because Cts() is empty afterwards; the token still reports the
    // cancellation.
    const engine::CancellationToken first = controller->Cts()->Token();
    EXPECT_FALSE(first.IsCancellationRequested());

    controller->SetEnabled(false);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(controller->Cts());

    controller->SetEnabled(true);
    ASSERT_TRUE(controller->Cts());
    EXPECT_FALSE(controller->Cts()->IsCancellationRequested());

    const engine::CancellationToken second = controller->Cts()->Token();
    engine::Object::Destroy(controller->Owner());
    // Destroy takes effect at the end of the frame, so a frame has to pass before the token is
    // checked.
    Frame();
    EXPECT_TRUE(second.IsCancellationRequested()) << "destroying disables first";
}

}  // namespace
