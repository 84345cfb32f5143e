// The game's shell built in code for its tests: a game manager, the ten pages (each a root
// with a PageManager, a fade tween and one button with its box collider), the navigation bar
// with its home button and the home confirmation's "yes" button carrying a reverse play
// tween, and the navigator holding them all. Frames step by a binary-exact 1/8 s, so a
// transition of half a second ends on the fourth frame.
#pragma once

#include <array>
#include <string>

#include "tests/support/EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/NavBarManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/flow/PageManager.h"
#include "ui/input/UIButton.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/UIPlayTween.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UISprite.h"

namespace wooltest {

class ShellFixture : public EngineFixture {
protected:
    static constexpr float kTransition = 0.5f;  // seconds
    static constexpr float kDt = 0.125f;        // seconds a test frame lasts
    static constexpr int kTransitionFrames = 4;

    // With `leadByHand` the game counts as started, so that the test leads the navigator itself.
    void MakeShell(bool leadByHand = true) {
        game = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        game->started = leadByHand;
        static constexpr std::array<const char*, game::kPageCount> names = {
            "NavBar", "Title", "Info", "Capture", "Barber", "Help", "HomeConfirm", "UndoConfirm", "GallerySingle",
            "PopupBox"};
        auto* navObject = engine::GameObject::Create("NavigationManager");
        navObject->SetActive(false);
        nav = navObject->AddComponent<game::NavigationManager>();
        nav->transitionTime = kTransition;
        for (int i = 0; i < game::kPageCount; ++i) {
            auto* root = engine::GameObject::Create(names[i]);
            root->AddComponent<ui::UIPanel>();
            root->AddComponent<ui::TweenAlpha>()->SetEnabled(false);
            pages[i] = root->AddComponent<game::PageManager>();
            nav->pages.emplace_back(pages[i]);
            buttons[i] = MakeButton(names[i] + std::string("Button"), root);
            root->SetActive(false);  // the navigator wakes them
        }
        auto* bar = pages[game::EP_NAVBAR]->gameObject()->AddComponent<game::NavBarManager>();
        bar->homeButton = buttons[game::EP_NAVBAR]->gameObject();
        bar->homeConfirmButton = buttons[game::EP_HOME_CONFIRM]->gameObject();
        auto* fadeOut = bar->homeConfirmButton->AddComponent<ui::UIPlayTween>();
        fadeOut->playDirection = ui::UIPlayTween::Direction::Reverse;
        auto* fadeIn = bar->homeConfirmButton->AddComponent<ui::UIPlayTween>();
        fadeIn->playDirection = ui::UIPlayTween::Direction::Forward;
        reverseTween = fadeOut;
        forwardTween = fadeIn;
        auto* label = engine::GameObject::Create("PopupTitle", pages[game::EP_POPUPBOX]->transform());
        nav->popupBoxTitle = label->AddComponent<ui::UILabel>();
        nav->popupBoxBody = engine::GameObject::Create("PopupBody", pages[game::EP_POPUPBOX]->transform())
                                ->AddComponent<ui::UILabel>();
        navObject->SetActive(true);
        if (leadByHand) StepShell();  // every page's first frame: buttons collected
    }

    static ui::UIButton* MakeButton(const std::string& name, engine::GameObject* parent) {
        auto* o = engine::GameObject::Create(name, parent->transform());
        o->AddComponent<ui::UISprite>();
        o->AddComponent<engine::BoxCollider2D>();
        return o->AddComponent<ui::UIButton>();
    }

    void StepShell(int frames = 1) { Step(frames, kDt); }

    // Shows the title page the way the game starts, then lets its transition end.
    void StartAtTitle() {
        nav->HideAllPages();
        nav->ShowTitlePage();
        StepShell(kTransitionFrames);
    }
    // From the title through the navigator's own show, to a page in front, settled.
    void SettleOn(game::ePages page) {
        nav->ShowPage(page);
        StepShell(kTransitionFrames);
    }

    bool Active(game::ePages page) const { return pages[page]->gameObject()->activeSelf(); }
    bool Touchable(game::ePages page) const {
        return buttons[page]->GetComponent<engine::BoxCollider2D>()->enabled();
    }
    bool Locked() const { return game->lockInput; }

    game::GameManager* game = nullptr;
    game::NavigationManager* nav = nullptr;
    std::array<game::PageManager*, game::kPageCount> pages{};
    std::array<ui::UIButton*, game::kPageCount> buttons{};
    ui::UIPlayTween* reverseTween = nullptr;
    ui::UIPlayTween* forwardTween = nullptr;
};

}  // namespace wooltest
