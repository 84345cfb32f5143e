/*
 * Turns the touch tracker's drag and multi-touch events into movement and scaling of the object's
 * transform. The handlers move nothing: they record finger identifiers and starting positions and
 * set state_, and LateUpdate runs the step that belongs to that state. Pan and Zoom look their
 * fingers up afresh each frame, turn the pixel movement since the previous frame into world
 * movement and leave it in momentum, which Drift spends after release. All three apply the limits
 * after moving.
 */
#include "lib/input/PanZoom2D.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/input/Touches.h"

namespace lib {

REGISTER_COMPONENT(PanZoom2D) {
    d.Field("maxZoomFactor", &PanZoom2D::maxZoomFactor);
    d.Field("minZoomFactor", &PanZoom2D::minZoomFactor);
    d.Field("panFactor", &PanZoom2D::panFactor);
    d.Field("momentumDrag", &PanZoom2D::momentumDrag);
    d.Field("useCamera", &PanZoom2D::useCamera);
    d.Field("worldBigLimitBL", &PanZoom2D::worldBigLimitBL);
    d.Field("worldBigLimitTR", &PanZoom2D::worldBigLimitTR);
    d.Field("worldSmallLimitBL", &PanZoom2D::worldSmallLimitBL);
    d.Field("worldSmallLimitTR", &PanZoom2D::worldSmallLimitTR);
    d.Field("objectEdgeBL", &PanZoom2D::objectEdgeBL);
    d.Field("objectEdgeTR", &PanZoom2D::objectEdgeTR);
    d.Operation("ResampleOriginalValues", &PanZoom2D::ResampleOriginalValues);
}

namespace {
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kMainCameraTag = "MainCamera";
constexpr float kSamePoint = 1e-3f;  // screen pixels: two fingers closer than this are at one point

// The first enabled camera tagged as the main one.
engine::Camera* MainCamera() {
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera->gameObject()->tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

// The finger's record this frame, or nullptr when it is not on the screen.
const TouchClone* Finger(int id) {
    if (id < 0 || id >= Touches::maxTouches || !Touches::fingers[static_cast<std::size_t>(id)]) return nullptr;
    return &*Touches::fingers[static_cast<std::size_t>(id)];
}

// The order serves only to pick the fingers when a gesture starts; afterwards Finger follows them
// by identifier. The slot of a finger numbered 10 or more is empty and gives nullptr.
const TouchClone* InOrder(std::size_t index) {
    return index < Touches::touches.size() && Touches::touches[index] ? &*Touches::touches[index] : nullptr;
}

// Start and OnDestroy both build their actions here, from the same method, receiver and name, so
// that what Forget is given corresponds to what Listen was given.
template <auto Handler>
Action HandlerOf(PanZoom2D* receiver, const char* name) {
    return Action::Of<Handler>(receiver, name);
}
}  // namespace

void PanZoom2D::Start() {
    if (!useCamera) useCamera = MainCamera();
    ResampleOriginalValues();
    if (!useCamera) DevLog::Log("PanZoom2D: No camera configured");
    Events::Listen(Touches::EVENT_START_DRAG, HandlerOf<&PanZoom2D::OnStartDrag>(this, "OnStartDrag"), true);
    Events::Listen(Touches::EVENT_END_DRAG, HandlerOf<&PanZoom2D::OnEndDrag>(this, "OnEndDrag"), true);
    Events::Listen(Touches::EVENT_START_MULTITOUCH, HandlerOf<&PanZoom2D::OnStartMultiTouch>(this, "OnStartMultiTouch"),
                   true);
    Events::Listen(Touches::EVENT_END_MULTITOUCH, HandlerOf<&PanZoom2D::OnEndMultiTouch>(this, "OnEndMultiTouch"), true);
}

void PanZoom2D::OnDestroy() {
    Events::Forget(Touches::EVENT_START_DRAG, HandlerOf<&PanZoom2D::OnStartDrag>(this, "OnStartDrag"));
    Events::Forget(Touches::EVENT_END_DRAG, HandlerOf<&PanZoom2D::OnEndDrag>(this, "OnEndDrag"));
    Events::Forget(Touches::EVENT_START_MULTITOUCH, HandlerOf<&PanZoom2D::OnStartMultiTouch>(this, "OnStartMultiTouch"));
    Events::Forget(Touches::EVENT_END_MULTITOUCH, HandlerOf<&PanZoom2D::OnEndMultiTouch>(this, "OnEndMultiTouch"));
}

void PanZoom2D::SetDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) state_ = State::idle;
}

