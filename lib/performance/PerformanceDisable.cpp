/*
 * Start subscribes to quality changes and applies the level already in force, each event applies
 * the new one, and OnDestroy unsubscribes.
 */
#include "lib/performance/PerformanceDisable.h"

#include "engine/reflect/TypeDescription.h"
#include "lib/events/Events.h"
#include "lib/performance/Performance.h"

namespace lib {

REGISTER_COMPONENT(PerformanceDisable) {
    d.Field("disableOnQualityLevel", &PerformanceDisable::disableOnQualityLevel);
    d.Operation("OnPerformanceChange", &PerformanceDisable::OnPerformanceChange);
}

namespace {
// Shared by Start and OnDestroy, so that Forget is given the same receiver, method and name as
// Listen.
Action Handler(PerformanceDisable* receiver) {
    return Action::Of<&PerformanceDisable::OnPerformanceChange>(receiver, "OnPerformanceChange");
}
}  // namespace

void PerformanceDisable::Start() {
    Events::Listen(Performance::EVENT_PERFORMANCE_CHANGED, Handler(this), false);
    OnPerformanceChange();
}

// With a limit of 2, levels 1 and 2 keep the object on and 3 turns it off.
void PerformanceDisable::OnPerformanceChange() { gameObject()->SetActive(disableOnQualityLevel >= Performance::quality()); }

void PerformanceDisable::OnDestroy() { Events::Forget(Performance::EVENT_PERFORMANCE_CHANGED, Handler(this)); }

}  // namespace lib
