#include "ui/widgets/UICameraAim.h"

#include <cmath>

#include "engine/application/Application.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/widgets/UIRoot.h"

namespace ui {

REGISTER_COMPONENT(UICameraAim) {
    d.Field("targets", &UICameraAim::targets);
    d.Field("focus", &UICameraAim::focus);
    d.Field("glideTime", &UICameraAim::glideTime);
}

const engine::GameObject* UICameraAim::Target() const {
    for (const engine::Ref<engine::GameObject>& target : targets) {
        if (target && target->activeInHierarchy()) return target.Get();
    }
    return nullptr;
}

void UICameraAim::LateUpdate() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    const engine::GameObject* spot = Target();
    const UIRoot* root = spot ? spot->GetComponentInParent<UIRoot>() : nullptr;
    if (!camera || !root || camera->pixelHeight() <= 0) return;
    // The root's camera shows its visible area centred on the root; reckoned from the root
    // itself, the spot's place holds on the frame the screen changes, before that camera is
    // fitted again.
    const engine::Vector3 inRoot = root->transform()->InverseTransformPoint(spot->transform()->position());
    const float scale = root->pixelScale();
    const engine::Vector2 onScreen{static_cast<float>(engine::Screen::width()) * 0.5f + inRoot.x * scale,
                                   static_cast<float>(engine::Screen::height()) * 0.5f + inRoot.y * scale};
    const engine::Rect view = camera->pixelRect();
    const float unitsPerPixel = 2.0f * camera->orthographicSize / view.height;
    const engine::Vector3 now = transform()->position();
    engine::Vector3 aim = now;
    aim.x = focus.x - (onScreen.x - (view.x + view.width * 0.5f)) * unitsPerPixel;
    aim.y = focus.y - (onScreen.y - (view.y + view.height * 0.5f)) * unitsPerPixel;
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const bool resized = screen.x != aimedFor_.x || screen.y != aimedFor_.y;
    aimedFor_ = screen;
    if (!resized && glideTime > 0.0f) {
        // Most of the way in glideTime, whatever the frame rate; the last hair at once.
        const float keep = std::exp(-3.0f * engine::Time::unscaledDeltaTime() / glideTime);
        const float left = std::hypot(now.x - aim.x, now.y - aim.y) * keep;
        if (left > unitsPerPixel * 0.25f) {
            aim.x += (now.x - aim.x) * keep;
            aim.y += (now.y - aim.y) * keep;
        }
    }
    transform()->SetPosition(aim);
}

}  // namespace ui
