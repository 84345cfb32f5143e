#include "ui/widgets/UILabel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

using engine::Font;

// The bound cuts at a character's start, never through one, whatever its length in bytes.
TEST(FontBoundTest, TextIsCutAtTheLastWholeCharacterWithinTheBound) {
    const struct {
        std::string text;
        std::size_t bound;
        std::size_t kept;
    } cases[] = {
        {"sheep", 10, 5},
        {"sheep", 5, 5},
        {"sheep", 3, 3},
        {"ab\xC3\xA9", 3, 2},                // é (2 bytes) would be cut: left out
        {"ab\xE2\x82\xAC", 4, 2},            // € (3 bytes)
        {"\xF0\x9F\x90\x91\xF0\x9F\x90\x91", 7, 4},  // two sheep (4 bytes each): one fits
        {"\x80\x80\x80\x80", 2, 0},          // no character starts within the bound
    };
    for (const auto& c : cases) EXPECT_EQ(Font::Bounded(c.text, c.bound).size(), c.kept) << c.text << " " << c.bound;
    EXPECT_EQ(Font::Bounded(std::string(Font::kMaxTextBytes + 100, 'w')).size(), Font::kMaxTextBytes);
}

class UILabelTest : public EngineFixture {
protected:
    ui::UILabel* MakeLabel(bool wrap) {
        auto* label = engine::GameObject::Create("Caption")->AddComponent<ui::UILabel>();
        label->font = engine::Resources::Load<engine::Font>("Fonts/DejaVuSans");
        label->fontSize = 40;
        label->wrap = wrap;
        label->width = 500;
        return label;
    }
};

// A megabyte of text (a damaged translation) shows its first part in a frame's time, with one
// line when it is set and none while it stays; a text within the bound draws whole and quietly.
TEST_F(UILabelTest, TextPastTheBoundIsCutWithOneLine) {
    for (const bool wrap : {false, true}) {
        ui::UILabel* label = MakeLabel(wrap);
        std::string words;
        while (words.size() < (std::size_t{1} << 20)) words += "wool and more wool ";
        label->text = words;
        console_.Clear();
        const engine::Vector2 size = label->printedSize();
        EXPECT_GT(size.x, 0.0f) << wrap;
        EXPECT_EQ(console_.Count("UILabel 'Caption': text of " + std::to_string(words.size()) + " bytes cut to 4096"), 1)
            << wrap << console_.All();
        label->printedSize();
        Step(2);
        EXPECT_EQ(console_.Count("cut to"), 1) << "no line again while the text stays";
        EXPECT_LT(label->preferredWidth(), 4097.0f * 40.0f) << wrap;

        label->text = "A short caption";
        console_.Clear();
        EXPECT_GT(label->printedSize().x, 0.0f);
        EXPECT_EQ(console_.Count("cut to"), 0);
    }
}

}  // namespace
}  // namespace wooltest
