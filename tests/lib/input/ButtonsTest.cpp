/*
 * Checks how the buttons of a view are wired to a click handler: which objects get a
 * ButtonComponent, who hears a click, and when a click is dropped. Each test starts from the same
 * small object tree and calls Buttons::Init on its root. Clicks are then made on the UI buttons,
 * so they pass through the component before reaching the handlers, which note who was called and
 * with which object.
 */
#include "lib/input/Buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/input/Touches.h"
#include "tests/support/EngineFixture.h"
#include "ui/input/UIButton.h"

namespace {

using engine::GameObject;
using lib::ButtonComponent;
using lib::Buttons;

// A title view: BtnPlay and BtnInfo (inside a hidden row) are buttons, Title is a label,
// BtnBroken is named as a button but has none. Clicks go through the UI buttons themselves.
class ButtonsTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = GameObject::Create("Title View");
        play = Button("BtnPlay", view);
        GameObject* row = GameObject::Create("Row", view->transform());
        // Hidden before its button is added, so Init finds BtnInfo only if its search includes
        // inactive objects.
        row->SetActive(false);
        info = Button("BtnInfo", row);
        GameObject::Create("Title", view->transform());
        broken = GameObject::Create("BtnBroken", view->transform());
    }
    GameObject* Button(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent->transform());
        object->AddComponent<ui::UIButton>();
        return object;
    }
    ButtonComponent::ClickHandler Note(const std::string& who) {
        // Notes the handler's label as well as the clicked object, so that tests with several
        // handlers can tell them apart and see their order.
        return [this, who](GameObject* clicked) { clicks.push_back(who + ":" + clicked->name()); };
    }
    const std::string& log() { return lib::DevPanel::component()->messages; }
    GameObject* view = nullptr;
    GameObject* play = nullptr;
    GameObject* info = nullptr;
    GameObject* broken = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ButtonsTest, HelloEveryBtnButtonOfTheViewCallsTheHandlerWithItself) {
    Buttons::Init(view, Note("view"));
    EXPECT_NE(play->GetComponent<ButtonComponent>(), nullptr);
    EXPECT_NE(info->GetComponent<ButtonComponent>(), nullptr) << "inactive ones too";
    EXPECT_EQ(GameObject::Find("Title View/Title")->GetComponent<ButtonComponent>(), nullptr);
    play->GetComponent<ui::UIButton>()->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"view:BtnPlay"}));
}

TEST_F(ButtonsTest, ABtnObjectWithoutAButtonIsReportedWithItsPathAndSkipped) {
    Buttons::Init(view, Note("view"));
    // The object gets no component, but Init must still go on to equip the others.
    EXPECT_EQ(broken->GetComponent<ButtonComponent>(), nullptr);
    EXPECT_NE(log().find("Buttons.Init: Missing Button component: /Title View/BtnBroken"), std::string::npos) << log();
}

TEST_F(ButtonsTest, TheDefaultHandlerHearsFirstAndASecondInitKeepsTheFirstHandler) {
    ButtonComponent::DefaultClickHandler = Note("default");
    Buttons::Init(view, Note("first"));
    // BtnPlay is already equipped, so this call must neither replace its handler nor add a second
    // one. Otherwise "second" would show up in the list.
    Buttons::Init(view, Note("second"));
    play->GetComponent<ui::UIButton>()->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"default:BtnPlay", "first:BtnPlay"}));
}

TEST_F(ButtonsTest, AClickWithoutAHandlerIsReportedAndOneWhileTheDeveloperPanelHoldsTheInputIsIgnored) {
    // A null handler is accepted here. The component is still added, and the gap is reported only
    // when a click arrives.
    Buttons::Init(view, nullptr);
    play->GetComponent<ui::UIButton>()->Click();
    EXPECT_NE(log().find("ButtonComponent: /Title View/BtnPlay clicked but handler is null"), std::string::npos);
    // A working handler is set first, so that the empty list below can only come from the flag and
    // not from a missing handler.
    play->GetComponent<ButtonComponent>()->clickHandler = Note("view");
    lib::Touches::isOverQuickGUI = true;
    play->GetComponent<ui::UIButton>()->Click();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonsTest, SetInteractableSwitchesOnlyTheEquippedButtons) {
    GameObject* later = Button("BtnLater", view);
    Buttons::Init(view, Note("view"));
    // Takes the component away at once but leaves the UI button, so BtnLater is a button that is
    // no longer equipped. SetInteractable goes by the component and must pass it over.
    engine::Object::DestroyImmediate(later->GetComponent<ButtonComponent>());
    Buttons::SetInteractable(view, false);
    EXPECT_FALSE(play->GetComponent<ui::UIButton>()->interactable());
    EXPECT_FALSE(info->GetComponent<ui::UIButton>()->interactable());
    EXPECT_TRUE(later->GetComponent<ui::UIButton>()->interactable());
    // A switched-off button swallows the click before any handler hears it.
    play->GetComponent<ui::UIButton>()->Click();
    EXPECT_TRUE(clicks.empty());
    Buttons::SetInteractable(view, true);
    EXPECT_TRUE(play->GetComponent<ui::UIButton>()->interactable());
}

}  // namespace
