// One scheduled call of the delayed callbacks (Delays): a callable with its stored argument,
// or an event type to send, and the point at which it falls due, counted in scheduler ticks,
// game time or real time. A record made by Delays holds exactly one callable or event type
// and exactly one due point; the other due points keep their "never" defaults.
#pragma once

#include <any>
#include <limits>
#include <string>

#include "lib/events/Callback.h"

namespace lib {

using VoidCallback = Callback<>;
using ObjectsCallback = Callback<const std::any&, const std::any&>;
using BoolCallback = Callback<bool>;
using IntCallback = Callback<int>;
using FloatCallback = Callback<float>;
using StringCallback = Callback<const std::string&>;

struct DelayedCallback {
    static constexpr int kNeverFrame = std::numeric_limits<int>::max();
    static constexpr float kNeverTime = std::numeric_limits<float>::max();

    VoidCallback actionVoid;
    ObjectsCallback actionObjects;
    BoolCallback actionBool;
    IntCallback actionInt;
    FloatCallback actionFloat;
    StringCallback actionString;
    std::any paramObject1;
    std::any paramObject2;
    bool paramBool = false;
    int paramInt = 0;
    float paramFloat = 0.0f;
    std::string paramString;
    std::string eventType;  // sent on the bus when due; empty: none

    int onFrame = kNeverFrame;         // scheduler tick at which the call is due
    float afterTime = kNeverTime;      // game time (seconds) at which the call is due
    float afterRealTime = kNeverTime;  // real time (seconds) at which the call is due
    bool cancelOnSceneChange = true;

    // While paused, what was left of the delay when PauseAll ran.
    bool paused = false;
    int framesRemaining = std::numeric_limits<int>::min();
    float timeRemaining = std::numeric_limits<float>::lowest();
    float realTimeRemaining = std::numeric_limits<float>::lowest();
};

}  // namespace lib
