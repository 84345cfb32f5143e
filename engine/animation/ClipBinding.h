// A clip tied to the object it animates: each curve's path and property are looked up once
// (a missing child or an unknown property is one console line, and that curve does nothing),
// then the clip can be applied at any time and its events called.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Object.h"

namespace engine {

class ClipBinding {
public:
    ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root);

    // Sets every bound property to its curve's value at `clipTime` seconds.
    void Sample(float clipTime) const;
    // Calls the event's operation on the animated object's components (a line when none has it).
    void Fire(const AnimationEvent& event) const;

private:
    struct Bound {
        Ref<GameObject> target;
        const AnimatedProperties::Setter* set;
        const AnimationCurve* curve;
    };
    std::shared_ptr<const AnimationClip> clip_;
    Ref<GameObject> root_;
    std::vector<Bound> bound_;
};

}  // namespace engine
