/*
 * Publishes the component on Awake as the sInst through which CurrentPage finds the page in front.
 */
#include "game/shell/NavigationManager.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/Singleton.h"

namespace game {

REGISTER_COMPONENT(NavigationManager) {}

namespace {
const SingletonReset<NavigationManager> reset("NavigationManager");
}

void NavigationManager::Awake() { RegisterSingleton(sInst, *this); }

}  // namespace game
