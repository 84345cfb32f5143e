// The driver of the scene-support example scenes. In the two curtain scenes
// (`--scene transition_demo_a`, `transition_demo_b`) its buttons go to the other scene behind
// the curtain or back through the history, and its label shows the history. In the physics
// scene (`--scene ui_physics_demo`) it mirrors the children of `physicsItems` into 2D physics
// at start, so the cards and balls fall and bounce on the floor, and Drop lifts them back to
// where they started.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace ui {
class UILabel;
}

namespace lib {

class SceneDemo final : public engine::Component {
public:
    static constexpr float kMetersPerUIPixel = 0.01f;

    std::string nextScene;                       // set in the curtain scenes
    engine::Ref<ui::UILabel> historyLabel;       // set in the curtain scenes
    engine::Ref<engine::GameObject> physicsItems;  // set in the physics scene

    void GoNext();
    void GoBack();
    void Drop();

    void Start() override;
    void Update() override;

private:
    std::vector<engine::Vector3> startPlaces;  // of the mirrors, in the order added
};

}  // namespace lib
