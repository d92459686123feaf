/*
 * Checks the renaming of the asset without a pop-up and then with one, using a small pop-up type
 * made for the test.
 */
#include "foundation/ui/PopupSO.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/testkit/EngineTest.h"

namespace {

class ConfirmPopup : public MyLib::Popup {
    RINGLET_TYPE(ConfirmPopup, MyLib::Popup)
};
// The asset is expected to take this registered name, prefix included, not the plain C++ class
// name.
RINGLET_DEFINE_TYPE(ConfirmPopup, "Game.ConfirmPopup") {}

class PopupSOTest : public engine::EngineTest {};

TEST_F(PopupSOTest, RenamingTakesThePopupsFullTypeName) {
    auto go = engine::SceneObject::Create("Confirm");
    auto asset = engine::DataAsset::Make<PopupSO>();
    asset->RenameSO();  // no pop-up: the name stays
    EXPECT_EQ(asset->Name(), "");
    asset->Popup = go->AddComponent<ConfirmPopup>();
    asset->RenameSO();
    EXPECT_EQ(asset->Name(), "Game.ConfirmPopup");
}

}  // namespace
