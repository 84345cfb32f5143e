// Scene changes behind a curtain. To() plays the curtain's hide clip, loads the next scene
// when the clip has finished, and in the new scene plays the reveal clip one frame after
// the scene's own Transition is created, announcing each stage on the bus:
//   "transition_start" (hide begins) -> "transition_pre_scene_change" (just before the load;
//   then the scene components' bus registrations are dropped, Events::ForgetAll) ->
//   "transition_post_scene_change" (the new scene's Transition is created, curtain closed) ->
//   "transition_complete" (the reveal has finished; the curtain object is switched off).
// The scenes left are kept in a history, so GoBack can return one or more steps. A new scene
// can hold the curtain closed until it calls ReadyForReveal.
//
// Each scene that uses transitions carries one Transition on its curtain object, beside an
// Animation holding the two clips; the state here is static and outlives the scene change,
// while the component is replaced by the new scene's. A request while a transition runs is
// ignored unless it is instant (an instant load ends the transition under way, and a GoBack
// that is ignored leaves the history alone); a scene without the component loads the target directly; a
// target that does not exist is refused with one log line before anything starts, so the
// curtain never closes on nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace lib {

class Transition final : public engine::Component {
public:
    static constexpr std::string_view EVENT_START = "transition_start";
    static constexpr std::string_view EVENT_PRE_CHANGE = "transition_pre_scene_change";
    static constexpr std::string_view EVENT_POST_CHANGE = "transition_post_scene_change";
    static constexpr std::string_view EVENT_COMPLETE = "transition_complete";

    static inline bool autoForgetEvents = true;  // Events::ForgetAll before each scene load
    static inline std::string animationHide = "TransitionHide";
    static inline std::string animationReveal = "TransitionReveal";
    static inline std::vector<std::string> history;  // scenes left, oldest first

    // The current scene's component, or nullptr when it has none.
    static Transition* inst();

    static void To(const std::string& sceneID, bool saveToHistory = true, bool instant = false,
                   bool waitBeforReveal = false);
    static bool IsTransitioning() { return transitioning; }
    static void ReadyForReveal();
    static void GoBack(const std::string& defaultSceneID, int steps = 1);

    // The new scene's curtain opens (one frame after creation, or at ReadyForReveal).
    void OnReveal();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    engine::Animation* Curtain() const;
    bool Playing(const std::string& clip) const;
    static void LoadNext(const std::string& sceneID);
    // Back to idle: nothing hiding, revealing or waiting, no target.
    static void EndTransition();

    static inline bool transitioning = false;
    static inline bool hiding = false;
    static inline bool revealing = false;
    static inline bool preparing = false;
    static inline bool waitForReveal = false;
    static inline std::string headingTo;
};

}  // namespace lib
