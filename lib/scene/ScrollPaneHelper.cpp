/*
 * Hooks into the scroll view's drag-finished notice at start, clears a slow velocity each time it
 * fires, and unhooks when destroyed.
 */
#include "lib/scene/ScrollPaneHelper.h"

#include "engine/reflect/TypeDescription.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/platform/objects/SceneObjects.h"
#include "ui/scroll/UIScrollView.h"

namespace lib {

REGISTER_COMPONENT(ScrollPaneHelper) { d.Field("stopWhenReleasedSlowly", &ScrollPaneHelper::stopWhenReleasedSlowly); }

void ScrollPaneHelper::Start() {
    scrollPane = GetComponent<ui::UIScrollView>();
    if (!scrollPane) {
        DevLog::Log("ScrollPaneHelper: No ScrollPane component on " + SceneObjects::FullPath(gameObject()));
        return;
    }
    // The listener holds a Ref, not a bare pointer, so a call after the helper has gone does
    // nothing.
    listener = scrollPane->AddDragFinishedListener([watched = engine::Ref<ScrollPaneHelper>(this)] {
        if (ScrollPaneHelper* helper = watched.Get()) helper->OnDragFinished();
    });
}

void ScrollPaneHelper::OnDestroy() {
    if (ui::UIScrollView* pane = scrollPane.Get()) pane->RemoveDragFinishedListener(listener);
}

void ScrollPaneHelper::OnDragFinished() {
    // A magnitude of 129 stops the pane; exactly 130 keeps it moving.
    if (scrollPane && scrollPane->velocity.Magnitude() < kSlowReleaseSpeed) scrollPane->velocity = {};
}

}  // namespace lib
