/*
 * Keeps one static list of pending records and walks it on each update event. The Invoke overloads
 * and SendEvent wrap a callable or event type in a record, which Schedule stamps with a due point
 * and appends. The update handler advances the tick count and both clocks, takes out what IsDue
 * accepts and hands it to Fire. Cancelling builds a record of the same type as a pattern for
 * Unschedule. The scheduling, cancelling and pausing calls go through EnsureInit, so the first of
 * them subscribes to the bus.
 */
#include "lib/events/Delays.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ServiceResets.h"
#include "engine/time/Time.h"
#include "lib/events/Events.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetDelays("Delays", &Delays::Reset);

// Whole ticks of a frame delay, truncated towards zero and kept within the int range.
int WholeFrames(float delay) {
    // Converting a float outside the int range is undefined, so the clamp comes before the cast.
    // Clamping leaves NaN as it is, hence the separate test. 2.9 gives 2 and -0.5 gives 0.
    constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max() / 2);
    if (std::isnan(delay)) return 0;
    return static_cast<int>(std::clamp(delay, -kLargest, kLargest));
}

// Adds in 64 bits so that the sum saturates instead of overflowing. PauseAll passes a negative
// count to subtract.
int AddFrames(int frame, int frames) {
    const long long sum = static_cast<long long>(frame) + frames;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), DelayedCallback::kNeverFrame));
}
}  // namespace

void Delays::EnsureInit() {
    if (!initialised) Init();
}

// Discards whatever is scheduled. The clocks are read here because Schedule may run before the
// first tick and would otherwise count from 0. Both listeners pass autoCleanup false, so
// Events::ForgetAll leaves them in place.
void Delays::Init() {
    initialised = true;
    callbacks.clear();
    time = engine::Time::time();
    realTime = engine::Time::unscaledTime();
    frame = 0;
    Events::Listen(Events::EVENT_UPDATE, Callback<>::Of(&Delays::DelaysOnUpdate, "DelaysOnUpdate"), false);
    Events::Listen(Events::EVENT_SCENE_CHANGED, Callback<>::Of(&Delays::DelaysOnSceneChanged, "DelaysOnSceneChanged"),
                   false);
}

// An empty callback is still queued; Fire then finds nothing to call.
void Delays::Invoke(const VoidCallback& callback, float delay, bool useFrames, bool cancelOnSceneChange,
                    bool useRealTime) {
    DelayedCallback record;
    record.actionVoid = callback;
    Schedule(std::move(record), delay, useFrames, cancelOnSceneChange, useRealTime);
}

void Delays::Invoke(const ObjectsCallback& callback, std::any param1, std::any param2, float delay, bool useFrames,
                    bool cancelOnSceneChange, bool useRealTime) {
    DelayedCallback record;
    record.actionObjects = callback;
    record.paramObject1 = std::move(param1);
    record.paramObject2 = std::move(param2);
    Schedule(std::move(record), delay, useFrames, cancelOnSceneChange, useRealTime);
}

void Delays::Invoke(const BoolCallback& callback, bool paramBool, float delay, bool useFrames,
                    bool cancelOnSceneChange, bool useRealTime) {
    DelayedCallback record;
    record.actionBool = callback;
    record.paramBool = paramBool;
    Schedule(std::move(record), delay, useFrames, cancelOnSceneChange, useRealTime);
}

void Delays::Invoke(const IntCallback& callback, int paramInt, float delay, bool useFrames, bool cancelOnSceneChange,
                    bool useRealTime) {
    DelayedCallback record;
    record.actionInt = callback;
    record.paramInt = paramInt;
    Schedule(std::move(record), delay, useFrames, cancelOnSceneChange, useRealTime);
}

void Delays::Invoke(const FloatCallback& callback, float paramFloat, float delay, bool useFrames,
                    bool cancelOnSceneChange, bool useRealTime) {
    DelayedCallback record;
    record.actionFloat = callback;
    record.paramFloat = paramFloat;
    Schedule(std::move(record), delay, useFrames, cancelOnSceneChange, useRealTime);
}

void Delays::Invoke(const StringCallback& callback, std::string paramString, float delay, bool useFrames,
                    bool cancelOnSceneChange, bool useRealTime) {
    DelayedCallback record;
    record.actionString = callback;
    record.paramString = std::move(paramString);
    Schedule(std::move(record), delay, useFrames, cancelOnSceneChange, useRealTime);
}

void Delays::SendEvent(std::string_view eventType, float delay, bool useFrames, bool cancelOnSceneChange,
                       bool useRealTime) {
    DelayedCallback record;
    // The record needs its own copy, since the viewed text may be gone by the time the event is
    // due.
    record.eventType = std::string(eventType);
    Schedule(std::move(record), delay, useFrames, cancelOnSceneChange, useRealTime);
}

// With frame at 7, a frame delay of 2 gives onFrame 9, the second tick from now; 0 or a negative
// delay is due at the next tick. With the last tick at 10.0 s, a delay of 0.5 gives 10.5. A record
// added after PauseAll starts unpaused and runs normally.
void Delays::Schedule(DelayedCallback delayedCallback, float delay, bool useFrames, bool cancelOnSceneChange,
                      bool useRealTime) {
    EnsureInit();
    if (useFrames) {
        delayedCallback.onFrame = AddFrames(frame, WholeFrames(delay));
    } else if (useRealTime) {
        delayedCallback.afterRealTime = realTime + delay;
    } else {
        delayedCallback.afterTime = time + delay;
    }
    delayedCallback.cancelOnSceneChange = cancelOnSceneChange;
    callbacks.push_back(std::move(delayedCallback));
}

