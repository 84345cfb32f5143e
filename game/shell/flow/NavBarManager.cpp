/*
 * Keeps the bar's two buttons in step with the page in front and with the window's layout.
 * UpdateNavBar sets the home button's visibility before placing the music button, since the
 * placement reads it; LateUpdate repeats only the placement, when the UI root's layout generation
 * has changed.
 */
#include "game/shell/flow/NavBarManager.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "game/shell/flow/NavigationManager.h"
#include "ui/widgets/UIRoot.h"

namespace game {

REGISTER_COMPONENT(NavBarManager) {
    d.Field("homeButton", &NavBarManager::homeButton);
    d.Field("homeConfirmButton", &NavBarManager::homeConfirmButton);
    d.Field("musicButton", &NavBarManager::musicButton);
    d.Field("musicBesideHome", &NavBarManager::musicBesideHome);
    d.Operation("UpdateNavBar", &NavBarManager::UpdateNavBar);
}

void NavBarManager::UpdateNavBar() {
    if (!homeButton) return;
    homeButton->SetActive(NavigationManager::CurrentPage() != EP_TITLE);
    PlaceMusicButton();
}

void NavBarManager::PlaceMusicButton() {
    if (!homeButton || !musicButton) return;
    const engine::Vector3 corner = homeButton->transform()->localPosition();
    const ui::UIRoot* root = ui::UIRoot::Of(*this);
    if (root) laidOutGeneration_ = root->layoutGeneration();
    // The side is judged in the root's space, while the offset is applied in the button's local
    // space. With the default 190, a home button at local x 850 on the right puts the music button
    // at 660, and one at -850 on the left puts it at -660.
    const bool onTheRight =
        root && root->transform()->InverseTransformPoint(homeButton->transform()->position()).x > 0.0f;
    const float beside = onTheRight ? -musicBesideHome : musicBesideHome;
    musicButton->transform()->SetLocalPosition(homeButton->activeSelf() ? corner + engine::Vector3{beside, 0, 0}
                                                                        : corner);
}

void NavBarManager::LateUpdate() {
    const ui::UIRoot* root = ui::UIRoot::Of(*this);
    if (root && root->layoutGeneration() != laidOutGeneration_) PlaceMusicButton();
}

}  // namespace game
