// The navigation bar's page: its home button shows on every page but the title page, and the
// music button shows on every page, in the home button's corner on the title page and just
// beside the home button elsewhere, on its side toward the screen's middle (right of it in
// the top left corner, left of it in the top right one); placed again when the window turns. The button that confirms going home carries the fade-out
// tweens the navigator points at the page lying under the confirmation.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class NavBarManager final : public engine::Component {
public:
    engine::Ref<engine::GameObject> homeButton;         // the bar's home button; set in the scene
    engine::Ref<engine::GameObject> homeConfirmButton;  // the "yes, go home" button; set in the scene
    engine::Ref<engine::GameObject> musicButton;        // the bar's music button; set in the scene
    float musicBesideHome = 190.0f;  // local units between the music button and the home button, >= 0

    // Called by the navigator whenever a show, push or pop begins.
    void UpdateNavBar();
    void LateUpdate() override;

private:
    void PlaceMusicButton();
    int laidOutGeneration_ = -1;  // the UI root's layout the buttons were last placed for
};

}  // namespace game
