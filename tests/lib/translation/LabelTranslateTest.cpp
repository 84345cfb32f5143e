/*
 * Builds labels and pictures in code, switches the translator between languages, and reads back
 * what the widgets show. The shared set-up writes three small language files, and each label wakes
 * with its design text, font and key already in place. From then on the tests never touch a label
 * to refresh it: a language change has to reach it through its translation component. The last
 * test does the same with child objects, of which only the one named after the current language
 * may be active.
 */
#include "lib/translation/LabelTranslate.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "lib/translation/GfxTranslate.h"
#include "tests/lib/translation/TranslationFixture.h"
#include "ui/widgets/UILabel.h"

namespace {

using lib::LabelTranslate;
using lib::Translator;

class LabelTranslateTest : public wooltest::TranslationFixture {
protected:
    void SetUp() override {
        // The base SetUp must come first: it makes the runtime folder that WriteLanguages writes
        // into.
        TranslationFixture::SetUp();
        WriteLanguages({{"en", "Title = Wool\nLoud = Größe ёж\nCode = {name}"}, {"fr", "Title = Laine"},
                        {"ru", "Title = Шерсть"}});
    }
    // A label made inactive, so its fields are set before it wakes.
    ui::UILabel* MakeLabel(const std::string& name, const std::string& text, const std::string& key = "",
                           bool upper = false, bool lower = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* label = object->AddComponent<ui::UILabel>();
        label->text = text;
        label->font = latin_;
        auto* translate = object->AddComponent<LabelTranslate>();
        translate->key = key;
        translate->forceUppercase = upper;
        translate->forceLowercase = lower;
        object->SetActive(true);
        return label;
    }
    std::shared_ptr<engine::Font> latin_ = engine::Font::FromFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
};

// With no key set, the key is the object's name without its "Txt" prefix, so TxtTitle looks up
// Title.
TEST_F(LabelTranslateTest, HelloALabelNamedTxtTitleShowsTheTranslationOfTitle) {
    ui::UILabel* label = MakeLabel("TxtTitle", "design time");
    EXPECT_EQ(label->text, "Wool");
    Translator::SetLanguage("fr");
    EXPECT_EQ(label->text, "Laine");
}

TEST_F(LabelTranslateTest, WithoutATranslationTheDesignTextStays) {
    ui::UILabel* label = MakeLabel("TxtNothing", "design time");
    EXPECT_EQ(label->text, "design time");
    EXPECT_EQ(LogCount("Translator: Missing en translation for 'Nothing'"), 1) << Log();
    // The name Other has no entry, so the text can only come from the explicit key.
    ui::UILabel* keyed = MakeLabel("Other", "kept", "Title");
    Translator::SetLanguage("ru");
    EXPECT_EQ(keyed->text, "Шерсть");
    Translator::SetLanguage("fr");
    Translator::SetLanguage("en");
    // None of the three files has an entry for Nothing, so after ru, fr and en the design text
    // must still be there.
    EXPECT_EQ(label->text, "design time");
}

TEST_F(LabelTranslateTest, CaseFlagsApplyToEveryScriptAndLowerCaseWins) {
    struct Case {
        bool upper, lower;
        const char* shown;
    };
    // ß has no single upper-case letter and stays as it is, while ö and ё do change. The third
    // case sets both flags and expects the lower-case result.
    for (const Case& c : {Case{true, false, "GRÖßE ЁЖ"}, Case{false, true, "größe ёж"}, Case{true, true, "größe ёж"}}) {
        EXPECT_EQ(MakeLabel("Label", "", "Loud", c.upper, c.lower)->text, c.shown);
    }
}

TEST_F(LabelTranslateTest, TheFontFollowsTheLanguage) {
    const auto cyrillic = engine::Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Translator::RegisterFontReplacement("ru", latin_, cyrillic);
    ui::UILabel* label = MakeLabel("TxtTitle", "");
    EXPECT_EQ(label->font, latin_);
    Translator::SetLanguage("ru");
    EXPECT_EQ(label->font, cyrillic);
    // No replacement is registered for en, so the label must get back the font it was designed
    // with. That fails if the component looks up a substitute for the font now showing instead of
    // the original.
    Translator::SetLanguage("en");
    EXPECT_EQ(label->font, latin_);
}

TEST_F(LabelTranslateTest, AnObjectWithoutALabelStaysInertAndADestroyedLabelIsNotCalled) {
    engine::GameObject* bare = engine::GameObject::Create("TxtTitle");
    bare->AddComponent<LabelTranslate>();
    ui::UILabel* label = MakeLabel("TxtTitle", "");
    engine::Object::Destroy(label->gameObject());
    // A frame runs after Destroy so that the label is gone before the language changes are sent.
    Step();
    Translator::SetLanguage("fr");
    Translator::SetLanguage("en");
    EXPECT_EQ(LogCount("Translator: Missing"), 0) << Log();
}

TEST_F(LabelTranslateTest, PicturesShowTheChildOfTheCurrentLanguageOnly) {
    engine::GameObject* picture = engine::GameObject::Create("Sign");
    for (const char* code : {"en", "fr", "de"}) engine::GameObject::Create(code, picture->transform());
    picture->AddComponent<lib::GfxTranslate>();
    // Joins the names of all active children, so two pictures showing at once would give "enfr"
    // and fail the comparison.
    const auto shown = [&] {
        std::string names;
        for (engine::Transform* child : picture->transform()->children()) {
            if (child->gameObject()->activeSelf()) names += child->gameObject()->name();
        }
        return names;
    };
    EXPECT_EQ(shown(), "");  // the translator has not started yet
    Translator::Init();
    EXPECT_EQ(shown(), "en");
    Translator::SetLanguage("fr");
    EXPECT_EQ(shown(), "fr");
    Translator::SetLanguage("ru");
    // There is no child named ru, and the fr picture must be hidden all the same.
    EXPECT_EQ(shown(), "");
}

}  // namespace
