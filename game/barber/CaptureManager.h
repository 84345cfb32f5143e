// Runs the capture page: the help page over it on the first visit, the camera started and
// stopped, the photo taken (the camera's pixels copied into an upright texture) with a flash,
// the page's buttons and texts switched between the live and the captured state, and the
// pop-up when iOS refused the camera. The photo, lastCapture, becomes every head's face.
// Leans on DeviceCamera (same object) for the feed, on the navigator for the help page and
// the pop-up, and on the game manager's flash. It does not move on to the barber page: the
// navigator's TakePicture does, photo or not.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace game {

class DeviceCamera;

class CaptureManager final : public engine::Component {
public:
    static constexpr float kHelpDelay = 0.6f;    // game seconds from the first visit to the help page
    static constexpr float kCameraDelay = 0.6f;  // game seconds from closing help to the camera

    static inline engine::Ref<CaptureManager> sInst;

    engine::Ref<engine::GameObject> takePictureButton;
    engine::Ref<engine::GameObject> usePictureButton;
    engine::Ref<engine::GameObject> discardPictureButton;
    engine::Ref<engine::GameObject> guideText;    // shown while the camera is live
    engine::Ref<engine::GameObject> confirmText;  // shown once a photo is taken
    std::shared_ptr<engine::Texture> lastCapture;  // the last photo, upright; empty until the first

    void Awake() override;
    void Update() override;

    // The navigator shows the page: live state, then help (first visit) or the camera.
    void InitPage();
    // The navigator hides the page; a running camera keeps running.
    void ClosePage() {}
    // 0.6 s later the camera starts (after the help page closes).
    engine::Routine InitCamera();
    // 0.6 s later the help page is pushed over this page and fades in.
    engine::Routine ShowHelpScreen();
    bool isFrontCamReady() const;
    void TakePhoto();
    void DiscardPhoto();
    void SetCapturedState(bool captured, bool cameraReady);
    void CapturePhoto();
    // The preview's picture turned upright; with no picture, the shipped test face.
    std::shared_ptr<engine::Texture> ExtractPhoto(engine::Texture* src) const;
    // The pixels (rows of `width`, row 0 first) turned by DeviceCamera::cameraRotation into a
    // new texture in `dest`; an unhandled rotation leaves `dest` empty.
    static void GetRotatedImage(std::span<const engine::Color32> pixels, int width, int height,
                                std::shared_ptr<engine::Texture>& dest);
    // Encodes the texture as PNG into the file, replacing it; false (with a line) on failure.
    static bool WritePNG(const engine::Texture& srcTex, const std::string& filename);

    bool shownHelp() const { return shownHelp_; }
    // The help has been seen another way (straight from the title): it is not pushed again.
    void MarkHelpShown() {
        shownHelp_ = true;
        helpDue_ = false;
    }
    DeviceCamera* camera() const { return dCam_; }

private:
    static constexpr const char* kTestFace = "test/testface";
    static constexpr float kTestFaceRotation = -270.0f;  // the test face is stored lying on its side

    DeviceCamera* dCam_ = nullptr;
    bool shownHelp_ = false;
    bool shownCameraErrorPopup_ = false;
    bool helpDue_ = false;  // the first visit's help is on its way
};

}  // namespace game
