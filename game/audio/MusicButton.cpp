/*
 * Shows and flips the music setting held by the sound manager, so the button keeps no state of its
 * own: a click toggles first and then redraws the picture from the manager's new answer.
 */
#include "game/audio/MusicButton.h"

#include "engine/reflect/TypeDescription.h"
#include "game/audio/SoundManager.h"
#include "ui/widgets/UISprite.h"

namespace game {

REGISTER_COMPONENT(MusicButton) {
    d.Field("onSprite", &MusicButton::onSprite);
    d.Field("offSprite", &MusicButton::offSprite);
    d.Operation("OnClick", &MusicButton::OnClick);
}

void MusicButton::OnClick() {
    if (SoundManager::sInst) SoundManager::sInst->ToggleMusic();
    ShowSetting();
}

void MusicButton::ShowSetting() {
    auto* widget = GetComponent<ui::UISprite>();
    if (!widget || !SoundManager::sInst) return;
    widget->sprite = SoundManager::sInst->musicOn() ? onSprite : offSprite;
}

}  // namespace game
