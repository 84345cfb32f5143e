// A camera draws the renderers on the layers of its culling mask into its pixel rectangle
// of the screen, or of its target texture. Cameras draw in order of depth (lower first),
// each clearing its rectangle first if its clear flags say so. Orthographic cameras show
// 2 x orthographicSize world units from bottom to top; perspective ones a vertical field of
// view. It looks along its object's forward axis (+z unturned), with +y up on screen.
// Screen points are pixels with the origin at the bottom left, z the distance in front.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
    static constexpr int Everything = -1;  // a culling mask with every layer

    bool orthographic = true;
    float orthographicSize = 5.0f;   // world units, half the view's height
    float fieldOfView = 60.0f;       // degrees, vertical, for perspective cameras
    float nearClipPlane = 0.3f;      // world units in front of the camera
    float farClipPlane = 1000.0f;
    float depth = 0.0f;              // drawing order among cameras, lower first
    int cullingMask = Everything;    // bit n set: draws layer n
    // Depth and Nothing both leave the colour in place (there is no depth buffer to clear).
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Black();
    Rect rect{0, 0, 1, 1};           // the viewport, fractions of the target, origin bottom left
    std::shared_ptr<RenderTexture> targetTexture;  // none: the screen

    // The viewport in target pixels, its size, and width / height.
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1) != 0; }

    Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorld(screen); }
    Ray ScreenPointToRay(Vector3 screen) const { return View().ScreenPointToRay(screen); }
    // The projection as it stands now.
    CameraView View() const;

    // Draws this camera now, into its target (a no-op when nothing can render).
    void Render();

    // The enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CameraClearFlags, "SolidColor", "Depth", "Nothing");
