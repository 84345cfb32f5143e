// Delayed calls: a callable (plain, or with one stored bool, int, float or string, or two
// untyped values) or an event type, called or sent at the first per-frame tick at which its
// delay has run out. Delays count in the scheduler's own ticks (useFrames), in game time
// (the default; stands still at time scale 0) or in real time (useRealTime; useFrames wins).
// They are measured from the last tick, not from the moment of scheduling, and nothing is
// ever called from inside a scheduling call.
//
// Calls due in the same tick fire in scheduling order. Scheduled calls are dropped by a scene
// change unless scheduled with cancelOnSceneChange false; they can be forgotten by callable
// or event type, and paused and resumed all together (paused time does not count).
// Driven by the bus's "events_update" and "events_scene_changed"; no runtime object.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "lib/events/DelayedCallback.h"

namespace lib {

class Delays {
public:
    static inline bool initialised = false;

    static void Invoke(const VoidCallback& callback, float delay, bool useFrames = false,
                       bool cancelOnSceneChange = true, bool useRealTime = false);
    static void Invoke(const ObjectsCallback& callback, std::any param1, std::any param2, float delay,
                       bool useFrames = false, bool cancelOnSceneChange = true, bool useRealTime = false);
    static void Invoke(const BoolCallback& callback, bool paramBool, float delay, bool useFrames = false,
                       bool cancelOnSceneChange = true, bool useRealTime = false);
    static void Invoke(const IntCallback& callback, int paramInt, float delay, bool useFrames = false,
                       bool cancelOnSceneChange = true, bool useRealTime = false);
    static void Invoke(const FloatCallback& callback, float paramFloat, float delay, bool useFrames = false,
                       bool cancelOnSceneChange = true, bool useRealTime = false);
    static void Invoke(const StringCallback& callback, std::string paramString, float delay, bool useFrames = false,
                       bool cancelOnSceneChange = true, bool useRealTime = false);
    static void SendEvent(std::string_view eventType, float delay, bool useFrames = false,
                          bool cancelOnSceneChange = true, bool useRealTime = false);

    // Sets the record's due point from the last tick and appends it.
    static void Schedule(DelayedCallback delayedCallback, float delay, bool useFrames, bool cancelOnSceneChange,
                         bool useRealTime);

    // Cancel every scheduled record holding an equal callable (or that event type).
    static void Forget(const VoidCallback& callback);
    static void Forget(const ObjectsCallback& callback);
    static void Forget(const BoolCallback& callback);
    static void Forget(const IntCallback& callback);
    static void Forget(const FloatCallback& callback);
    static void Forget(const StringCallback& callback);
    static void ForgetEvent(std::string_view eventType);
    // Cancels every record matching any callable or the event type set in forgetCallback.
    static void Unschedule(const DelayedCallback& forgetCallback);

    static void PauseAll();
    static void ResumeAll();

    static void Init();
    static void DelaysOnUpdate();
    static void DelaysOnSceneChanged();

    // What is scheduled, in scheduling order, and the scheduler's tick count.
    static const std::vector<DelayedCallback>& Scheduled() { return callbacks; }
    static int CurrentFrame() { return frame; }

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void EnsureInit();
    static bool IsDue(const DelayedCallback& record);
    static void Fire(const DelayedCallback& record);

    static inline std::vector<DelayedCallback> callbacks;
    static inline int frame = 0;
    static inline float time = 0.0f;      // game seconds at the last tick
    static inline float realTime = 0.0f;  // real seconds at the last tick
};

}  // namespace lib
