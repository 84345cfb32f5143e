// A camera's projection frozen for one use: where it stands, which way it looks, how the
// world maps onto its pixel rectangle. Screen points are in pixels of the camera's target
// with the origin at the bottom left, and a z that is the distance in world units in front
// of the camera (along its forward axis, the world's +z for an unturned camera).
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraView {
    Vector3 eye;
    Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};  // the camera's axes in the world
    bool orthographic = true;
    float orthographicSize = 5.0f;    // half the view's height in world units
    float tanHalfFieldOfView = 0.57735f;  // perspective: tan(vertical field of view / 2)
    float nearClip = 0.3f;
    Rect pixelRect{0, 0, 1, 1};       // in target pixels, origin bottom left

    // Target pixels per world unit at distance `depth` (for orthographic views, at any depth).
    float PixelsPerUnit(float depth) const;
    // (x, y) in target pixels and z the depth in front of the camera.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    // From the near plane through the screen point: straight ahead for orthographic views,
    // away from the eye for perspective ones.
    Ray ScreenPointToRay(Vector3 screen) const;
    float Depth(Vector3 world) const { return Vector3::Dot(world - eye, forward); }
};

}  // namespace engine
