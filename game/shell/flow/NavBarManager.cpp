#include "game/shell/flow/NavBarManager.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "game/shell/flow/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(NavBarManager) {
    d.Field("homeButton", &NavBarManager::homeButton);
    d.Field("homeConfirmButton", &NavBarManager::homeConfirmButton);
    d.Field("musicButton", &NavBarManager::musicButton);
    d.Field("musicBesideHome", &NavBarManager::musicBesideHome);
    d.Operation("UpdateNavBar", &NavBarManager::UpdateNavBar);
}

void NavBarManager::UpdateNavBar() {
    const bool home = NavigationManager::CurrentPage() != EP_TITLE;
    if (!homeButton) return;
    homeButton->SetActive(home);
    if (!musicButton) return;
    const engine::Vector3 corner = homeButton->transform()->localPosition();
    musicButton->transform()->SetLocalPosition(home ? corner + engine::Vector3{musicBesideHome, 0, 0} : corner);
}

}  // namespace game