void PanZoom2D::ResampleOriginalValues() {
    // Makes the present size the new factor 1, from which both zoom factors then count.
    origScale = transform()->localScale();
    curScale = 1.0f;
}

void PanZoom2D::SetPanLimits(engine::GameObject* worldLimitBL, engine::GameObject* worldLimitTR,
                             engine::GameObject* edgeBL, engine::GameObject* edgeTR) {
    // With one box in both roles, an object smaller than it stays inside and a larger one keeps it
    // covered.
    SetPanLimits(worldLimitBL, worldLimitTR, worldLimitBL, worldLimitTR, edgeBL, edgeTR);
}

void PanZoom2D::SetPanLimits(engine::GameObject* bigBL, engine::GameObject* bigTR, engine::GameObject* smallBL,
                             engine::GameObject* smallTR, engine::GameObject* edgeBL, engine::GameObject* edgeTR) {
    worldBigLimitBL = bigBL;
    worldBigLimitTR = bigTR;
    worldSmallLimitBL = smallBL;
    worldSmallLimitTR = smallTR;
    objectEdgeBL = edgeBL;
    objectEdgeTR = edgeTR;
}

void PanZoom2D::WarnNoTweening(const char* operation, float seconds) {
    engine::Console::LogWarning(std::string("PanZoom2D.") + operation + ": the tweening facility is not defined in the " +
                                "project; nothing moves over " + std::to_string(seconds) + " seconds");
}

void PanZoom2D::PanZoomTo(Vector3 position, float scale, float seconds) {
    curScale = scale;
    if (seconds > 0.0f) return WarnNoTweening("PanZoomTo", seconds);
    transform()->SetLocalPosition(position);
    // Scales from the sampled size, not from the present one: asking for 2 twice gives 2, not 4.
    transform()->SetLocalScale(origScale * curScale);
}

void PanZoom2D::PanTo(Vector3 position, float seconds) {
    if (seconds > 0.0f) return WarnNoTweening("PanTo", seconds);
    transform()->SetLocalPosition(position);
}

void PanZoom2D::ZoomTo(float scale, float seconds) {
    curScale = scale;
    if (seconds > 0.0f) return WarnNoTweening("ZoomTo", seconds);
    transform()->SetLocalScale(origScale * curScale);
}

void PanZoom2D::OnStartDrag() {
    const TouchClone* first = InOrder(0);
    if (Touches::isOverUI || first == nullptr) return;
    state_ = State::pan;
    panFingerID = first->fingerID;
    // Takes the finger's present position, not the press position the event carries, so the
    // distance covered before the press became a drag does not make the object jump.
    prevPanTouch = first->position;
}

void PanZoom2D::OnStartMultiTouch() {
    const TouchClone* first = InOrder(0);
    const TouchClone* second = InOrder(1);
    if (Touches::isOverUI || first == nullptr || second == nullptr) return;
    zoomFinger1 = first->fingerID;
    zoomFinger2 = second->fingerID;
    prevZoomTouch1 = first->position;
    prevZoomTouch2 = second->position;
    state_ = State::zoom;
}

void PanZoom2D::OnEndDrag() { state_ = State::drift; }

void PanZoom2D::OnEndMultiTouch() { state_ = State::drift; }

void PanZoom2D::LateUpdate() {
    if (disabled_) return;
    switch (state_) {
        case State::pan: Pan(); break;
        case State::zoom: Zoom(); break;
        case State::drift: Drift(); break;
        case State::idle: break;
    }
}

void PanZoom2D::Pan() {
    if (!useCamera) return;
    const TouchClone* finger = Finger(panFingerID);
    if (finger == nullptr || finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) {
        state_ = State::idle;
        return;
    }
    // A displacement for one frame, not a speed per second. A finger that rests before it is
    // lifted sets it to zero, so the release brings no drift.
    momentum = (World(finger->position) - World(prevPanTouch)) * panFactor;
    Move(momentum);
    prevPanTouch = finger->position;
    ApplyPanLimits();
}