// Only the callable is compared, not the stored argument: an int callback scheduled with 1 and
// again with 2 loses both calls to one Forget.
void Delays::Forget(const VoidCallback& callback) {
    DelayedCallback match;
    match.actionVoid = callback;
    Unschedule(match);
}

void Delays::Forget(const ObjectsCallback& callback) {
    DelayedCallback match;
    match.actionObjects = callback;
    Unschedule(match);
}

void Delays::Forget(const BoolCallback& callback) {
    DelayedCallback match;
    match.actionBool = callback;
    Unschedule(match);
}

void Delays::Forget(const IntCallback& callback) {
    DelayedCallback match;
    match.actionInt = callback;
    Unschedule(match);
}

void Delays::Forget(const FloatCallback& callback) {
    DelayedCallback match;
    match.actionFloat = callback;
    Unschedule(match);
}

void Delays::Forget(const StringCallback& callback) {
    DelayedCallback match;
    match.actionString = callback;
    Unschedule(match);
}

void Delays::ForgetEvent(std::string_view eventType) {
    DelayedCallback match;
    match.eventType = std::string(eventType);
    Unschedule(match);
}

namespace {
template <class C>
bool SameCallable(const C& wanted, const C& held) {
    // A pattern has one field set and the rest empty. Testing wanted first keeps those empty
    // fields from matching the empty fields of unrelated records.
    return wanted && wanted == held;
}
}  // namespace

void Delays::Unschedule(const DelayedCallback& forgetCallback) {
    EnsureInit();
    const DelayedCallback& f = forgetCallback;
    std::erase_if(callbacks, [&f](const DelayedCallback& r) {
        return SameCallable(f.actionVoid, r.actionVoid) || SameCallable(f.actionObjects, r.actionObjects) ||
               SameCallable(f.actionBool, r.actionBool) || SameCallable(f.actionInt, r.actionInt) ||
               SameCallable(f.actionFloat, r.actionFloat) || SameCallable(f.actionString, r.actionString) ||
               (!f.eventType.empty() && f.eventType == r.eventType);
    });
}

void Delays::PauseAll() {
    EnsureInit();
    for (DelayedCallback& record : callbacks) {
        // A paused record still holds its old due point, so measuring again would shorten the
        // delay: due at 12 and paused at 10 leaves 2, but a second pause at 11 would leave 1.
        if (record.paused) continue;
        record.framesRemaining = AddFrames(record.onFrame, -frame);
        record.timeRemaining = record.afterTime - time;
        record.realTimeRemaining = record.afterRealTime - realTime;
        record.paused = true;
    }
}

// Rebuilds the due point from the current tick: 2 s left and a last tick at 25 s give 27. Due
// points still at their "never" default are skipped, as the remainder stored for them means
// nothing.
void Delays::ResumeAll() {
    EnsureInit();
    for (DelayedCallback& record : callbacks) {
        if (!record.paused) continue;
        if (record.onFrame != DelayedCallback::kNeverFrame) record.onFrame = AddFrames(frame, record.framesRemaining);
        if (record.afterTime < DelayedCallback::kNeverTime) record.afterTime = time + record.timeRemaining;
        if (record.afterRealTime < DelayedCallback::kNeverTime) {
            record.afterRealTime = realTime + record.realTimeRemaining;
        }
        record.paused = false;
    }
}

bool Delays::IsDue(const DelayedCallback& record) {
    // The unused due points hold the largest int or float, so their comparisons stay false and one
    // test serves all three units. Reaching the due point exactly counts as due.
    return !record.paused && (record.afterRealTime <= realTime || time >= record.afterTime || frame >= record.onFrame);
}

void Delays::Fire(const DelayedCallback& record) {
    if (record.actionVoid) record.actionVoid();
    if (record.actionObjects) record.actionObjects(record.paramObject1, record.paramObject2);
    if (record.actionBool) record.actionBool(record.paramBool);
    if (record.actionInt) record.actionInt(record.paramInt);
    if (record.actionFloat) record.actionFloat(record.paramFloat);
    // The callback receives a reference into the record, which is destroyed when the tick ends; a
    // handler that needs the text later must copy it.
    if (record.actionString) record.actionString(record.paramString);
    if (!record.eventType.empty()) Events::Send(record.eventType);
}

// The due records leave the list before any of them fires, so what they schedule waits for
// the next tick and what they forget cannot stop a record already due in this one.
void Delays::DelaysOnUpdate() {
    // The clocks move before anything is tested or fired, so a callback that schedules from here
    // measures from this tick. One that reschedules itself with delay 0 runs once per tick rather
    // than looping.
    ++frame;
    time = engine::Time::time();
    realTime = engine::Time::unscaledTime();
    std::vector<DelayedCallback> due;
    std::vector<DelayedCallback> waiting;
    // IsDue reads the record before it is moved. Both lists are filled in the original order,
    // which preserves scheduling order.
    for (DelayedCallback& record : callbacks) (IsDue(record) ? due : waiting).push_back(std::move(record));
    callbacks = std::move(waiting);
    for (const DelayedCallback& record : due) Fire(record);
}

// Paused records are dropped by the same rule as running ones.
void Delays::DelaysOnSceneChanged() {
    std::erase_if(callbacks, [](const DelayedCallback& record) { return record.cancelOnSceneChange; });
}

void Delays::Reset() {
    // Clearing the flag makes the next scheduling, cancelling or pausing call run Init again,
    // which listens on the bus anew and rereads the clocks.
    initialised = false;
    callbacks.clear();
    frame = 0;
    time = 0.0f;
    realTime = 0.0f;
}

}  // namespace lib
