// Plays one named state at a time; each state names a clip and its own speed. Play(name)
// switches to that state from its start (also when it is the current one). A looping or
// bouncing clip keeps running; any other holds its last pose at the end, and the animator
// stays in the state. The default state starts when the component is first enabled.
// An unknown state name is one console line and changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponent.h"
#include "engine/animation/AnimationState.h"

namespace engine {

// One state of an animator; in a scene file {"name": "BubbleSquirt", "clip": ..., "speed": 1}.
struct AnimatorStateEntry {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
};

template <> struct FieldTraits<AnimatorStateEntry> : NoRemap<AnimatorStateEntry> {
    static bool Read(const nlohmann::json& j, AnimatorStateEntry& out, LoadContext& ctx);
};

class Animator final : public AnimationComponent {
public:
    std::vector<AnimatorStateEntry> states;
    std::string defaultState;  // empty: none until Play
    float speed = 1.0f;        // multiple of every state's pace

    void Play(std::string_view stateName);
    // The current state's name, or "" before any.
    std::string currentState() const;
    bool IsInState(std::string_view stateName) const { return current_ && current_->name() == stateName; }
    // Of the current state: 0 at its start, 1 at the end of its clip's first pass.
    float normalizedTime() const { return current_ ? current_->normalizedTime() : 0.0f; }

    void Advance(float seconds) override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<AnimationState> current_;
};

}  // namespace engine
