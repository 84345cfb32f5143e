// The touch tracker's per-frame driver, one per process on "TouchesRuntime": it refills
// Touches' arrays from the platform (or the mouse) and runs the gesture steps in a fixed
// order, sending each gesture on the bus. The state is private; Touches.h tells what the
// gestures are.
#pragma once

#include <limits>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "lib/input/TouchClone.h"

namespace lib {

class TouchesComponent final : public engine::Component {
public:
    // Forgets the touches of the previous frames: the tracker starts over.
    void ResetDriver();

    void Update() override;

private:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    void ReadTouches();
    void ReadMouse();
    void Record(const TouchClone& touch, int index);
    void Gestures();
    const TouchClone* FirstTouch() const;
    float CancelDistancePixels() const;
    void Send(std::string_view type, engine::Vector2 position, const char* trace, bool traceFirst = false);

    void Press();
    void Release();
    void StartDrag();
    void EndDrag();
    void StartMultiTouch();
    void EndMultiTouch();
    void Click();

    float tapStartTime = kNever;
    engine::Vector2 tapStartPos;
    float doubleTapStartTime = -kNever;
    engine::Vector2 doubleTapStartPos;
    bool isTapping = false;
    bool isDragging = false;
    bool isMultiTouch = false;
    bool wasMultiTouch = false;
    bool mouseEndPending = false;
    engine::Vector2 lastMousePosition;  // where the pointer was at the last frame  // the button went down and up in one frame: end it next frame
};

}  // namespace lib
