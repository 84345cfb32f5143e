/*
 * Converts points by going through world space, and between cameras through screen space as well.
 * The forms taking objects only look up the transforms and hand over to the transform forms, where
 * missing arguments are dealt with. CameraToUI builds on CameraToCamera and then intersects a ray
 * with the widget's plane. Nothing is stored between calls.
 */
#include "lib/platform/objects/Coords.h"

#include <cmath>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/log/DevLog.h"
#include "ui/widgets/UIWidget.h"

namespace lib {

namespace {

// Below this a ray runs along the rectangle's plane and never meets it.
constexpr float kParallelEpsilon = 1e-6f;

// Null passes through, so the object forms need no check of their own: the transform forms report
// it.
const engine::Transform* TransformOf(const engine::GameObject* object) {
    return object != nullptr ? object->transform() : nullptr;
}

// A missing object or camera is reported once per call instead of crashing the caller.
bool Present(const void* argument, std::string_view operation, std::string_view name) {
    if (argument != nullptr) return true;
    DevLog::Log("Coords." + std::string(operation) + ": Missing " + std::string(name));
    return false;
}

}  // namespace

engine::Vector3 Coords::getLocal(const engine::Transform* holder, const engine::Transform* scope) {
    // The test stops at the first missing argument, so with both absent only the holder is named
    // in the log.
    if (!Present(holder, "getLocal", "holder") || !Present(scope, "getLocal", "scope")) return {};
    return scope->InverseTransformPoint(holder->position());
}

engine::Vector3 Coords::getLocal(const engine::GameObject* holder, const engine::GameObject* scope) {
    return getLocal(TransformOf(holder), TransformOf(scope));
}

engine::Vector3 Coords::getGlobal(const engine::Transform* holder) {
    if (!Present(holder, "getGlobal", "holder")) return {};
    return holder->position();
}

engine::Vector3 Coords::getGlobal(const engine::GameObject* holder) { return getGlobal(TransformOf(holder)); }

engine::Vector3 Coords::getGlobal(engine::Vector3 position, const engine::Transform* scope) {
    if (!Present(scope, "getGlobal", "scope")) return {};
    return scope->TransformPoint(position);
}

engine::Vector3 Coords::getGlobal(engine::Vector3 position, const engine::GameObject* scope) {
    return getGlobal(position, TransformOf(scope));
}

engine::Vector3 Coords::CameraToCamera(const engine::Transform* holder, const engine::Camera* fromCamera,
                                       const engine::Camera* toCamera) {
    if (!Present(holder, "CameraToCamera", "holder") || !Present(fromCamera, "CameraToCamera", "fromCamera") ||
        !Present(toCamera, "CameraToCamera", "toCamera")) {
        return {};
    }
    // Screen space is the link between the two views: one camera projects the holder to a screen
    // point, the other turns that same point back into a world position.
    return toCamera->ScreenToWorldPoint(fromCamera->WorldToScreenPoint(holder->position()));
}

engine::Vector3 Coords::CameraToCamera(const engine::GameObject* holder, const engine::Camera* fromCamera,
                                       const engine::Camera* toCamera) {
    return CameraToCamera(TransformOf(holder), fromCamera, toCamera);
}

// The screen point is cast from toCamera onto the plane of the rectangle (through its
// object, facing along its forward axis); the meeting point in the rectangle's own space
// gives its local x and y.
engine::Vector2 Coords::CameraToUI(const engine::Transform* holder, const engine::Camera* fromCamera,
                                   const engine::Camera* toCamera, const engine::Transform* toUI) {
    // An absent toUI or one without a widget ends the call without a log line, before the other
    // arguments are looked at.
    if (toUI == nullptr || toUI->gameObject()->GetComponent<ui::UIWidget>() == nullptr) return {};
    const engine::Vector3 world = CameraToCamera(holder, fromCamera, toCamera);
    // CameraToCamera has already logged the missing argument by now, but its result can't be told
    // from a real position. The arguments are tested again here so that toCamera is not used while
    // null.
    if (holder == nullptr || fromCamera == nullptr || toCamera == nullptr) return {};
    const engine::Ray ray = toCamera->ScreenPointToRay(toCamera->WorldToScreenPoint(world));
    const engine::Vector3 normal = toUI->forward();
    // How directly the ray heads at the plane; it is the divisor below, so values near zero have
    // to leave first.
    const float along = engine::Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < kParallelEpsilon) return {};
    // With the ray starting at z = -10 along +z, and the plane at z = 5 facing +z, this is 15 / 1
    // = 15. If the plane faces the other way both parts change sign, -15 / -1, and the distance is
    // the same.
    const float distance = engine::Vector3::Dot(toUI->position() - ray.origin, normal) / along;
    const engine::Vector3 local = toUI->InverseTransformPoint(ray.GetPoint(distance));
    return {local.x, local.y};
}

engine::Vector2 Coords::CameraToUI(const engine::GameObject* holder, const engine::Camera* fromCamera,
                                   const engine::Camera* toCamera, const engine::GameObject* toUI) {
    return CameraToUI(TransformOf(holder), fromCamera, toCamera, TransformOf(toUI));
}

}  // namespace lib
