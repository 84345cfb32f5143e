// Every label of the game's scene in every language of its table, rendered for real: none
// runs out of its rectangle or off the card it sits on, none breaks a word across lines, and the French no-break
// spaces keep "!", "?" and ":" on the line of the word before them. The grown-up gate's
// words are tried with every digit's word, the pop-up box with the camera's refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"
#include "ui/languagetable/Localization.h"
#include "ui/languagetable/UILocalize.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace wooltest {
namespace {

class GameSceneWordsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
        Step(2);
    }
    // The labels of the scene, hidden pages' too, with what to try in each.
    struct Trial {
        ui::UILabel* label;
        std::vector<std::string> keys;
    };
    static std::vector<Trial> Trials() {
        std::vector<Trial> trials;
        for (engine::GameObject* object : engine::SceneManager::AllObjects(false)) {
            auto* label = object->GetComponent<ui::UILabel>();
            if (!label) continue;
            if (auto* localize = object->GetComponent<ui::UILocalize>()) {
                trials.push_back({label, {localize->key}});
            } else if (object->transform()->parent() &&
                       object->transform()->parent()->gameObject()->name() == "PopupBox") {  // the camera's refusal
                trials.push_back({label, {object->name() == "Title" ? "#Camera_RefusalTitle" : "#Camera_RefusalBody"}});
            } else if (object->name().starts_with("Word")) {  // the gate's words
                std::vector<std::string> digits;
                for (int d = 0; d <= 9; ++d) digits.push_back("#Digit_" + std::to_string(d));
                trials.push_back({label, digits});
            }
        }
        return trials;
    }
    // Where the drawn text lies, in its page's virtual pixels: the label's rectangle about its
    // place, the text in it as aligned (centred vertically).
    // A wrapped text's picture is as wide as the label; its lines' own width is what shows:
    // one line is measured, more lines are taken as wide as the label.
    static engine::Rect PrintedArea(ui::UILabel& label) {
        engine::Vector2 printed = label.printedSize();
        const float oneLine = label.font->Measure(label.text, label.printedFontSize()).x;
        if (oneLine <= static_cast<float>(label.width)) printed.x = std::min(printed.x, oneLine);
        const engine::Vector3 at = label.transform()->localPosition();
        const engine::Rect box = label.localRect();
        float x = at.x + box.x + (box.width - printed.x) * 0.5f;
        if (label.alignment == engine::TextAlignment::Left) x = at.x + box.x;
        if (label.alignment == engine::TextAlignment::Right) x = at.x + box.x + box.width - printed.x;
        return {x, at.y + box.y + (box.height - printed.y) * 0.5f, printed.x, printed.y};
    }
    // The board of the card the label lies on (its page's "Card", inside the wooden rim and
    // the stitching); none for a label on no card.
    static std::optional<engine::Rect> CardBoard(const ui::UILabel& label) {
        engine::Transform* page = label.transform()->parent();
        engine::Transform* card = page ? page->Find("Card") : nullptr;
        auto* sprite = card ? card->GetComponent<ui::UIWidget>() : nullptr;
        if (!sprite) return std::nullopt;
        constexpr float kRim = 56.0f;  // virtual pixels from the card's edge to its stitching
        const engine::Vector3 at = card->localPosition();
        return engine::Rect{at.x - sprite->width * 0.5f + kRim, at.y - sprite->height * 0.5f + kRim,
                            sprite->width - 2 * kRim, sprite->height - 2 * kRim};
    }
    // A word of the text wider than the label would be broken across lines.
    static std::string BrokenWord(ui::UILabel& label) {
        if (!label.wrap) return {};
        const std::string& text = label.text;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
            const std::string word = text.substr(start, end - start);
            if (!word.empty() && label.font->Measure(word, label.printedFontSize()).x > static_cast<float>(label.width)) {
                return word;
            }
            start = end + 1;
        }
        return {};
    }
};

TEST_F(GameSceneWordsTest, HelloEveryLabelInEveryLanguageStaysInsideItsBox) {
    const std::vector<Trial> trials = Trials();
    ASSERT_GE(trials.size(), 17u) << "the pages' labels are found";
    ASSERT_GE(ui::Localization::knownLanguages().size(), 8u);
    int tried = 0;
    for (const std::string& language : ui::Localization::knownLanguages()) {
        ui::Localization::SetLanguage(language);
        for (const Trial& trial : trials) {
            ui::UILabel& label = *trial.label;
            ASSERT_NE(label.font, nullptr) << label.gameObject()->name();
            for (const std::string& key : trial.keys) {
                label.text = ui::Localization::Get(key);
                const engine::Vector2 printed = label.printedSize();
                const std::string where = language + " " + key + " \"" + label.text + "\"";
                EXPECT_LE(printed.x, static_cast<float>(label.width)) << where;
                EXPECT_LE(printed.y, static_cast<float>(label.height)) << where;
                EXPECT_EQ(BrokenWord(label), "") << where;
                if (const std::optional<engine::Rect> board = CardBoard(label)) {
                    const engine::Rect text = PrintedArea(label);
                    EXPECT_GE(text.x, board->x) << where << " leaves its card on the left";
                    EXPECT_LE(text.x + text.width, board->x + board->width) << where << " runs over its card's edge";
                    EXPECT_GE(text.y, board->y) << where;
                    EXPECT_LE(text.y + text.height, board->y + board->height) << where;
                }
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 200);
}

// French puts a space before "!", "?", ":" and ";": a no-break one, so that the mark never
// starts a line of its own.
TEST_F(GameSceneWordsTest, FrenchMarksAfterASpaceAreHeldToTheirWord) {
    ui::Localization::SetLanguage("French");
    int marks = 0;
    for (const Trial& trial : Trials()) {
        for (const std::string& key : trial.keys) {
            const std::string text = ui::Localization::Get(key);
            for (const char* mark : {"!", "?", ":", ";"}) {
                EXPECT_EQ(text.find(std::string(" ") + mark), std::string::npos) << key << ": \"" << text << "\"";
                marks += text.find(std::string("\u00a0") + mark) != std::string::npos;
            }
        }
    }
    EXPECT_GT(marks, 3);
}

}  // namespace
}  // namespace wooltest
