/*
 * Converts between world and screen points by scaling offsets along the camera's axes with one
 * pixels-per-unit factor for the point's depth.
 */
#include "engine/render/CameraView.h"

namespace engine {

float CameraView::PixelsPerUnit(float depth) const {
    const float halfHeightPixels = pixelRect.height * 0.5f;
    if (orthographic) return halfHeightPixels / orthographicSize;
    // The visible half height grows with depth, so the scale shrinks: 300 pixels at tangent 0.5
    // give 60 per unit at depth 10 and 30 at depth 20. Depth must not be 0.
    return halfHeightPixels / (tanHalfFieldOfView * depth);
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
    const Vector3 d = world - eye;
    const float depth = Vector3::Dot(d, forward);
    const float scale = PixelsPerUnit(depth);
    const Vector2 centre = pixelRect.center();
    return {centre.x + Vector3::Dot(d, right) * scale, centre.y + Vector3::Dot(d, up) * scale, depth};
}

Vector3 CameraView::ScreenToWorld(Vector3 screen) const {
    // The way back reaches the same point only if screen.z is the depth WorldToScreen returned.
    const float scale = PixelsPerUnit(screen.z);
    const Vector2 centre = pixelRect.center();
    const float x = (screen.x - centre.x) / scale;
    const float y = (screen.y - centre.y) / scale;
    return eye + right * x + up * y + forward * screen.z;
}

Ray CameraView::ScreenPointToRay(Vector3 screen) const {
    const Vector3 origin = ScreenToWorld({screen.x, screen.y, nearClip});
    return {origin, orthographic ? forward : origin - eye};
}

}  // namespace engine
