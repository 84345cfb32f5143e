// Stops a scroll view at once when the finger lets go slowly: at the end of each drag, a
// velocity under kSlowReleaseSpeed is set to zero, so only a flick keeps the pane moving.
// A missing scroll view is one log line at start.
#pragma once

#include "engine/scene/Component.h"

namespace ui {
class UIScrollView;
}

namespace lib {

class ScrollPaneHelper final : public engine::Component {
public:
    static constexpr float kSlowReleaseSpeed = 130.0f;  // virtual pixels per second

    // Set in the scenes; the slow-release stop applies whether it is set or not.
    bool stopWhenReleasedSlowly = false;

    void Start() override;
    void OnDestroy() override;

private:
    void OnDragFinished();

    engine::Ref<ui::UIScrollView> scrollPane;
    int listener = 0;
};

}  // namespace lib
