#include "lib/scene/Transition.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/ServiceResets.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Delays.h"
#include "lib/events/Events.h"

namespace lib {

REGISTER_COMPONENT(Transition) { d.Operation("OnReveal", &Transition::OnReveal); }

namespace {
const engine::ServiceResetRegistrar resetTransition("Transition", &Transition::Reset);

constexpr float kRevealDelayFrames = 1.0f;

engine::Ref<Transition> current;
}  // namespace

Transition* Transition::inst() { return current.Get(); }

engine::Animation* Transition::Curtain() const { return GetComponent<engine::Animation>(); }

// False also when there is no Animation, so Update then passes the stage without waiting for a
// clip.
bool Transition::Playing(const std::string& clip) const {
    engine::Animation* curtain = Curtain();
    return curtain != nullptr && curtain->IsPlaying(clip);
}

void Transition::LoadNext(const std::string& sceneID) {
    // Sent before ForgetAll, so that listeners of the scene being left still hear it.
    Events::Send(EVENT_PRE_CHANGE);
    if (autoForgetEvents) Events::ForgetAll();
    engine::SceneManager::LoadScene(sceneID);
}

void Transition::To(const std::string& sceneID, bool saveToHistory, bool instant, bool waitBeforReveal) {
    if (transitioning && !instant) return;
    if (engine::SceneManager::ResolveSceneFile(sceneID).empty()) {
        DevLog::Log("Transition.To(" + sceneID + "): No such scene");
        return;
    }
    Transition* component = inst();
    if (component == nullptr || instant) {
        if (component == nullptr) DevLog::Log("Transition.To(" + sceneID + "): Misconfigured. Loading scene directly.");
        // A load at once ends a transition under way: left hiding, it would load its own
        // target over this one at the next tick.
        EndTransition();
        LoadNext(sceneID);
        return;
    }
    headingTo = sceneID;
    transitioning = true;
    hiding = true;
    revealing = false;
    waitForReveal = waitBeforReveal;
    if (saveToHistory) history.push_back(engine::SceneManager::activeSceneName());
    component->gameObject()->SetActive(true);
    if (engine::Animation* curtain = component->Curtain()) curtain->Play(animationHide);
    Events::Send(EVENT_START);
}

void Transition::ReadyForReveal() {
    waitForReveal = false;
    // While preparing is set, the delayed OnReveal is still to come and will find waitForReveal
    // cleared, so starting the clip here as well is not needed.
    if (Transition* component = inst(); component != nullptr && !preparing) component->OnReveal();
}

// The history is trimmed only when the step back can start: during a transition it is
// ignored, as To would ignore it.
void Transition::GoBack(const std::string& defaultSceneID, int steps) {
    if (transitioning) return;
    const int n = static_cast<int>(history.size());
    std::string target = defaultSceneID;
    if (n > 0) {
        steps = std::clamp(steps, 1, n);
        target = history[static_cast<std::size_t>(n - steps)];
        history.resize(static_cast<std::size_t>(n - steps));
    }
    To(target, false);
}

void Transition::OnReveal() {
    preparing = false;
    // preparing is already cleared, so a later ReadyForReveal calls this method again and the clip
    // starts then.
    if (waitForReveal) return;
    if (engine::Animation* curtain = Curtain()) curtain->Play(animationReveal);
}

// The curtain stands closed: the reveal clip's first pose, not playing. The delayed reveal
// is kept through the scene-changed notice of the very load that made this component (that
// notice comes after Awake); a later load destroys the component, and the call does nothing.
void Transition::Awake() {
    current = this;
    revealing = true;
    preparing = true;
    transitioning = true;
    Delays::Invoke(VoidCallback::Of(this, &Transition::OnReveal, "OnReveal"), kRevealDelayFrames, true, false);
    if (engine::Animation* curtain = Curtain(); curtain != nullptr && curtain->GetState(animationReveal) != nullptr) {
        curtain->Play(animationReveal);
        curtain->Sample();
        curtain->Stop(animationReveal);
    }
    Events::Send(EVENT_POST_CHANGE);
}

void Transition::Update() {
    if (!transitioning) return;
    if (revealing && !preparing && !waitForReveal && !Playing(animationReveal)) {
        EndTransition();
        gameObject()->SetActive(false);
        Events::Send(EVENT_COMPLETE);
    }
    if (hiding && !Playing(animationHide)) {
        hiding = false;
        revealing = true;
        LoadNext(headingTo);
    }
}

void Transition::EndTransition() {
    headingTo.clear();
    transitioning = false;
    hiding = false;
    revealing = false;
    waitForReveal = false;
}

void Transition::OnDestroy() {
    // The next scene's component may already have taken over current, and that one must not be
    // cleared.
    if (current.GetEvenIfDestroying() == this) current = nullptr;
}

// Repeats the starting values given in the header, so a changed default has to be changed in both
// places.
void Transition::Reset() {
    current = nullptr;
    autoForgetEvents = true;
    animationHide = "TransitionHide";
    animationReveal = "TransitionReveal";
    history.clear();
    transitioning = false;
    hiding = false;
    revealing = false;
    preparing = false;
    waitForReveal = false;
    headingTo.clear();
}

}  // namespace lib
