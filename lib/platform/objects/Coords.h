// Positions carried between scene spaces: an object's world position in another object's
// local space and back, from one camera's view to another's (so an object seen by one camera
// can be matched under another), and on into a UI rectangle's local coordinates. Every
// operation takes scene objects or their transforms.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace lib {

class Coords {
public:
    // The holder's world position in the local space of scope.
    static engine::Vector3 getLocal(const engine::Transform* holder, const engine::Transform* scope);
    static engine::Vector3 getLocal(const engine::GameObject* holder, const engine::GameObject* scope);
    static engine::Vector3 getGlobal(const engine::Transform* holder);
    static engine::Vector3 getGlobal(const engine::GameObject* holder);
    // A position in scope's local space, in world space.
    static engine::Vector3 getGlobal(engine::Vector3 position, const engine::Transform* scope);
    static engine::Vector3 getGlobal(engine::Vector3 position, const engine::GameObject* scope);

    // The world point under toCamera that sits where fromCamera shows the holder, at the same
    // screen depth.
    static engine::Vector3 CameraToCamera(const engine::Transform* holder, const engine::Camera* fromCamera,
                                          const engine::Camera* toCamera);
    static engine::Vector3 CameraToCamera(const engine::GameObject* holder, const engine::Camera* fromCamera,
                                          const engine::Camera* toCamera);
    // CameraToCamera, then into the local coordinates of the UI rectangle (a widget) on toUI
    // as toCamera sees it; zero when toUI is absent or holds no widget.
    static engine::Vector2 CameraToUI(const engine::Transform* holder, const engine::Camera* fromCamera,
                                      const engine::Camera* toCamera, const engine::Transform* toUI);
    static engine::Vector2 CameraToUI(const engine::GameObject* holder, const engine::Camera* fromCamera,
                                      const engine::Camera* toCamera, const engine::GameObject* toUI);
};

}  // namespace lib
