#include "game/tools/HairTool.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/barber/FaceExpression.h"
#include "game/tools/ToolManager.h"
#include "game/wool/Folicle.h"
#include "game/wool/Tuft.h"

namespace game {

REGISTER_COMPONENT(HairTool) {}

namespace {
constexpr int kClipSounds = 4, kGrowerSounds = 3, kSnipSounds = 3, kCombSounds = 3;
}

// A tuft's collider sits on its sprite child; a follicle's on the follicle itself.
void HairTool::Contact(engine::Collider2D& other) {
    ToolManager* tools = ToolManager::sInst;
    if (!tools) return;
    const float now = engine::Time::unscaledTime();
    if (now < lastApplyTime + tools->GetCurrentApplyRate()) return;
    // A tuft's collider sits on a child of the tuft; a bare follicle's on the follicle. The
    // follicle is looked for only where there is no tuft, since the wool is mostly tufts.
    engine::Transform* parent = other.transform()->parent();
    Tuft* tuft = parent ? parent->GetComponent<Tuft>() : nullptr;
    Folicle* folicle = tuft ? nullptr : other.GetComponent<Folicle>();
    const bool applied = tuft ? tools->ApplyTool(tuft) : (folicle && tools->ApplyTool(folicle));
    if (!applied) return;
    lastApplyTime = now;
    ApplySound();
    if (FaceExpression* face = FaceExpression::OfActiveHead()) face->ToolTouched(tools->currentTool);
}

void HairTool::ApplySound() {
    SoundManager* sounds = SoundManager::sInst;
    if (!sounds || !ToolManager::sInst) return;
    using S = SoundManager;
    switch (ToolManager::sInst->currentTool) {
        case ToolManager::ET_CLIPPERS:
            sounds->PlaySound(static_cast<S::eSfx>(S::SFX_CLIP_01 + engine::Random::Range(0, kClipSounds)), true);
            break;
        case ToolManager::ET_SCISSORS: sounds->PlaySound(S::SFX_SCISSORS_SNIP_01, kSnipSounds, false); break;
        case ToolManager::ET_COMB: sounds->PlaySound(S::SFX_COMBING_01, kCombSounds, false); break;
        case ToolManager::ET_CURLER: sounds->PlaySound(S::SFX_TOOL_SWIPE, false); break;
        case ToolManager::ET_GROWER:
            sounds->PlaySound(static_cast<S::eSfx>(S::SFX_GROWER_01 + engine::Random::Range(0, kGrowerSounds)), true);
            break;
        default: break;
    }
}

}  // namespace game
