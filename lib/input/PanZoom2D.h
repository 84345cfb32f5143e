// Lets the player drag a 2D object (a map, a picture larger than the screen) with one finger
// and pinch it with two, with momentum after release and limits that keep it covering, or
// inside, given world boxes. It moves and scales the object it sits on, not the camera:
// driven by the touch tracker's drag and multi-touch events and by its own late tick, so
// it sees the frame's finger positions after every ordinary tick. Touches must be started
// (Touches::Init) by the application.
//
// Limits (when the camera, the four world corners and the object's two edge markers are
// set): an object smaller on screen than the small box stays inside the big box; one at
// least as large always covers the small box. Drift after release is counted in frames.
// The scale stays within the two zoom factors (taken in either order, never below
// kSmallestScale); two fingers at one point leave the scale as it is for that frame.
// The timed Pan/Zoom forms need a tweening facility this build does not have: they warn on
// the console and do not move the object.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace lib {

class PanZoom2D final : public engine::Component {
public:
    enum class State { idle = 0, pan = 1, zoom = 2, drift = 3 };

    static constexpr float kSmallestScale = 0.01f;     // of the sampled size, whatever the limits say
    static constexpr float kMomentumAtRest = 0.00001f;  // squared world units per frame at which drift stops

    float maxZoomFactor = 2.0f;    // largest scale relative to the sampled size
    float minZoomFactor = 0.5f;    // smallest scale relative to the sampled size
    float panFactor = 1.0f;        // multiplier on the finger's world movement
    float momentumDrag = 0.8f;     // share of the movement kept at each drifting frame, 0..1
    engine::Ref<engine::Camera> useCamera;  // empty: the main camera

    // Corners of the box a small object stays inside, of the box a large one keeps covered,
    // and markers on the object's own bottom-left and top-right corners (set in the scene).
    engine::Ref<engine::GameObject> worldBigLimitBL, worldBigLimitTR;
    engine::Ref<engine::GameObject> worldSmallLimitBL, worldSmallLimitTR;
    engine::Ref<engine::GameObject> objectEdgeBL, objectEdgeTR;

    float scale() const { return curScale; }
    State state() const { return state_; }
    bool disabled() const { return disabled_; }
    void SetDisabled(bool disabled);

    void ResampleOriginalValues();
    void SetPanLimits(engine::GameObject* worldLimitBL, engine::GameObject* worldLimitTR, engine::GameObject* edgeBL,
                      engine::GameObject* edgeTR);
    void SetPanLimits(engine::GameObject* bigBL, engine::GameObject* bigTR, engine::GameObject* smallBL,
                      engine::GameObject* smallTR, engine::GameObject* edgeBL, engine::GameObject* edgeTR);
    void PanZoomTo(engine::Vector3 position, float scale, float seconds = 0.0f);
    void PanTo(engine::Vector3 position, float seconds = 0.0f);
    void ZoomTo(float scale, float seconds = 0.0f);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnStartDrag();
    void OnEndDrag();
    void OnStartMultiTouch();
    void OnEndMultiTouch();

private:
    void Pan();
    void Zoom();
    void Drift();
    void Move(engine::Vector3 delta);
    void ApplyPanLimits();
    engine::Vector3 World(engine::Vector2 screen) const;
    float ClampScale(float scale) const;
    static void WarnNoTweening(const char* operation, float seconds);

    bool disabled_ = false;
    State state_ = State::idle;
    engine::Vector2 prevPanTouch;
    int panFingerID = 0;
    engine::Vector3 momentum;
    engine::Vector2 prevZoomTouch1, prevZoomTouch2;
    int zoomFinger1 = 0, zoomFinger2 = 1;
    engine::Vector3 origScale{1, 1, 1};
    float curScale = 1.0f;
};

}  // namespace lib
