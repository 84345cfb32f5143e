#include "game/shell/flow/NavBarManager.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/flow/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(NavBarManager) {
    d.Field("homeButton", &NavBarManager::homeButton);
    d.Field("homeConfirmButton", &NavBarManager::homeConfirmButton);
    d.Operation("UpdateNavBar", &NavBarManager::UpdateNavBar);
}

void NavBarManager::UpdateNavBar() {
    if (homeButton) homeButton->SetActive(NavigationManager::CurrentPage() != EP_TITLE);
}

}  // namespace game
