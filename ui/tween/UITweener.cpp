/*
 * Advances a factor between 0 and 1 by elapsed game time and hands its eased value to the derived
 * tween's Apply. Play sets the direction and, at once or through a scheduled BeginPlaying, enables
 * the component; Update then moves the factor until a Once tween disables itself. Play leaves the
 * factor alone, so a tween turned round midway continues from where it stands.
 */
#include "ui/tween/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeDescription.h"
#include "engine/time/Time.h"

namespace ui {

namespace {
constexpr float kEndTolerance = 1e-4f;  // fraction of the duration; absorbs the sum of frame steps
}

REGISTER_COMPONENT(UITweener) {
    d.Field("duration", &UITweener::duration);
    d.Field("delay", &UITweener::delay);
    d.Field("animationCurve", &UITweener::animationCurve);
    d.Field("style", &UITweener::style);
    d.Field("stepsPerSecond", &UITweener::stepsPerSecond);
    d.Operation("Play", &UITweener::Play);
    d.Operation("PlayForward", &UITweener::PlayForward);
    d.Operation("PlayReverse", &UITweener::PlayReverse);
    d.Operation("Toggle", &UITweener::Toggle);
    d.Operation("ResetToBeginning", &UITweener::ResetToBeginning);
    d.Operation("BeginPlaying", &UITweener::BeginPlaying);
}

void UITweener::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    played_ = true;
    // Drops a start still pending from an earlier Play, which would otherwise cut the new delay
    // short.
    CancelInvoke("BeginPlaying");
    if (delay > 0.0f) {
        SetEnabled(false);
        Invoke("BeginPlaying", delay);
    } else {
        SetEnabled(true);
    }
}

void UITweener::BeginPlaying() { SetEnabled(true); }

void UITweener::ResetToBeginning() { Sample(direction_ > 0 ? 0.0f : 1.0f); }

void UITweener::Sample(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Apply(animationCurve.length() > 0 ? animationCurve.Evaluate(factor_) : factor_);
}

// Without played_, a Start that runs after a delayed Play would begin the delay over again.
void UITweener::Start() {
    // A tween enabled in the scene with a delay waits for it like one started by Play.
    if (delay > 0.0f && !played_) Play(direction_ > 0);
}

void UITweener::Update() {
    const float step = duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
    float next = factor_ + step * static_cast<float>(direction_);
    bool finished = false;
    switch (style) {
        case Style::Once:
            finished = next >= 1.0f - kEndTolerance || next <= kEndTolerance;
            if (finished) next = direction_ > 0 ? 1.0f : 0.0f;
            break;
        case Style::Loop:
            // Wraps both ways: 1.25 becomes 0.25, and playing backwards -0.25 becomes 0.75.
            next -= std::floor(next);
            break;
        case Style::PingPong:
            // Reflects the overshoot so no time is lost at the turn: 1.2 becomes 0.8, now moving
            // backwards.
            if (next > 1.0f || next < 0.0f) {
                direction_ = -direction_;
                next = next > 1.0f ? 2.0f - next : -next;
            }
            break;
    }
    if (stepsPerSecond > 0.0f && !finished) {
        // At 4 steps per second, time 2.6 falls in step 10, whose value stays until 2.75. A
        // finishing frame bypasses this, so the end value is shown.
        const double stepNow = std::floor(static_cast<double>(engine::Time::time()) * stepsPerSecond);
        if (stepNow == shownStep_) {
            factor_ = next;  // keeps moving, unseen until the next step
            return;
        }
        shownStep_ = stepNow;
    }
    Sample(next);
    if (finished) SetEnabled(false);
}

}  // namespace ui
