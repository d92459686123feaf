/*
 * Checks when a renderer's view changes reach the other components of its object, and that its
 * sorting settings are kept. A SpriteDrawer stands for the renderers, and a small listener beside
 * it writes each message to the fixture's vector, so the tests compare the whole sequence of
 * messages.
 */
#include "engine/world/Drawer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/SpriteDrawer.h"

namespace engine {
namespace {

// Records view messages with the object's name. The vector belongs to the fixture, and the pointer
// must be set before a message arrives, since the handlers use it unchecked.
class ViewNotes : public LifecycleComponent {
    RINGLET_TYPE(ViewNotes, LifecycleComponent)
public:
    std::vector<std::string>* notes = nullptr;

protected:
    void OnInView() override { notes->push_back(Owner()->GetName() + " in view"); }
    void OnOutOfView() override { notes->push_back(Owner()->GetName() + " out of view"); }
};
RINGLET_DEFINE_TYPE(ViewNotes, "Tests.ViewNotes") {}

class DrawerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* go = SceneObject::Create("Coin").Get();
        listener = go->AddComponent<ViewNotes>();
        listener->notes = &notes;
        drawer = go->AddComponent<SpriteDrawer>();
    }
    ViewNotes* listener = nullptr;
    SpriteDrawer* drawer = nullptr;
    std::vector<std::string> notes;
};

TEST_F(DrawerTest, EachChangeOfViewIsHeardOnce) {
    drawer->SetInView(true);
    drawer->SetInView(true);
    drawer->SetInView(false);
    drawer->SetInView(false);
    EXPECT_EQ(notes, (std::vector<std::string>{"Coin in view", "Coin out of view"}));
}

TEST_F(DrawerTest, ADisabledRendererCannotComeIntoViewAndLeavesItWhenDisabled) {
    drawer->SetEnabled(false);
    // Refused because the renderer is not running; it leaves no note, so the expected list starts
    // with the later change.
    drawer->SetInView(true);
    EXPECT_FALSE(drawer->InView());
    drawer->SetEnabled(true);
    drawer->SetInView(true);
    // Disabling takes the renderer out of view by itself, which is where the second note comes
    // from.
    drawer->SetEnabled(false);
    EXPECT_FALSE(drawer->InView());
    EXPECT_EQ(notes, (std::vector<std::string>{"Coin in view", "Coin out of view"}));
}

TEST_F(DrawerTest, ADisabledListenerHearsNothing) {
    listener->SetEnabled(false);
    drawer->SetInView(true);
    // The renderer's own state changes whether or not a component hears of it.
    EXPECT_TRUE(drawer->InView());
    EXPECT_TRUE(notes.empty());
}

TEST_F(DrawerTest, SortingKeepsItsLayerNameAndOrder) {
    EXPECT_EQ(drawer->SortingLayerName(), "Default");
    drawer->SetSortingLayerName("Foreground");
    drawer->SetSortingOrder(-3);
    EXPECT_EQ(drawer->SortingLayerName(), "Foreground");
    EXPECT_EQ(drawer->SortingOrder(), -3);
}

}  // namespace
}  // namespace engine
