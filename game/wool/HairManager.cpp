#include "game/wool/HairManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "game/shell/base/Singleton.h"
#include "game/wool/Folicle.h"

namespace game {

REGISTER_COMPONENT(HairManager) {
    d.Field("hairpiece", &HairManager::hairpiece);
    d.Field("wool", &HairManager::wool);
    d.Field("tuftBlueprint", &HairManager::tuftBlueprint);
    d.Operation("Init", &HairManager::Init);
    d.Operation("ResetHair", &HairManager::ResetHair);
    d.Operation("CleanHair", &HairManager::CleanHair);
}

namespace {
const SingletonReset<HairManager> reset("HairManager");
}

std::shared_ptr<engine::Sprite> HairManager::woolVariations::GetRandomWool() const {
    return woolVariants.empty() ? nullptr : woolVariants.front();
}

void HairManager::Awake() { RegisterSingleton(sInst, *this); }

void HairManager::Init() {
    if (!hairpiece) {
        engine::Console::LogError("HairManager.Init: no hairpiece");
        return;
    }
    if (!initialised) {
        for (engine::Transform* child : hairpiece->transform()->children()) {
            if (Folicle* folicle = child->GetComponent<Folicle>()) folicles.emplace_back(folicle);
        }
        for (auto& folicle : folicles) folicle->GenerateFolicle();
        initialised = true;
    }
    ResetHair();
    hairpiece->SetActive(true);
}

void HairManager::ResetHair() {
    for (auto& folicle : folicles) {
        if (folicle) folicle->ResetFolicle();
    }
}

void HairManager::CleanHair() {
    for (auto& folicle : folicles) {
        if (!folicle) continue;
        folicle->CleanFolicle();
        folicle->AddWobble(kCleanWobble);
    }
}

std::shared_ptr<engine::Sprite> HairManager::GetWoolSprite(float size) const {
    const int n = static_cast<int>(wool.size());
    if (n == 0) return nullptr;
    const int i = std::clamp(static_cast<int>(static_cast<float>(n) * size), 0, n - 1);
    return wool[i].GetRandomWool();
}

}  // namespace game
