/*
 * Starts tweens on a target by combining its own playDirection with the caller's forward flag.
 * OnClick is a gate in front of Play: the trigger and the enabled state are checked there only, so
 * a direct Play works regardless of both.
 */
#include "ui/tween/UIPlayTween.h"

#include "engine/reflect/TypeDescription.h"
#include "ui/tween/UITweener.h"

namespace ui {

REGISTER_COMPONENT(UIPlayTween) {
    d.Field("tweenTarget", &UIPlayTween::tweenTarget);
    d.Field("playDirection", &UIPlayTween::playDirection);
    d.Field("trigger", &UIPlayTween::trigger);
    d.Field("resetOnPlay", &UIPlayTween::resetOnPlay);
    d.Field("includeChildren", &UIPlayTween::includeChildren);
    d.Operation("Play", &UIPlayTween::Play);
    d.Operation("OnClick", &UIPlayTween::OnClick);
}

void UIPlayTween::OnClick() {
    if (trigger == Trigger::OnClick && isActiveAndEnabled()) Play(true);
}

void UIPlayTween::Play(bool forward) {
    engine::GameObject* target = tweenTarget ? tweenTarget.Get() : gameObject();
    if (!target) return;
    const std::vector<UITweener*> tweens =
        includeChildren ? target->GetComponentsInChildren<UITweener>(true) : target->GetComponents<UITweener>();
    for (UITweener* tween : tweens) {
        if (playDirection == Direction::Toggle) {
            // Toggle ignores both forward and resetOnPlay; each tween turns from its own current
            // direction.
            tween->Toggle();
            continue;
        }
        // Equal flags play forwards: Reverse with forward false gives false == false, so the tween
        // runs forwards.
        const bool playsForward = (playDirection == Direction::Forward) == forward;
        tween->Play(playsForward);
        if (resetOnPlay) tween->ResetToBeginning();  // the beginning of the direction just set
    }
}

}  // namespace ui
