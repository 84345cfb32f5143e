// One page of the game: a UI panel whose root object carries this component. The navigator
// shows and hides the page through it, and switches the touchability of all the page's
// buttons on and off. The page's big pictures (TextureManager) register here and are loaded
// when the page shows and released when it hides.
// It leans on the UI toolkit's buttons (touched through their box colliders); it does not
// fade pages (the scene's tweens do) nor decide which page is in front (the navigator does).
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/input/UIButton.h"

namespace game {

class TextureManager;

class PageManager final : public engine::Component {
public:
    // The page's registered pictures, in registration order.
    std::vector<engine::Ref<TextureManager>> textures;
    // The page's buttons, collected once when the page is first active (those on inactive
    // descendants at that moment are left out).
    std::vector<engine::Ref<ui::UIButton>> buttons;

    // Loads (show) or releases the page's pictures, then activates or deactivates the page.
    void ShowPage(bool show);
    // Switches the box colliders of the page's buttons: a disabled one cannot be touched and
    // keeps its look.
    void EnableButtons(bool enable);
    void RegisterTexture(TextureManager* tm);

    // The buttons are collected once every button of the page has taken its colour.
    void Start() override;

private:
    void CollectButtons();
    bool collected_ = false;
};

}  // namespace game
