// The legacy animation component: a set of named states, one per clip (named after the
// clip), each with its own enabled flag, weight, speed, time and wrap mode. Play starts one
// state and stops the others; every enabled state is applied each frame, in the order of
// `clips` (a later state overrides an earlier one on the same property: weights choose the
// leading state for callers, they do not blend). Stop, Rewind and Sample do what they say.
// An unknown state name is one console line and does nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponent.h"
#include "engine/animation/AnimationState.h"

namespace engine {

class Animation final : public AnimationComponent {
public:
    std::shared_ptr<AnimationClip> clip;                 // the default clip, also a state
    std::vector<std::shared_ptr<AnimationClip>> clips;   // every clip, one state each
    bool playAutomatically = true;                       // play the default clip when enabled

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the named state from where it stands (from the start unless it is already
    // playing) and stops every other state. False for an unknown name.
    bool Play(std::string_view name);
    // Stops every state and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    // Applies every enabled state at its current time, now.
    void Sample();

    bool IsPlaying(std::string_view name);
    bool isPlaying();
    // The named state, or nullptr.
    AnimationState* GetState(std::string_view name);
    // Every state, in the order of the clips.
    std::vector<AnimationState*> States();

    void Advance(float seconds) override;

protected:
    void OnEnable() override;

private:
    void EnsureStates();
    AnimationState* Named(std::string_view name, const char* operation);

    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
