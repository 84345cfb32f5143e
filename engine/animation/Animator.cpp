/*
 * Turns the authored state list into one running AnimationState: Play looks a name up and builds a
 * fresh state, and Advance moves it on by the frame time multiplied by both speeds.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool FieldTraits<AnimatorStateEntry>::Read(const nlohmann::json& j, AnimatorStateEntry& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name") || !j.contains("clip")) {
        fields::WrongKind(ctx, "a state {\"name\", \"clip\", \"speed\"}", j);
        return false;
    }
    // Reading stops at the first field that fails, so out may be left partly filled; an absent
    // speed keeps the value out already had.
    return FieldTraits<std::string>::Read(j["name"], out.name, ctx) &&
           FieldTraits<std::shared_ptr<AnimationClip>>::Read(j["clip"], out.clip, ctx) &&
           (!j.contains("speed") || FieldTraits<float>::Read(j["speed"], out.speed, ctx));
}

REGISTER_COMPONENT(Animator) {
    d.Field("states", &Animator::states);
    d.Field("defaultState", &Animator::defaultState);
    d.Field("speed", &Animator::speed);
}

void Animator::Play(std::string_view stateName) {
    // With duplicate names the first entry wins, even when only a later one has a clip.
    auto entry = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == stateName; });
    if (entry == states.end() || !entry->clip) {
        Console::LogError(Description() + ".Play: no state '" + std::string(stateName) + "' with a clip");
        return;
    }
    current_ = std::make_shared<AnimationState>(entry->name, entry->clip);
    const WrapMode clipMode = entry->clip->wrapMode;
    // Once becomes ClampForever, because a Once state would disable itself and rewind to 0 at its
    // end.
    current_->wrapMode = clipMode == WrapMode::Loop || clipMode == WrapMode::PingPong ? clipMode : WrapMode::ClampForever;
    current_->speed = entry->speed;
    current_->enabled = true;
}

std::string Animator::currentState() const { return current_ ? current_->name() : std::string(); }

void Animator::Advance(float seconds) {
    // Held here: an event of this state may switch to another one.
    if (const std::shared_ptr<AnimationState> playing = current_) playing->Advance(seconds * speed, *gameObject());
}

void Animator::OnEnable() {
    AnimationComponent::OnEnable();
    // Enabling again keeps the current state and its playhead.
    if (!current_ && !defaultState.empty()) Play(defaultState);
}

}  // namespace engine
