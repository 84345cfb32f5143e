// Keeps one child of its scroll view (on the same object) centred: at the end of every drag
// it picks the child that will lie nearest the view's resting centre once the release's
// momentum has run out, stops the momentum, and springs the view until that child sits on
// the centre. The centred child is reported to listeners and kept in centeredObject. A
// view that has children but no centred one yet centres at once.
#pragma once

#include <functional>
#include <map>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace ui {

class UIScrollView;

class UICenterOnChild final : public engine::Component {
public:
    static constexpr float SnapDistance = 0.5f;  // virtual pixels; closer counts as arrived
    float springStrength = 8.0f;                // per second: the gap shrinks by e^(-8) each second

    engine::GameObject* centeredObject() const { return centered_; }
    bool isCentering() const { return springing_; }
    // Picks the nearest child now and springs to it.
    void Recenter();
    // Springs so that this child (of the scroll view) is centred.
    void CenterOn(engine::GameObject* child);

    using CenterListener = std::function<void(engine::GameObject*)>;
    int AddCenterListener(CenterListener listener);
    void RemoveCenterListener(int id);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Where the scroll view stands with nobody dragging, in world space.
    engine::Vector3 CentreInWorld() const;

    engine::Ref<UIScrollView> view_;
    engine::Ref<engine::GameObject> centered_;
    engine::Vector3 target_;  // the scroll view's local position that centres the child
    bool springing_ = false;
    int dragListener_ = 0;
    std::map<int, CenterListener> listeners_;
    int nextListener_ = 1;
};

}  // namespace ui
