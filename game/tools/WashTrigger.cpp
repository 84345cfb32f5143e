/*
 * Carries the wash animation's moments to the wool, the sounds and the ToolManager, whose input
 * lock ends with ShampooFinished.
 */
#include "game/tools/WashTrigger.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeDescription.h"
#include "game/audio/SoundManager.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"

namespace game {

REGISTER_COMPONENT(WashTrigger) {
    d.Operation("WashTriggerAction", &WashTrigger::WashTriggerAction);
    d.Operation("BubbleSoundTrigger", &WashTrigger::BubbleSoundTrigger);
    d.Operation("TowelSoundTrigger", &WashTrigger::TowelSoundTrigger);
    d.Operation("ShampooFinished", &WashTrigger::ShampooFinished);
}

namespace {
constexpr int kBubblingSounds = 3;
}

void WashTrigger::WashTriggerAction() {
    // The wool is cleaned even without a ToolManager; only the clearing of the bubbles and the
    // record entry need one.
    if (HairManager::sInst) HairManager::sInst->CleanHair();
    if (!ToolManager::sInst) return;
    ToolManager::sInst->CleanShampoo();
    ToolManager::sInst->RecordWash();
}

void WashTrigger::BubbleSoundTrigger() {
    if (!SoundManager::sInst) return;
    const int r = engine::Random::Range(0, kBubblingSounds);
    // The number drawn is added to SFX_BUBBLING_01, so the bubbling sounds must follow one another
    // in eSfx: 1 picks the one right after it.
    SoundManager::sInst->PlaySound(static_cast<SoundManager::eSfx>(SoundManager::SFX_BUBBLING_01 + r), true);
}

void WashTrigger::TowelSoundTrigger() {
    if (SoundManager::sInst) SoundManager::sInst->PlaySound(SoundManager::SFX_TOWEL_DRY, true);
}

void WashTrigger::ShampooFinished() {
    if (ToolManager::sInst) ToolManager::sInst->ShampooFinished();
}

}  // namespace game
