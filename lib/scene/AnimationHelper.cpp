/*
 * Lets animation clips and their events drive widget colours, playback, sounds and bus events.
 * Update rewrites the colours of the listed widgets each frame, and the playback methods act on
 * the states EnabledStates picks from the Animation found in Start. Without that component they
 * find no states and do nothing.
 */
#include "lib/scene/AnimationHelper.h"

#include "engine/animation/Animation.h"
#include "engine/reflect/TypeDescription.h"
#include "lib/events/Events.h"
#include "lib/sounds/Sounds.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace lib {

// The operations are reachable by these strings, so renaming a method must leave its string alone
// or existing references stop matching.
REGISTER_COMPONENT(AnimationHelper) {
    d.Field("animateImageColor", &AnimationHelper::animateImageColor);
    d.Field("animateTextColor", &AnimationHelper::animateTextColor);
    d.Operation("Stop", &AnimationHelper::Stop);
    d.Operation("GotoAndStop", &AnimationHelper::GotoAndStop);
    d.Operation("GotoAndPlay", &AnimationHelper::GotoAndPlay);
    d.Operation("SendEvent", &AnimationHelper::SendEvent);
    d.Operation("PlaySound", &AnimationHelper::PlaySound);
    d.Operation("StopSound", &AnimationHelper::StopSound);
}

namespace {
// The colour ends as it began; the detour through black makes the second write a real change,
// except on a widget that is already black.
void Reapply(ui::UIWidget& widget) {
    const engine::Color own = widget.color;
    widget.color = engine::Color::Black();
    widget.color = own;
}
}  // namespace

void AnimationHelper::Start() { animComponent = GetComponent<engine::Animation>(); }

void AnimationHelper::Update() {
    for (const auto& image : animateImageColor) {
        // Empty slots in the lists are allowed and skipped.
        if (image) Reapply(*image);
    }
    for (const auto& label : animateTextColor) {
        if (label) Reapply(*label);
    }
}

std::vector<engine::AnimationState*> AnimationHelper::EnabledStates() const {
    std::vector<engine::AnimationState*> enabled;
    if (!animComponent) return enabled;
    for (engine::AnimationState* state : animComponent->States()) {
        if (state->enabled) enabled.push_back(state);
    }
    return enabled;
}

void AnimationHelper::Stop() {
    // Speed 0 freezes a state where it is; it stays enabled, so EnabledStates still returns it.
    for (engine::AnimationState* state : EnabledStates()) state->speed = 0.0f;
}

void AnimationHelper::GotoAndStop(float time) {
    for (engine::AnimationState* state : EnabledStates()) {
        state->speed = 0.0f;
        state->time = time;
    }
}

void AnimationHelper::GotoAndPlay(float time) {
    for (engine::AnimationState* state : EnabledStates()) state->time = time;
}

engine::AnimationState* AnimationHelper::currentAnim() const {
    engine::AnimationState* best = nullptr;
    for (engine::AnimationState* state : EnabledStates()) {
        // The heaviest state wins and a tie goes to the later one: weights 0.5, 1 and 1 give the
        // third. Null when nothing is enabled.
        if (best == nullptr || state->weight >= best->weight) best = state;
    }
    return best;
}

void AnimationHelper::SendEvent(const std::string& eventName) { Events::Send(eventName); }

void AnimationHelper::PlaySound(const std::string& id) { Sounds::Play(id); }

void AnimationHelper::StopSound(const std::string& id) { Sounds::Stop(id); }

}  // namespace lib
