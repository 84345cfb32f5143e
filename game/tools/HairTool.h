// The contact handler on the tool's contact area. The physics engine reports every collider
// the area overlaps at every step; at most once per the tool's apply interval (shared by all
// overlaps) the current tool is applied to the touched tuft, or to a bare follicle, and the
// tool's sound plays; the face of the head being groomed is told.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HairTool final : public engine::Component {
public:
    float lastApplyTime = 0.0f;  // real seconds of the last successful application

    void OnTriggerEnter2D(engine::Collider2D& other) override { Contact(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Contact(other); }

    void ApplySound();

private:
    void Contact(engine::Collider2D& other);
};

}  // namespace game
