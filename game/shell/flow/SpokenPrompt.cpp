/*
 * Builds the path of a spoken clip from a localisation key and has it spoken from Update. Enabling
 * the object or calling SayAgainUnder only raises a flag, so several requests before the next
 * Update give one playback.
 */
#include "game/shell/flow/SpokenPrompt.h"

#include <algorithm>
#include <cctype>

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/shell/flow/GameManager.h"
#include "ui/languagetable/Localization.h"

namespace game {

REGISTER_COMPONENT(SpokenPrompt) {
    d.Field("key", &SpokenPrompt::key);
}

// "#Capture_Guide" in "French" gives "Voices/French/capture_guide": the language keeps its case.
std::string SpokenPrompt::ClipPath(std::string_view key, std::string_view language) {
    if (key.starts_with('#')) key.remove_prefix(1);
    std::string name(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "Voices/" + std::string(language) + "/" + name;
}

void SpokenPrompt::SayAgainUnder(const engine::GameObject& page) {
    for (SpokenPrompt* prompt : page.GetComponentsInChildren<SpokenPrompt>()) prompt->pending_ = true;
}

void SpokenPrompt::Update() {
    if (!pending_) return;
    // Cleared before the start check, so a prompt woken during set-up is dropped, not saved for
    // later.
    pending_ = false;
    // Before the game starts every page is woken at once to set itself up: nobody is shown yet.
    const bool starting = GameManager::sInst && !GameManager::sInst->started;
    if (!starting && SoundManager::sInst) SoundManager::sInst->Speak(ClipPath(key, ui::Localization::language()));
}

}  // namespace game
