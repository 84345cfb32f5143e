// The top of a UI: lays out pages in virtual pixels of a portrait phone screen
// (manualWidth x manualHeight) and scales them to whatever window they are shown in. A root
// with a landscape shape (landscapeWidth x landscapeHeight, both > 0) lays out in that shape
// on a window wider than tall, so a tablet turned on its side keeps the same pixels per
// virtual pixel and its pages rearrange (UIArrangement) rather than shrink. The whole
// virtual layout always fits: on a window wider than the layout's shape the visible
// area grows sideways, on a narrower one it grows vertically. One virtual pixel is one
// world unit under the root; its UI camera (orthographic, on the UI's own layer, drawn
// after the world cameras) is sized here every frame to show exactly the visible area.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace ui {

class UIRoot final : public engine::Component {
public:
    int manualWidth = 1080;   // virtual pixels, > 0
    int manualHeight = 1920;  // virtual pixels, > 0
    int landscapeWidth = 0;   // virtual pixels; 0: the portrait layout serves every window
    int landscapeHeight = 0;
    engine::Ref<engine::Camera> uiCamera;  // the camera that draws this UI and takes its touches

    // True when the window is wider than tall and the root has a landscape shape.
    bool landscape() const;
    // Screen pixels per virtual pixel.
    float pixelScale() const;
    // The area the window shows, in virtual pixels, centred on the root.
    engine::Vector2 visibleSize() const;
    // Counts changes of the visible area, so that anchored widgets know to lay out again.
    int layoutGeneration() const { return generation_; }

    // The root above a component, or null.
    static UIRoot* Of(const engine::Component& component);
    // The enabled roots, in the order they were enabled: the UI's input reads touches on them.
    static const std::vector<UIRoot*>& Enabled();

    ~UIRoot() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FitCamera();
    engine::Vector2 fitted_{};
    int generation_ = 0;
};

}  // namespace ui
