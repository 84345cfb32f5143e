// The base of the tweens: a value eased from `from` to `to` over `duration` seconds of game
// time along `animationCurve` (straight when it has no keys), forwards or backwards, once,
// looping or ping-ponging. The component's enabled flag is its playing flag: a tween that
// has reached its end in Once style disables itself.
// A tween with a delay schedules its own start through the engine's scheduled invocations
// (operation "BeginPlaying"), so IsInvoking() tells that a start is pending; until then it
// stays disabled.
// A slow idle motion can move in steps, a few a second (stepsPerSecond): between steps the
// value shown stays put, so a page at rest with such a motion draws only the frames it moves in.
#pragma once

#include "engine/reflect/FieldTraits.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace ui {

class UITweener : public engine::Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1.0f;  // seconds, >= 0; 0 jumps to the end
    float delay = 0.0f;     // seconds before playing starts
    engine::AnimationCurve animationCurve;
    Style style = Style::Once;
    float stepsPerSecond = 0.0f;  // > 0: the value shown changes at most this often, per game second; 0: every frame

    // 0 at the beginning, 1 at the end.
    float tweenFactor() const { return factor_; }
    // +1 playing forwards, -1 backwards.
    int direction() const { return direction_; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Turns the direction round and plays.
    void Toggle() { Play(direction_ < 0); }
    // Back to the beginning of the current direction, showing that value at once.
    void ResetToBeginning();
    // Shows the value at a factor (0..1) without changing what plays.
    void Sample(float factor);
    // Starts playing after the delay (scheduled by Play).
    void BeginPlaying();

    void Start() override;
    void Update() override;

protected:
    // Shows the eased value: 0 is `from`, 1 is `to` (the curve may go beyond).
    virtual void Apply(float eased) = 0;

private:
    float factor_ = 0.0f;
    int direction_ = 1;
    bool played_ = false;  // Play was called: the delay has been taken care of
    double shownStep_ = -1.0;  // the step of game time whose value is shown (stepped tweens)
};

}  // namespace ui

ENGINE_ENUM_NAMES(ui::UITweener::Style, "Once", "Loop", "PingPong");
