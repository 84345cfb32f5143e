/*
 * Registers a camera's settings by name, turns them into a pixel viewport and a CameraView
 * snapshot, and hands drawing to the current RenderSystem. View takes its viewport from pixelRect,
 * which reads the target's size on each call. Enabling or disabling a camera adds it to or removes
 * it from that system, which also supplies the list of cameras.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(Camera) {
    d.Field("orthographic", &Camera::orthographic);
    d.Field("orthographicSize", &Camera::orthographicSize);
    d.Field("fieldOfView", &Camera::fieldOfView);
    d.Field("nearClipPlane", &Camera::nearClipPlane);
    d.Field("farClipPlane", &Camera::farClipPlane);
    d.Field("depth", &Camera::depth);
    d.Field("cullingMask", &Camera::cullingMask);
    d.Field("clearFlags", &Camera::clearFlags);
    d.Field("backgroundColor", &Camera::backgroundColor);
    d.Field("rect", &Camera::rect);
    d.Operation("Render", &Camera::Render);
}

Rect Camera::pixelRect() const {
    const float targetWidth = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const float targetHeight = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    // The edges are clamped rather than the width, so a viewport hanging over the target is cut
    // off: x from 0.5 to 1.5 on a target 800 pixels wide gives x 400 and width 400.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return {x0 * targetWidth, y0 * targetHeight, (x1 - x0) * targetWidth, (y1 - y0) * targetHeight};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A viewport of no height gives 1 instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

CameraView Camera::View() const {
    CameraView view;
    const Transform* t = transform();
    const Quaternion rotation = t->rotation();
    view.eye = t->position();
    view.right = rotation * Vector3::Right();
    view.up = rotation * Vector3::Up();
    view.forward = rotation * Vector3::Forward();
    view.orthographic = orthographic;
    // PixelsPerUnit divides by this size, so zero and negative sizes become a tiny positive one.
    view.orthographicSize = orthographicSize > 0.0f ? orthographicSize : 1e-3f;
    // Kept below 180 degrees, where the half angle's tangent has no finite value; 60 gives tan 30,
    // about 0.577.
    view.tanHalfFieldOfView = std::tan(std::clamp(fieldOfView, 1e-2f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    view.nearClip = nearClipPlane;
    view.pixelRect = pixelRect();
    return view;
}

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->RenderCamera(*this);
}

std::vector<Camera*> Camera::allCameras() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->CamerasInOrder() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
}

}  // namespace engine
