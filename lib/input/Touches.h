// The touch-gesture tracker. Once per frame its driver (TouchesComponent, on the persistent
// object "TouchesRuntime") copies up to ten platform touches, in the platform's order and by
// finger, and turns the first finger's life into gestures sent on the event bus, each with
// a screen position (engine::Vector2, pixels) as payload:
//   press -> release + tap              lifted within clickTimeoutSeconds and the cancel distance
//   press -> start drag -> release + end drag   held longer or moved farther
//   a second tap soon after and near the first: a double tap instead of a second tap
//   a second finger: release (and end drag), start multi-touch; back to one finger: end
//   multi-touch and a press whose tap is suppressed until every finger is lifted.
// The cancel distance is in centimetres of the physical screen, so a tap feels the same on
// every device. While the immediate-mode GUI (the developer panel) holds a control no press
// or multi-touch starts. When the platform reports no touches, the primary mouse button
// stands in for finger 0, so the gestures work with a mouse on a desktop.
//
// The application calls Init; nothing in the library does. The arrays are refilled every
// frame: read them afresh each frame and do not keep references into them.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/input/TouchClone.h"
#include "lib/platform/objects/RuntimeObject.h"

namespace engine {
class GameObject;
}

namespace lib {

class TouchesComponent;

class Touches {
public:
    static constexpr std::string_view EVENT_PRESS = "event_touch_press";
    static constexpr std::string_view EVENT_RELEASE = "event_touch_release";
    static constexpr std::string_view EVENT_TAP = "event_tap";
    static constexpr std::string_view EVENT_DOUBLE_TAP = "event_double_tap";
    static constexpr std::string_view EVENT_START_DRAG = "event_start_drag";
    static constexpr std::string_view EVENT_END_DRAG = "event_end_drag";
    static constexpr std::string_view EVENT_START_MULTITOUCH = "event_start_multitouch";
    static constexpr std::string_view EVENT_END_MULTITOUCH = "event_end_multitouch";
    static constexpr std::string_view RUNTIME_NAME = "TouchesRuntime";
    static constexpr int maxTouches = 10;

    using Slot = std::optional<TouchClone>;  // empty: no recorded touch there

    static inline int touchCount = 0;              // touches this frame, 0..10
    static inline std::vector<Slot> touches;       // this frame's touches in the platform's order
    static inline std::array<Slot, maxTouches> fingers;  // the same records by finger identifier
    static inline bool isOverUI = false;           // as isOverQuickGUI; true from Init to the first frame
    static inline bool isOverQuickGUI = false;     // the immediate-mode GUI holds an active control

    static inline float clickTimeoutSeconds = 0.3f;              // game seconds a tap may last
    static inline float doubleClickTimeoutSeconds = 0.5f;        // game seconds between two taps of a double tap
    static inline float clickCancelDistanceCentimeters = 0.5f;   // a press that moves farther is a drag
    static inline bool traceEvents = false;                      // a developer-log line per gesture

    static inline bool initialised = false;

    static void Init();
    static void TouchesOnSceneChanged();

    static engine::GameObject* runtime();
    static TouchesComponent* component();

    // Back to the first state (not initialised, default settings), for a fresh engine.
    static void Reset();

private:
    static RuntimeObject<TouchesComponent> runtime_;
};

}  // namespace lib
