/*
 * Checks that a label takes its key's text on activation and follows a later change of language.
 */
#include "ui/languagetable/UILocalize.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "ui/languagetable/Localization.h"
#include "ui/widgets/UILabel.h"

namespace wooltest {
namespace {

class UILocalizeTest : public EngineFixture {};

TEST_F(UILocalizeTest, HelloTheLabelSaysTheKeysTextAndFollowsTheLanguage) {
    ui::Localization::Load("KEY,English,French,Russian\n#Play,Play,Jouer,Играть\n", "test");
    auto* o = engine::GameObject::Create("PlayText");
    // Inactive while it is put together, so that the key is set before activation fills the label.
    o->SetActive(false);
    auto* label = o->AddComponent<ui::UILabel>();
    o->AddComponent<ui::UILocalize>()->key = "#Play";
    o->SetActive(true);
    EXPECT_EQ(label->text, "Play");
    ui::Localization::SetLanguage("Russian");
    Step();
    EXPECT_EQ(label->text, "Играть");
    o->SetActive(false);
    // Changed while the object is inactive: activation alone must bring the new text, as no frame
    // runs before the check.
    ui::Localization::SetLanguage("French");
    o->SetActive(true);
    EXPECT_EQ(label->text, "Jouer");
}

}  // namespace
}  // namespace wooltest
