/*
 * Looks up layers by name and by number, then tries the namings that must be refused. Both tests
 * count on layers 7, 8 and 9 having no name when they start.
 */
#include "engine/world/LayerTable.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class LayerTableTest : public EngineTest {};

TEST_F(LayerTableTest, BuiltInLayersAndNamedOnesAreFoundBothWays) {
    EXPECT_EQ(LayerTable::IndexOf("UI"), 5);
    EXPECT_EQ(LayerTable::NameOf(LayerTable::kUI), "UI");
    EXPECT_EQ(LayerTable::IndexOf("Default"), 0);
    EXPECT_EQ(LayerTable::IndexOf("Fruit"), -1);
    EXPECT_EQ(LayerTable::NameOf(7), "");
    // 32 is the first number past the last layer, 31.
    EXPECT_EQ(LayerTable::NameOf(32), "");
    LayerTable::SetName(7, "Fruit");
    EXPECT_EQ(LayerTable::IndexOf("Fruit"), 7);
    // Unnamed layers read as empty, yet looking up the empty name must not find one of them.
    EXPECT_EQ(LayerTable::IndexOf(""), -1);
}

TEST_F(LayerTableTest, ImpossibleNamingsAreRefused) {
    LayerTable::SetName(8, "Water");
    EXPECT_THROW(LayerTable::SetName(9, "Water"), std::invalid_argument);
    EXPECT_THROW(LayerTable::SetName(LayerTable::kUI, "Menus"), std::invalid_argument);
    EXPECT_THROW(LayerTable::SetName(32, "Far"), std::invalid_argument);
    EXPECT_THROW(LayerTable::SetName(-1, "Far"), std::invalid_argument);
    // A refused naming leaves its layer as it was.
    EXPECT_EQ(LayerTable::NameOf(9), "");
    EXPECT_EQ(LayerTable::NameOf(5), "UI");
}

}  // namespace
}  // namespace engine
