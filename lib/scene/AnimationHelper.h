// Operations for animation events on its object's legacy Animation: stop, jump and stop,
// jump and play every enabled state; send a bus event; play or stop a registered sound.
// Every frame it also re-applies the colours of the listed UI images and labels (setting
// each to opaque black and straight back), so a colour written by the animation shows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace ui {
class UILabel;
class UIWidget;
}  // namespace ui

namespace lib {

class AnimationHelper final : public engine::Component {
public:
    std::vector<engine::Ref<ui::UIWidget>> animateImageColor;
    std::vector<engine::Ref<ui::UILabel>> animateTextColor;

    void Stop();
    void GotoAndStop(float time);  // seconds
    void GotoAndPlay(float time);  // seconds
    // The enabled state with the highest weight (the later one on equal weights), or nullptr.
    engine::AnimationState* currentAnim() const;
    void SendEvent(const std::string& eventName);
    void PlaySound(const std::string& id);
    void StopSound(const std::string& id);

    void Start() override;
    void Update() override;

private:
    std::vector<engine::AnimationState*> EnabledStates() const;

    engine::Ref<engine::Animation> animComponent;
};

}  // namespace lib
