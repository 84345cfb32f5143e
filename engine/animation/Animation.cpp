/*
 * Keeps one playback state per clip name and switches those states on, off and back to zero.
 * Public operations go through EnsureStates, directly or by way of GetState and States, so the
 * list catches up with the clip fields before it is used. Playback itself is left to the states,
 * which receive the elapsed time and the game object.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER_COMPONENT(Animation) {
    d.Field("clip", &Animation::clip);
    d.Field("clips", &Animation::clips);
    d.Field("playAutomatically", &Animation::playAutomatically);
}

// States follow the clips: each clip (and the default clip) gets one, made on first need,
// so clips set after the component was created still count.
void Animation::EnsureStates() {
    auto add = [this](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        // The name is the identity: of two clips with the same name, only the first gets a state.
        const bool known = std::any_of(states_.begin(), states_.end(), [&c](const auto& s) { return s->name() == c->name; });
        // Each state is held by its own unique_ptr, so pointers handed out earlier stay valid when
        // the vector grows.
        if (!known) states_.push_back(std::make_unique<AnimationState>(c->name, c));
    };
    for (const auto& c : clips) add(c);
    add(clip);
}

AnimationState* Animation::GetState(std::string_view name) {
    EnsureStates();
    for (const auto& s : states_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

// Lookup for operations where an unknown name is a mistake worth a log line; IsPlaying uses
// GetState instead and stays silent.
AnimationState* Animation::Named(std::string_view name, const char* operation) {
    AnimationState* state = GetState(name);
    if (!state) Console::LogError(Description() + "." + operation + ": no animation state '" + std::string(name) + "'");
    return state;
}

std::vector<AnimationState*> Animation::States() {
    EnsureStates();
    std::vector<AnimationState*> all;
    for (const auto& s : states_) all.push_back(s.get());
    return all;
}

bool Animation::Play() {
    if (!clip) {
        Console::LogError(Description() + ".Play: there is no default clip");
        return false;
    }
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = Named(name, "Play");
    if (!state) return false;
    for (AnimationState* other : States()) {
        if (other == state) continue;
        other->enabled = false;
        other->time = 0.0f;
    }
    // The chosen state's time is left alone, so playing it again does not restart it.
    state->enabled = true;
    return true;
}

void Animation::Stop() {
    for (AnimationState* s : States()) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Named(name, "Stop")) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Named(name, "Rewind")) s->time = 0.0f;
}

void Animation::Sample() {
    for (AnimationState* s : States()) {
        if (s->enabled) s->Sample(*gameObject());
    }
}

bool Animation::IsPlaying(std::string_view name) {
    const AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() {
    const auto all = States();
    return std::any_of(all.begin(), all.end(), [](const AnimationState* s) { return s->enabled; });
}

void Animation::Advance(float seconds) {
    // States() returns a copy of the pointers, so the loop holds even if a state is added during
    // it.
    for (AnimationState* s : States()) s->Advance(seconds, *gameObject());
}

void Animation::OnEnable() {
    AnimationComponent::OnEnable();
    // Play would stop the other states, so it is skipped when one is already enabled. Testing the
    // clip first avoids the error line for a missing default.
    if (playAutomatically && clip && !isPlaying()) Play();
}

}  // namespace engine
