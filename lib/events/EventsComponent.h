// The event bus's driver: the component on the persistent object "EventsRuntime" that turns
// the engine's callbacks into sends on the bus (Events). Each frame it sends, in order:
//   per-frame tick:  resize notices due, "events_update", "events_ui_settings" (menu key went
//                    down), "events_ui_back" or "events_ui_double_back" (back key went down);
//   fixed step:      "events_fixed_update";
//   late tick:       "events_late_update" with the frame counter (int), "resize_late" if due;
//   end of frame:    "events_end_of_frame", after drawing;
// and on the application's focus, pause and quit, and after each scene load, their events.
//
// A screen size change first seen at tick N gives "resize_first" and "resize" before
// "events_update" at tick N+1, "resize_late" in that frame's late tick, and
// "resize_next_frame" at tick N+2. A second back press within 0.2 seconds of game time
// counts as a double back; a third starts over.
#pragma once

#include <limits>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace lib {

class EventsComponent : public engine::Component {
public:
    static constexpr float kDoubleBackSeconds = 0.2f;  // game seconds between two back presses
    static constexpr float kNoBackTap = std::numeric_limits<float>::lowest();

    // The frame counter: 0 after Init, one more after each late tick.
    static inline int frame = 0;

    int prevWidth = 0;   // screen width in pixels at the last check
    int prevHeight = 0;  // screen height in pixels at the last check
    bool triggerResize = false;      // "resize_first" and "resize" due at the next tick
    bool triggerLateResize = false;  // "resize_late" due at the next late tick
    bool triggerNextFrame = false;   // "resize_next_frame" due at the first tick without triggerResize
    float backTapped = kNoBackTap;   // game time of the last single back press

    void Init();
    void ForceResizeEvent();
    void CheckForResize();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void CheckBackKey();
    engine::Routine SendAtEndOfFrame();

    int sceneLoadedListener_ = 0;
};

}  // namespace lib
