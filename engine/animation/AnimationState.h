// One clip being played on an object: where its playhead is, how fast it runs and how it
// wraps. Each Advance moves the playhead, applies the clip there and calls the events the
// playhead passed, in the order it passed them (also across loops and when running
// backwards). An event fires when the playhead reaches its time: at the start of a pass an
// event at 0 fires at once, and in a clip that ends (Once, ClampForever) one at the very end
// fires as it arrives.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"

namespace engine {

class GameObject;

class AnimationState {
public:
    // Event passes one Advance may make over a very short looping clip.
    static constexpr int kMaxLoopsPerAdvance = 64;

    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    bool enabled = false;  // playing
    float weight = 1.0f;   // which state leads (see Animation); no blending
    float speed = 1.0f;    // multiple of the clip's own pace; negative runs backwards
    float time = 0.0f;     // seconds into the clip (beyond its length for looping clips)
    WrapMode wrapMode;

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length; }
    // 0 at the start, 1 at the end of the first pass.
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }

    // Moves the playhead by `seconds` x speed, applies the clip to `root` and calls the events
    // passed. A Once clip that reaches its end holds the last pose, stops and rewinds.
    void Advance(float seconds, GameObject& root);
    // Applies the clip at the current time.
    void Sample(GameObject& root);

private:
    ClipBinding& Binding(GameObject& root);
    float ClipTime(float t) const;
    void FireEventsBetween(float from, float to);

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    std::optional<ClipBinding> binding_;
};

}  // namespace engine
