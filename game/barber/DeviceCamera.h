// The capture page's camera: asks for permission, finds the front camera, runs it into the
// live preview widget, turns and sizes the preview to the camera's orientation and aspect,
// and shows the still photo in the frame widget once it is taken.
// Leans on the engine's camera feeds (a webcam, or the virtual camera's picture) and the
// permission request; the answer arrives on the main thread in a later frame. It does not
// take the photo itself: CaptureManager copies the preview's pixels.
#pragma once

#include <memory>
#include <string>

#include "engine/camera/WebCamTexture.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace ui {
class UITexture;
}

namespace game {

class DeviceCamera final : public engine::Component {
public:
    static constexpr int kReadyWidth = 100;        // pixels; a narrower feed still shows its placeholder
    static constexpr int kRequestedFPS = 30;       // frames per second asked of the camera

    // Minus the camera's video rotation, degrees; decides how the photo is turned upright.
    static inline float cameraRotation = 0.0f;

    engine::Ref<ui::UITexture> targetTex;       // the live preview
    engine::Ref<ui::UITexture> targetTexFrame;  // the frame round the preview; shows the still photo
    bool camFailed = false;                     // camera access failed (set in the scene; read on iOS)

    // Asks for permission and, once granted, powers up the front camera.
    void turnOnFrontCamera();
    void turnOffCamera();
    bool isFrontCamReady() const;
    bool IsCameraBlocked() const;
    // A texture: the frame shows it and the preview nothing; none: the preview shows the camera.
    void SetTargetTexture(std::shared_ptr<engine::Texture> newTex);

    void _turnOn(const std::string& camName);
    std::shared_ptr<engine::WebCamTexture> CreateWebcamTexture(const std::string& deviceName) const;
    // Turns the preview by cameraRotation and lays it over the frame.
    static void SetCameraRotationIntoFrame(ui::UITexture& tex, ui::UITexture& texFrame);
    // The preview keeps its height and takes the camera's real aspect ratio.
    void _correctlySetPlaneSoThatItShowsACorrectSquareImage(float incomingWidth, float incomingHeight);
    void _determineFrontRearDeviceNames();

    const std::shared_ptr<engine::WebCamTexture>& frontCam() const { return frontCam_; }

private:
    void LetThePlayerGoOn() const;
    // Waits, a frame at a time, until the feed reports its real size.
    engine::Routine WaitForCameraSize();

    std::shared_ptr<engine::WebCamTexture> frontCam_;
    std::string frontCamName_;
    std::string rearCamName_;
};

}  // namespace game
