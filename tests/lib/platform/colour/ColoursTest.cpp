/*
 * Checks how colours are made from hex text, from channels of 0 to 255 and at random, and how a
 * colour is applied to a game object. The hex cases run through one parameterised test in which
 * bad text is expected to give red. The change tests build a small tree of objects whose renderers
 * all start from one shared material, tint the root, and then read back what each renderer would
 * draw with.
 */
#include "lib/platform/colour/Colours.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Colours;

struct HexCase {
    const char* text;
    engine::Color expected;
};

class ColoursHexTest : public ::testing::TestWithParam<HexCase> {};

// Colour channels are compared with a tolerance because the expected values are rounded decimals;
// alpha is compared exactly.
TEST_P(ColoursHexTest, HexTextBecomesAColourOrOpaqueRed) {
    const engine::Color c = Colours::fromHex(GetParam().text);
    EXPECT_NEAR(c.r, GetParam().expected.r, 1e-5f);
    EXPECT_NEAR(c.g, GetParam().expected.g, 1e-5f);
    EXPECT_NEAR(c.b, GetParam().expected.b, 1e-5f);
    EXPECT_EQ(c.a, GetParam().expected.a);
}

// The green channel is 0x80 = 128, and 128 / 255 is 0.50196 to five places.
const engine::Color kOrange{1.0f, 0.50196f, 0.0f, 1.0f};
// Six hex digits are accepted in either case, bare or after # or 0x. The three-digit and
// eight-digit forms give red, and so does "-F8000", which has six characters but starts with a
// sign that a general number parser would accept.
INSTANTIATE_TEST_SUITE_P(Hex, ColoursHexTest,
                         ::testing::Values(HexCase{"FF8000", kOrange}, HexCase{"#FF8000", kOrange},
                                           HexCase{"0xff8000", kOrange}, HexCase{"F80", engine::Color::Red()},
                                           HexCase{"FF8000FF", engine::Color::Red()},
                                           HexCase{"GG8000", engine::Color::Red()},
                                           HexCase{"-F8000", engine::Color::Red()}, HexCase{"", engine::Color::Red()}));

TEST(ColoursTest, HelloChannelsOf255) {
    // 51 / 255 is 0.2, and fromRGB fills in an alpha of 1.
    EXPECT_EQ(Colours::fromRGB(255, 0, 51), (engine::Color{1.0f, 0.0f, 0.2f, 1.0f}));
    EXPECT_EQ(Colours::fromRGBA(0, 255, 0, 0), (engine::Color{0.0f, 1.0f, 0.0f, 0.0f}));
}

TEST(ColoursTest, RandomColoursStayInTheirRange) {
    const engine::Color opaque = Colours::RandomNoAlpha(0.2f, 0.4f);
    EXPECT_EQ(opaque.a, 1.0f);
    const engine::Color any = Colours::RandomWithAlpha(0.2f, 0.4f);
    // The alpha of the opaque colour is left out because it is fixed at 1, outside the range; the
    // other colour draws its alpha from the same range as its channels.
    for (float channel : {opaque.r, opaque.g, opaque.b, any.r, any.a}) {
        EXPECT_GE(channel, 0.2f);
        EXPECT_LE(channel, 0.4f);
    }
}

class ColoursChangeTest : public wooltest::EngineFixture {};

TEST_F(ColoursChangeTest, EveryRendererOnTheItemAndItsActiveDescendantsGetsItsOwnColour) {
    const auto shared = std::make_shared<engine::Material>();
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    shared->color = grey;
    auto* item = engine::GameObject::Create("Item");
    auto* child = engine::GameObject::Create("Child", item->transform());
    auto* grandchild = engine::GameObject::Create("Grandchild", child->transform());
    auto* hidden = engine::GameObject::Create("Hidden", item->transform());
    auto* outside = engine::GameObject::Create("Outside");
    hidden->SetActive(false);
    struct Row {
        engine::Renderer* renderer;
        bool tinted;
    };
    // The inactive child and the unrelated object are the controls: both must still draw grey
    // after the change.
    const Row rows[] = {
        {item->AddComponent<engine::QuadRenderer>(), true},
        {child->AddComponent<engine::SpriteRenderer>(), true},
        {grandchild->AddComponent<engine::QuadRenderer>(), true},
        {hidden->AddComponent<engine::QuadRenderer>(), false},
        {outside->AddComponent<engine::QuadRenderer>(), false},
    };
    for (const Row& row : rows) row.renderer->sharedMaterial = shared;
    const engine::Color pink{1.0f, 0.4f, 0.7f, 0.5f};
    Colours::change(item, pink);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.renderer->gameObject()->name());
        EXPECT_EQ(row.renderer->drawingMaterial().color, row.tinted ? pink : grey);
    }
    // Writing the colour into the shared material would also have tinted the hidden and outside
    // renderers.
    EXPECT_EQ(shared->color, grey) << "each renderer tints its own copy";
}

TEST_F(ColoursChangeTest, AMissingItemIsReported) {
    Colours::change(nullptr, engine::Color::Red());
    // The whole panel text is compared, so a second message would fail the test as well.
    EXPECT_EQ(lib::DevPanel::component()->messages, "0000 Colours.change: Missing item\n");
}

}  // namespace
