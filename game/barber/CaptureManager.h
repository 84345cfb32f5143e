// Runs the capture page: the help page over it on the first visit, the camera started and
// stopped, the photo taken (the camera's pixels copied into an upright texture) with a flash,
// the page's buttons and texts switched between the live and the captured state, and the
// pop-up when iOS refused the camera. The photo, lastCapture, becomes every head's face.
// Once taken, the photo stays in the frame under the face guide (the head's face oval, with
// marks for the eyes and the chin): it starts with the face in the guide when the face finder
// finds one, centred otherwise, and the child drags it with a finger (or the mouse) and
// pinches it (or turns the mouse wheel) until the face fits. What lies in the guide then is
// Placement(), the part of the photo every head wears.
// The photo's handle is an object of its own with the library's pan-zoom on it: it stands for
// the whole photo at its shown size, and the frame shows the part of the photo under it
// (its uvRect), so nothing of the photo ever spills out of the frame. The pan-zoom's limits
// keep the photo covering the frame.
// Leans on DeviceCamera (same object) for the feed, on the navigator for the help page and
// the pop-up, and on the game manager's flash. It does not move on to the barber page: the
// navigator does (at once when there is no photo to place).
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/barber/FacePlacement.h"

namespace engine {
class Texture;
}
namespace lib {
class PanZoom2D;
}
namespace ui {
class UIWidget;
}

namespace game {

class DeviceCamera;

class CaptureManager final : public engine::Component {
public:
    static constexpr float kHelpDelay = 0.6f;    // game seconds from the first visit to the help page
    static constexpr float kCameraDelay = 0.6f;  // game seconds from closing help to the camera
    static constexpr float kWheelZoom = 1.1f;    // the photo's growth per mouse-wheel step, > 1

    static inline engine::Ref<CaptureManager> sInst;

    engine::Ref<engine::GameObject> takePictureButton;
    engine::Ref<engine::GameObject> usePictureButton;
    engine::Ref<engine::GameObject> discardPictureButton;
    engine::Ref<engine::GameObject> guideText;    // shown while the camera is live
    engine::Ref<engine::GameObject> confirmText;  // shown once a photo is taken
    engine::Ref<ui::UIWidget> faceGuide;          // the face oval over the frame, as large as it
    engine::Ref<lib::PanZoom2D> photoHandle;      // the photo's handle; its edges sit on the photo's corners
    std::shared_ptr<engine::Texture> lastCapture;  // the last photo, upright; empty until the first

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // The navigator shows the page: live state, then help (first visit) or the camera.
    void InitPage();
    // The navigator hides the page; a running camera keeps running, the photo stays put.
    void ClosePage();
    // 0.6 s later the camera starts (after the help page closes).
    engine::Routine InitCamera();
    // 0.6 s later the help page is pushed over this page and fades in.
    engine::Routine ShowHelpScreen();
    bool isFrontCamReady() const;
    void TakePhoto();
    void DiscardPhoto();
    void SetCapturedState(bool captured, bool cameraReady);
    void CapturePhoto();
    bool captured() const { return captured_; }
    // The part of the photo in the face guide, as the child left it.
    FacePlacement Placement() const;
    // Moves and sizes the photo so that `placement` lies in the guide, as far as the photo
    // still covers the frame.
    void ShowPlacement(const FacePlacement& placement);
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

    // Where the face starts: round the face the finder sees, or centred (with a line).
    FacePlacement FirstPlacement(const engine::Texture& photo) const;
    // The handle's edges on the corners of the whole photo at its shown size, at rest and unzoomed.
    void FitHandleToPhoto();
    // The frame shows the part of the photo under it.
    void ShowPhotoPart();
    engine::Rect PhotoBox() const;  // the whole photo as it lies now, world units
    engine::Rect FrameBox() const;  // the frame's opening, world units

    DeviceCamera* dCam_ = nullptr;
    bool captured_ = false;
    FacePlacement placement_;  // where the face started, for a page without a guide
    bool shownHelp_ = false;
    bool shownCameraErrorPopup_ = false;
    bool helpDue_ = false;  // the first visit's help is on its way
};

}  // namespace game
