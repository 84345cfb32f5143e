/*
 * Switches the home button by the navigator's current page, so currentPage must be set before the
 * call; without a navigator the button shows.
 */
#include "game/shell/NavBarManager.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/NavigationManager.h"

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
