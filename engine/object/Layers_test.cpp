/*
 * Checks layer lookups in both directions, including misses: wrong case, an empty name and a
 * number without an entry.
 */
#include "engine/object/Layers.h"

#include <gtest/gtest.h>

namespace {

TEST(LayersTest, NamesAndLayersAnswerEachOther) {
    EXPECT_EQ(engine::Layers::ByName("UI"), 5);
    EXPECT_EQ(engine::Layers::ByName("Default"), 0);
    EXPECT_EQ(engine::Layers::NameOf(5), "UI");
    EXPECT_EQ(engine::Layers::ByName("ui"), -1);  // names match exactly
    EXPECT_EQ(engine::Layers::ByName(""), -1);
    EXPECT_EQ(engine::Layers::NameOf(3), "");
}

}  // namespace
