/*
 * Resolves a clip's curves to target objects and setters up front, so that Sample only evaluates
 * and writes, while Fire sends events to the root object.
 */
#include "engine/animation/ClipBinding.h"

#include "engine/core/Console.h"
#include "engine/scene/Transform.h"

namespace engine {

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root)
    : clip_(std::move(clip)), root_(&root) {
    // Read through clip_, since the parameter was moved from. The curve pointers kept in bound_
    // point into the clip, which clip_ keeps alive.
    for (const ClipCurve& c : clip_->curves) {
        Transform* target = c.path.empty() ? root.transform() : root.transform()->Find(c.path);
        const AnimatedProperties::Setter* set = AnimatedProperties::Find(c.property);
        const std::string where = "Animation '" + clip_->name + "' on '" + root.name() + "': ";
        if (!target) Console::LogError(where + "no child at path '" + c.path + "'");
        else if (!set) Console::LogError(where + "unknown property '" + c.property + "'");
        else bound_.push_back({target->gameObject(), set, &c.curve});
    }
}

void ClipBinding::Sample(float clipTime) const {
    for (const Bound& b : bound_) {
        // A target destroyed since binding is skipped, and the other curves still apply.
        if (GameObject* target = b.target.Get()) (*b.set)(*target, b.curve->Evaluate(clipTime));
    }
}

void ClipBinding::Fire(const AnimationEvent& event) const {
    if (GameObject* root = root_.Get()) root->SendMessage(event.functionName, event.parameter, /*requireReceiver=*/true);
}

}  // namespace engine
