/*
 * Advances a snapshot of the registered players in ascending instance ID, all by the same time
 * step.
 */
#include "engine/animation/AnimationModule.h"

#include <vector>

#include "engine/Engine.h"

namespace engine {

ENGINE_MODULE(AnimationModule, 300);

void AnimationModule::Animate() {
    // A copy: events may enable or disable players.
    std::vector<Ref<AnimationComponent>> players;
    for (const auto& [id, player] : players_) players.push_back(player);
    const float seconds = engine_.time().deltaTime;
    for (const Ref<AnimationComponent>& ref : players) {
        // A player that an earlier one's event destroyed or disabled is skipped.
        if (AnimationComponent* player = ref.Get(); player && player->isActiveAndEnabled()) player->Advance(seconds);
    }
}

}  // namespace engine
