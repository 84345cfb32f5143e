/*
 * Checks the table that ties layer names to the numbers 0 to 31. Built-in names are looked up in
 * both directions from a list of cases, and the other tests name layers themselves, reset the
 * table and try numbers outside the range. An unknown name gives -1.
 */
#include "engine/scene/LayerMask.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::LayerMask;

class LayerMaskTest : public wooltest::EngineFixture {};

// A layer of -1 marks a name that must not be found; "ui" is such a case because the lookup
// respects upper and lower case.
struct NameCase {
    const char* name;
    int layer;
};

class LayerMaskBuiltInTest : public LayerMaskTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LayerMaskBuiltInTest, HelloBuiltInNamesAndTheirLayers) {
    EXPECT_EQ(LayerMask::NameToLayer(GetParam().name), GetParam().layer);
    // A missing name has no layer to translate back, so the reverse lookup is skipped for it.
    if (GetParam().layer >= 0) {
        EXPECT_EQ(LayerMask::LayerToName(GetParam().layer), GetParam().name);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LayerMaskBuiltInTest,
                         ::testing::Values(NameCase{"Default", 0}, NameCase{"TransparentFX", 1},
                                           NameCase{"Ignore Raycast", 2}, NameCase{"Water", 4}, NameCase{"UI", 5},
                                           NameCase{"ui", -1}, NameCase{"Wool", -1}, NameCase{"", -1}));

TEST_F(LayerMaskTest, AGameNamesItsOwnLayersAndAFreshEngineForgetsThem) {
    LayerMask::SetLayerName(8, "Wool");
    EXPECT_EQ(LayerMask::NameToLayer("Wool"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Wool");
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("Wool"), -1);
    // The name is given to another layer first, so that Reset has something to forget.
    LayerMask::SetLayerName(9, "Wool");
    LayerMask::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Wool"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

TEST_F(LayerMaskTest, LayersOutsideTheRangeHaveNoNameAndCannotBeNamed) {
    // 32 is the first number past the end, and -1 is also the answer for an unknown name, so
    // neither may enter the table.
    LayerMask::SetLayerName(32, "Beyond");
    LayerMask::SetLayerName(-1, "Before");
    EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_TRUE(console_.Contains("LayerMask.SetLayerName: layer 32 is outside 0..31"));
}

}  // namespace
