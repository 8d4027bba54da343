// Layer names and masks.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

using namespace sg;

// Layers are looked up by name, by number and as a 32-bit mask, starting with the built-in ones. A
// layer's number is its bit in the mask. Later tests define layers of their own, then check that
// refused definitions change nothing.
TEST(LayersTest, BuiltInLayersHaveTheirNames) {
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    // Every bit is set but bit 2: 0xFFFFFFFF less 1 << 2 is 0xFFFFFFFB, so the default mask passes
    // over "Ignore Raycast".
    EXPECT_EQ(kDefaultRaycastLayers, 0xFFFFFFFBu);
}

TEST(LayersTest, DefinedLayersAreFoundByNameAndMask) {
    Layers::Define(12, "Floor Items");
    Layers::Define(31, "Last");
    EXPECT_EQ(Layers::NameToLayer("Floor Items"), 12);
    EXPECT_EQ(Layers::LayerToName(31), "Last");
    // The 1u matters for layer 31, whose bit is the sign bit of an int. The mask is 0x80001001.
    EXPECT_EQ(Layers::GetMask({"Floor Items", "Default", "Last"}), (1u << 12) | 1u | (1u << 31));
    EXPECT_EQ(Layers::GetMask({"No Such Layer"}), 0u);
    EXPECT_EQ(Layers::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
    EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST(LayersTest, BadDefinitionsAreRefusedWithAnError) {
    Layers::Define(20, "Taken");
    struct Case {
        int layer;
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {32, "Too High", "Layer 32 is out of range"},
        {-1, "Too Low", "Layer -1 is out of range"},
        {2, "Mine", "Layer 2 is built in"},
        {21, "Taken", "layer 20 has that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LogCapture log;
        Layers::Define(c.layer, c.name);
        EXPECT_EQ(log.Count(c.error, LogLevel::Error), 1);
    }
    // The refused calls must leave the table as it was.
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Layers::NameToLayer("Taken"), 20);
    EXPECT_EQ(Layers::LayerToName(21), "");
}