void PanZoom2D::Zoom() {
    if (!useCamera) return;
    const TouchClone* one = Finger(zoomFinger1);
    const TouchClone* two = Finger(zoomFinger2);
    if (one == nullptr || two == nullptr) {
        state_ = State::idle;
        return;
    }
    const float previous = Vector2::Distance(prevZoomTouch1, prevZoomTouch2);
    // Guards the division below; with the fingers at one point only the midpoint moves the object.
    if (previous > kSamePoint) {
        // Fingers 100 pixels apart that move to 150 give 1.5, so a curScale of 1 becomes 1.5. The
        // same ratio again would give 2.25, which the default limits cut to 2.
        const float ratio = Vector2::Distance(one->position, two->position) / previous;
        curScale = ClampScale(ratio * curScale);
        transform()->SetLocalScale(origScale * curScale);
    }
    // Fingers that spread evenly leave the midpoint in place; fingers that move together shift it
    // by their full movement, which pans the object.
    const Vector2 midpoint = (one->position + two->position) * 0.5f;
    const Vector2 prevMidpoint = (prevZoomTouch1 + prevZoomTouch2) * 0.5f;
    momentum = (World(midpoint) - World(prevMidpoint)) * panFactor;
    Move(momentum);
    prevZoomTouch1 = one->position;
    prevZoomTouch2 = two->position;
    ApplyPanLimits();
}

void PanZoom2D::Drift() {
    // Moves before damping, so the first drifting frame repeats the last movement in full. With a
    // drag of 0.8, a momentum of 0.1 gives steps of 0.1, 0.08, 0.064 and so on, and rests after 16
    // frames. A drag of 1 would never let it rest.
    Move(momentum);
    ApplyPanLimits();
    momentum *= momentumDrag;
    if (momentum.SqrMagnitude() < kMomentumAtRest) state_ = State::idle;
}

float PanZoom2D::ClampScale(float scale) const {
    // std::clamp needs low not to exceed high, so high is raised to low when both factors lie
    // below kSmallestScale: factors -1 and 0 give 0.01 at both ends.
    const float low = std::max(std::min(minZoomFactor, maxZoomFactor), kSmallestScale);
    const float high = std::max(std::max(minZoomFactor, maxZoomFactor), low);
    return std::clamp(scale, low, high);
}

void PanZoom2D::Move(Vector3 delta) { transform()->SetPosition(transform()->position() + delta); }

// Needs useCamera to be set, which Pan and Zoom check before they call it.
Vector3 PanZoom2D::World(Vector2 screen) const { return useCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}); }

// Each axis separately; where two checks of an axis both apply, the later one wins.
void PanZoom2D::ApplyPanLimits() {
    engine::Camera* camera = useCamera.Get();
    // One missing reference switches off the limits on both axes.
    if (!camera || !worldBigLimitBL || !worldBigLimitTR || !worldSmallLimitBL || !worldSmallLimitTR || !objectEdgeBL ||
        !objectEdgeTR) {
        return;
    }
    const auto at = [](const engine::Ref<engine::GameObject>& o) { return o->transform()->position(); };
    const auto screen = [camera](Vector3 world) { return camera->WorldToScreenPoint(world); };
    const Vector3 bBL = at(worldBigLimitBL), bTR = at(worldBigLimitTR);
    const Vector3 sBL = at(worldSmallLimitBL), sTR = at(worldSmallLimitTR);
    const Vector3 eBL = at(objectEdgeBL), eTR = at(objectEdgeTR);
    const Vector3 b0 = screen(bBL), b1 = screen(bTR), s0 = screen(sBL), s1 = screen(sTR), e0 = screen(eBL),
                  e1 = screen(eTR);
    // Edges are compared in screen pixels, but the correction is taken in world units because Move
    // adds it to a world position.
    Vector3 correction;
    if (e1.x - e0.x < s1.x - s0.x) {
        // An edge that has left the big box is brought back to it: a left edge at world x -12
        // against a box starting at -10 gives a correction of 2.
        if (b0.x >= e0.x) correction.x = bBL.x - eBL.x;
        if (b1.x <= e1.x) correction.x = bTR.x - eTR.x;
    } else {
        // An edge that has come inside the small box is pushed back out: a left edge at -4 against
        // a box starting at -5 gives -1.
        if (s0.x <= e0.x) correction.x = sBL.x - eBL.x;
        if (s1.x >= e1.x) correction.x = sTR.x - eTR.x;
    }
    // Here the bottom check comes last and so takes precedence, as the right one does on the x
    // axis.
    if (e1.y - e0.y < s1.y - s0.y) {
        if (b1.y <= e1.y) correction.y = bTR.y - eTR.y;
        if (b0.y >= e0.y) correction.y = bBL.y - eBL.y;
    } else {
        if (s1.y >= e1.y) correction.y = sTR.y - eTR.y;
        if (s0.y <= e0.y) correction.y = sBL.y - eBL.y;
    }
    Move(correction);
}

}  // namespace lib
