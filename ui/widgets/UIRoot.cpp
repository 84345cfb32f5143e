/*
 * Turns the window's size into a scale and a visible area in virtual pixels, and sizes the UI
 * camera to match. FitCamera does this at Awake and again in each LateUpdate, raising the
 * generation only when the area differs from the last one fitted. Separately, roots join one
 * shared list when enabled and leave it when disabled or destroyed.
 */
#include "ui/widgets/UIRoot.h"

#include <algorithm>

#include "engine/application/Application.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace ui {

using engine::Vector2;

REGISTER_COMPONENT(UIRoot) {
    d.Field("manualWidth", &UIRoot::manualWidth);
    d.Field("manualHeight", &UIRoot::manualHeight);
    d.Field("landscapeWidth", &UIRoot::landscapeWidth);
    d.Field("landscapeHeight", &UIRoot::landscapeHeight);
    d.Field("uiCamera", &UIRoot::uiCamera);
}

bool UIRoot::landscape() const {
    return landscapeWidth > 0 && landscapeHeight > 0 && engine::Screen::width() > engine::Screen::height();
}

float UIRoot::pixelScale() const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const bool wide = landscape();
    const int layoutWidth = wide ? landscapeWidth : manualWidth;
    const int layoutHeight = wide ? landscapeHeight : manualHeight;
    // The smaller ratio wins so neither side is cut off: 1080x1920 in a 1080x2400 window gives
    // min(1, 1.25) = 1. The max guards against dividing by zero.
    return std::min(w / static_cast<float>(std::max(1, layoutWidth)), h / static_cast<float>(std::max(1, layoutHeight)));
}

Vector2 UIRoot::visibleSize() const {
    const float scale = pixelScale();
    return {static_cast<float>(engine::Screen::width()) / scale, static_cast<float>(engine::Screen::height()) / scale};
}

UIRoot* UIRoot::Of(const engine::Component& component) { return component.GetComponentInParent<UIRoot>(); }

void UIRoot::Awake() { FitCamera(); }

namespace {
std::vector<UIRoot*>& EnabledRoots() {
    static std::vector<UIRoot*> roots;
    return roots;
}
}  // namespace

const std::vector<UIRoot*>& UIRoot::Enabled() { return EnabledRoots(); }

// Keeps a dangling pointer out of the list; erasing an absent root does nothing.
UIRoot::~UIRoot() { std::erase(EnabledRoots(), this); }

void UIRoot::OnEnable() {
    std::vector<UIRoot*>& roots = EnabledRoots();
    if (std::find(roots.begin(), roots.end(), this) == roots.end()) roots.push_back(this);
}

void UIRoot::OnDisable() { std::erase(EnabledRoots(), this); }

void UIRoot::LateUpdate() { FitCamera(); }

void UIRoot::FitCamera() {
    const Vector2 size = visibleSize();
    if (size.x != fitted_.x || size.y != fitted_.y) {
        fitted_ = size;
        ++generation_;
    }
    if (engine::Camera* camera = uiCamera) {
        camera->orthographic = true;
        // Half the visible height, scaled to world units: 1920 at scale 1 gives 960.
        camera->orthographicSize = size.y * 0.5f * transform()->lossyScale().y;
    }
}

}  // namespace ui
