/*
 * Runs the translation example scene on the build's own language files and reads what its labels
 * and flags show. Load sets the device language and opens the scene, and Press then clicks the
 * scene's buttons to change language or turn on reverse mode. The Translator's state, the labels'
 * texts and fonts and the developer log are compared after the clicks.
 */
#include "app/examples/TranslationDemo.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/application/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "lib/translation/Translator.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace {

using lib::Translator;

// The example scene with the build's own translation files.
class TranslationDemoTest : public wooltest::EngineFixture {
protected:
    void Load(engine::SystemLanguage language) {
        // Set before the scene loads, because the Translator may take its language from the device
        // when it starts, on first use.
        engine::Application::SetSystemLanguage(language);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("translation_demo"));
        Step();
        EXPECT_EQ(console_.All(), "");  // every binding and font found
    }
    static ui::UILabel* Label(const std::string& name) {
        return engine::GameObject::Find("UI Root/Page/" + name)->GetComponent<ui::UILabel>();
    }
    static void Press(const std::string& button) {
        engine::GameObject::Find("UI Root/Page/" + button + "Button")->GetComponent<ui::UIButton>()->Click();
    }
    // Joins the names of all active children but the frame. Two flags at once would read like
    // "esfr" and none as an empty text, so a match with one code also shows that exactly one flag
    // is up.
    static std::string FlagShown() {
        std::string shown;
        for (engine::Transform* child : engine::GameObject::Find("UI Root/Page/Flag")->transform()->children()) {
            if (child->gameObject()->activeSelf() && child->gameObject()->name() != "Frame") shown += child->gameObject()->name();
        }
        return shown;
    }
};

TEST_F(TranslationDemoTest, HelloEveryLanguageOfTheGameHasItsTextsAndItsFlag) {
    Load(engine::SystemLanguage::English);
    EXPECT_EQ(Translator::AvailableLanguages(), (std::vector<std::string>{"de", "en", "es", "fr", "it", "nl", "pt", "ru"}));
    struct Case {
        const char* code;
        const char* name;
        const char* greeting;
    };
    // The cycle runs in code order from English.
    for (const Case& c : {Case{"es", "Español", "¡Hola, amigo!"}, Case{"fr", "Français", "Bonjour, l'ami\u00a0!"},
                          Case{"it", "Italiano", "Ciao, amico!"}, Case{"nl", "Nederlands", "Hallo, vriend!"},
                          Case{"pt", "Português", "Olá, amigo!"}, Case{"ru", "Русский", "Привет, друг!"},
                          Case{"de", "Deutsch", "Hallo, Freund!"}, Case{"en", "English", "Hello, friend!"}}) {
        // From "en" the cycle passes "ru", wraps to "de" and ends at "en" again, so eight presses
        // visit each of the eight languages once.
        Press("Next");
        EXPECT_EQ(Translator::currentLanguageCode(), c.code);
        EXPECT_EQ(Label("TxtLanguage_Name")->text, c.name);
        EXPECT_EQ(Label("TxtGreeting")->text, c.greeting);
        EXPECT_EQ(FlagShown(), c.code);
    }
    // Looked at after the full cycle, so the log covers the loading of all the languages.
    EXPECT_EQ(wooltest::DevLogCount("Translator: Missing"), 0) << wooltest::DevLog();
    EXPECT_EQ(wooltest::DevLogCount("Translator: Line"), 0) << wooltest::DevLog();
}

TEST_F(TranslationDemoTest, RussianTypewriterTextsTakeTheCyrillicFaceAndReverseModeTurnsTextsOver) {
    Load(engine::SystemLanguage::Russian);
    EXPECT_EQ(Label("TxtVersion_Line")->text.rfind("Версия ", 0), 0u) << Label("TxtVersion_Line")->text;
    // The font substitution belongs to one language and one font: in Russian this line changes
    // face while the greeting keeps its own, and in Portuguese the same line is back in Courier
    // Prime.
    EXPECT_EQ(Label("TxtVersion_Line")->font->name, "DejaVuSans");
    EXPECT_EQ(Label("TxtGreeting")->font->name, "Comfortaa-Bold");
    Press("Prev");
    EXPECT_EQ(Translator::currentLanguageCode(), "pt");
    EXPECT_EQ(Label("TxtVersion_Line")->font->name, "Courier Prime");
    Press("Reverse");
    // "Olá, amigo!" turned round by character and not by byte: the two UTF-8 bytes of "á" stay
    // together.
    EXPECT_EQ(Label("TxtGreeting")->text, "!ogima ,álO");
}

}  // namespace
