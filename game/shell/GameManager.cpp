/*
 * Publishes the component on Awake as the sInst through which InputLocked reads the lock.
 */
#include "game/shell/GameManager.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/Singleton.h"

namespace game {

REGISTER_COMPONENT(GameManager) {}

namespace {
const SingletonReset<GameManager> reset("GameManager");
}

void GameManager::Awake() { RegisterSingleton(sInst, *this); }

}  // namespace game
