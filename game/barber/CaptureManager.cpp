/*
 * Runs the photo page: takes a still from the front camera, lets the player move and size it
 * behind a face guide, and works out where the face lies in it. TakePhoto copies and turns the
 * preview's pixels into lastCapture, fits the pan-zoom handle to the photo, then places it from a
 * detected face. From then on the handle's two edge markers are the photo's box in world space:
 * ShowPlacement moves the handle to match a placement, Placement reads one back, and ShowPhotoPart
 * turns box and frame into texture coordinates. SetCapturedState switches between live view and
 * still, and captured_ gates the placement work.
 */
#include "game/barber/CaptureManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/application/Application.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Console.h"
#include "engine/core/DurableFile.h"
#include "engine/image/FaceFinder.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/barber/DeviceCamera.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/base/Singleton.h"
#include "lib/diagnostics/log/LogText.h"
#include "lib/input/PanZoom2D.h"
#include "ui/languagetable/Localization.h"
#include "ui/widgets/UITexture.h"

namespace game {

// The strings are separate from the C++ identifiers, so renaming a member here does not rename
// what is looked up by string.
REGISTER_COMPONENT(CaptureManager) {
    d.Field("takePictureButton", &CaptureManager::takePictureButton);
    d.Field("usePictureButton", &CaptureManager::usePictureButton);
    d.Field("discardPictureButton", &CaptureManager::discardPictureButton);
    d.Field("guideText", &CaptureManager::guideText);
    d.Field("confirmText", &CaptureManager::confirmText);
    d.Field("faceGuide", &CaptureManager::faceGuide);
    d.Field("photoHandle", &CaptureManager::photoHandle);
    d.Operation("InitPage", &CaptureManager::InitPage);
    d.Operation("ClosePage", &CaptureManager::ClosePage);
    d.Operation("TakePhoto", &CaptureManager::TakePhoto);
    d.Operation("DiscardPhoto", &CaptureManager::DiscardPhoto);
}

namespace {

const SingletonReset<CaptureManager> reset("CaptureManager");

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The rectangle spanned by two world points, whichever corners they are.
engine::Rect Between(engine::Vector3 a, engine::Vector3 b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

// Corners 0 and 2 are taken as opposite ones, so the result is an upright box in world units,
// comparable with PhotoBox.
engine::Rect BoxOf(const ui::UIWidget& widget) {
    engine::Vector3 corners[4];
    widget.WorldCorners(corners);
    return Between(corners[0], corners[2]);
}

// Width over height; the height is held at 1 or more so that the division is never by zero.
float Aspect(const engine::Texture& texture) {
    return static_cast<float>(texture.width()) / static_cast<float>(std::max(texture.height(), 1));
}

// The centre, along one axis, of a photo `size` long nearest `wanted` that still covers the
// frame from `low` to `high` (the frame's middle when the photo is the shorter).
float Covering(float wanted, float size, float low, float high) {
    // This return also protects the clamp below, whose lower bound would exceed its upper one for
    // a photo shorter than the frame. With size 10 and a frame from 0 to 6, the centre may lie
    // between 1 and 5.
    if (size <= high - low) return 0.5f * (low + high);
    return std::clamp(wanted, high - 0.5f * size, low + 0.5f * size);
}

}  // namespace

// dCam_ may be null when no DeviceCamera is found, which is why each use of it in this class is
// guarded.
void CaptureManager::Awake() {
    RegisterSingleton(sInst, *this);
    dCam_ = GetComponent<DeviceCamera>();
}

// The camera is started here only once the help has been shown; before that the visit leads to the
// help page instead. The take button stays hidden, because the camera is not yet reported ready.
void CaptureManager::InitPage() {
    SetCapturedState(false, false);
    if (shownHelp_) {
        if (dCam_) dCam_->turnOnFrontCamera();
    } else {
        // Set before the routine starts its wait, so that Update holds the camera pop-up back
        // until the help page has been pushed.
        helpDue_ = true;
        StartRoutine(ShowHelpScreen());
    }
}

engine::Routine CaptureManager::InitCamera() {
    co_await engine::WaitForSeconds{kCameraDelay};
    if (dCam_) dCam_->turnOnFrontCamera();
}

engine::Routine CaptureManager::ShowHelpScreen() {
    co_await engine::WaitForSeconds{kHelpDelay};
    shownHelp_ = true;
    helpDue_ = false;
    if (NavigationManager* nav = NavigationManager::sInst) {
        nav->PushPage(EP_HELP);
        nav->TweenPage(EP_HELP, true);
    }
}

bool CaptureManager::isFrontCamReady() const { return dCam_ && dCam_->isFrontCamReady(); }

// Only the handle is switched off: captured_ and lastCapture stay, so Placement can still be read
// after the page closes.
void CaptureManager::ClosePage() {
    if (photoHandle) photoHandle->SetDisabled(true);
}

void CaptureManager::TakePhoto() {
    // The pixels must be copied before the camera is turned off, since ExtractPhoto refuses a feed
    // that is not playing.
    CapturePhoto();
    if (dCam_) dCam_->turnOffCamera();
    if (GameManager::sInst) GameManager::sInst->ScreenFlash();
    SetCapturedState(true, true);
    // Without a photo there is nothing to measure. With one, the handle is fitted first, because
    // ShowPlacement works from the box that the fitting sets up.
    if (!lastCapture) return;
    FitHandleToPhoto();
    ShowPlacement(FirstPlacement(*lastCapture));
}

// The old photo stays in lastCapture until the next CapturePhoto, but captured_ turns false, so it
// is no longer placed or drawn.
void CaptureManager::DiscardPhoto() {
    if (dCam_) dCam_->turnOnFrontCamera();
    SetCapturedState(false, true);
}

void CaptureManager::SetCapturedState(bool captured, bool cameraReady) {
    // captured_ is true only while lastCapture holds a photo, which lets Placement dereference it.
    // The buttons and texts below follow the argument alone, so after a failed capture the discard
    // button still leads back to the live view.
    captured_ = captured && lastCapture;
    if (photoHandle) photoHandle->SetDisabled(!captured_);
    // Back to the whole texture, or the live view would keep the crop of the last placed photo.
    if (dCam_ && dCam_->targetTexFrame) dCam_->targetTexFrame->uvRect = {0, 0, 1, 1};
    SetActive(takePictureButton, cameraReady && !captured);
    SetActive(usePictureButton, captured);
    SetActive(discardPictureButton, captured);
    SetActive(guideText, !captured);
    SetActive(confirmText, captured);
    if (dCam_) dCam_->SetTargetTexture(captured ? lastCapture : nullptr);
}

void CaptureManager::CapturePhoto() {
    // Dropped first, so a capture that fails leaves no photo rather than the previous one.
    lastCapture.reset();
    std::shared_ptr<engine::Texture> preview;
    if (dCam_ && dCam_->targetTex) preview = dCam_->targetTex->mainTexture;
    Global::DebugLog("tex: " + (preview ? preview->name + " " + std::to_string(preview->width()) + " x " +
                                              std::to_string(preview->height())
                                        : std::string("null")));
    lastCapture = ExtractPhoto(preview.get());
}

// The face finder's rectangle becomes a placement kept within the photo's shape; when no face is
// found the default placement is used.
FacePlacement CaptureManager::FirstPlacement(const engine::Texture& photo) const {
    const std::optional<engine::Rect> face = engine::FaceFinder::Find(photo.GetPixels32(), photo.width(), photo.height());
    if (!face) {
        engine::Console::Log("CaptureManager: no face found in the photo; it starts centred");
        return FacePlacement{};
    }
    return FacePlacement::AroundFace(*face).Inside(Aspect(photo));
}

engine::Rect CaptureManager::FrameBox() const {
    return dCam_ && dCam_->targetTexFrame ? BoxOf(*dCam_->targetTexFrame) : engine::Rect{};
}

// An empty rectangle means the photo cannot be measured; callers test its size before dividing by
// it.
engine::Rect CaptureManager::PhotoBox() const {
    if (!photoHandle || !photoHandle->objectEdgeBL || !photoHandle->objectEdgeTR) return {};
    return Between(photoHandle->objectEdgeBL->transform()->position(), photoHandle->objectEdgeTR->transform()->position());
}

// The photo, at the smallest size that covers the frame, sits centred on it.
void CaptureManager::FitHandleToPhoto() {
    ui::UITexture* frame = dCam_ ? dCam_->targetTexFrame.Get() : nullptr;
    if (!frame || !lastCapture || !photoHandle || !photoHandle->objectEdgeBL || !photoHandle->objectEdgeTR) return;
    // Must precede FrameBox below, which measures the frame with its new width.
    frame->width = frame->height;  // the frame's square opening, whatever shape the live picture had
    lib::PanZoom2D& handle = *photoHandle;
    const engine::Rect box = FrameBox();
    // The edges are laid out at zoom 1, so that the handle's scale factor later measures growth
    // from the smallest covering size.
    handle.ZoomTo(1.0f);
    const engine::Vector3 at = handle.transform()->position();
    handle.transform()->SetPosition({box.center().x, box.center().y, at.z});
    // For a 2 by 2 frame and a photo of aspect 0.75, the height is max(2, 2 / 0.75) = 2.67 and the
    // width 2, so the frame is just filled.
    const float height = std::max(box.height, box.width / Aspect(*lastCapture));
    const engine::Vector3 scale = handle.transform()->lossyScale();
    // World half sizes are divided by the handle's world scale because the markers are set in
    // local units. They lie symmetrically about the handle, so its position is the photo's centre,
    // which ShowPlacement counts on.
    const engine::Vector3 half{0.5f * height * Aspect(*lastCapture) / scale.x, 0.5f * height / scale.y, 0.0f};
    handle.objectEdgeBL->transform()->SetLocalPosition(half * -1.0f);
    handle.objectEdgeTR->transform()->SetLocalPosition(half);
}

// Measures the guide as fractions of the photo's box, from its lower left corner: a guide centred
// at x = 0 over a photo from -2 to 2 gives 0.5. When nothing can be measured, the last placement
// shown is returned.
FacePlacement CaptureManager::Placement() const {
    const engine::Rect photo = PhotoBox();
    if (!captured_ || !faceGuide || photo.width <= 0.0f || photo.height <= 0.0f) return placement_;
    const engine::Rect guide = BoxOf(*faceGuide);
    FacePlacement placement;
    placement.centre = {(guide.center().x - photo.x) / photo.width, (guide.center().y - photo.y) / photo.height};
    placement.height = guide.height / photo.height;
    return placement.Inside(Aspect(*lastCapture));
}

void CaptureManager::ShowPlacement(const FacePlacement& placement) {
    placement_ = placement;
    const engine::Rect photo = PhotoBox();
    if (!faceGuide || !photoHandle || photo.height <= 0.0f) return;
    lib::PanZoom2D& handle = *photoHandle;
    const engine::Rect guide = BoxOf(*faceGuide), frame = FrameBox();
    // The two limits may come in either order, and std::clamp needs the lower one first.
    const float low = std::min(handle.minZoomFactor, handle.maxZoomFactor);
    const float high = std::max(handle.minZoomFactor, handle.maxZoomFactor);
    // Photo height over current scale is its height at zoom 1. If that is 4 and the face takes 0.2
    // of it, the face is 0.8 tall, and a guide 1 tall needs zoom 1.25.
    const float zoom = std::clamp(guide.height / (placement.height * photo.height / handle.scale()), low, high);
    const float grow = zoom / handle.scale();
    const engine::Vector2 size{photo.width * grow, photo.height * grow};
    // The photo's centre that puts the face on the guide: with the face at 0.6 across a photo 4
    // wide, the centre goes 0.4 left of the guide's.
    const float x = guide.center().x - (placement.centre.x - 0.5f) * size.x;
    const float y = guide.center().y - (placement.centre.y - 0.5f) * size.y;
    handle.ZoomTo(zoom);
    const engine::Vector3 at = handle.transform()->position();
    // Covering the frame wins over matching the guide, so a face near the photo's edge may end up
    // beside the guide; Placement then reports what is really under it.
    handle.transform()->SetPosition({Covering(x, size.x, frame.xMin(), frame.xMax()),
                                     Covering(y, size.y, frame.yMin(), frame.yMax()), at.z});
    ShowPhotoPart();
}

// The frame stays still and its texture window moves instead. A photo from -2 to 2 behind a frame
// from -1 to 1 gives an offset of 0.25 and a width of 0.5.
void CaptureManager::ShowPhotoPart() {
    ui::UITexture* frame = dCam_ ? dCam_->targetTexFrame.Get() : nullptr;
    const engine::Rect photo = PhotoBox(), box = FrameBox();
    if (!frame || !captured_ || photo.width <= 0.0f || photo.height <= 0.0f) return;
    frame->uvRect = {(box.x - photo.x) / photo.width, (box.y - photo.y) / photo.height, box.width / photo.width,
                     box.height / photo.height};
}

// After the pan-zoom has moved the handle this frame (it sits on another object, so either
// may tick first: a frame late at worst). The mouse wheel sizes the face about the guide.
void CaptureManager::LateUpdate() {
    if (!captured_) return;
    const float steps = engine::Input::mouseScrollDelta().y;
    if (steps != 0.0f && photoHandle && !photoHandle->disabled()) {
        FacePlacement placement = Placement();
        // Dividing the face's share of the photo enlarges the photo by the same factor, and using
        // a power lets opposite wheel steps cancel out until a limit is met.
        placement.height /= std::pow(kWheelZoom, steps);
        ShowPlacement(placement);
    }
    // Runs even without wheel movement, so that the picture follows a drag of the handle.
    ShowPhotoPart();
}

std::shared_ptr<engine::Texture> CaptureManager::ExtractPhoto(engine::Texture* src) const {
    std::shared_ptr<engine::Texture> photo;
    if (src) {
        // A camera's pixels count only while it plays; a stopped feed gives no photo.
        const engine::WebCamTexture* feed = dCam_ && dCam_->frontCam().get() == src ? dCam_->frontCam().get() : nullptr;
        if (!feed || feed->isPlaying()) GetRotatedImage(src->GetPixels32(), src->width(), src->height(), photo);
        return photo;
    }
    // With no preview texture at all, a bundled face stands in for the camera.
    auto face = engine::Resources::Load<engine::Texture>(kTestFace);
    if (!face) return photo;
    // GetRotatedImage reads this shared value rather than taking an argument, so it has to be set
    // before the call, and it keeps the new value afterwards.
    DeviceCamera::cameraRotation = kTestFaceRotation;
    GetRotatedImage(face->GetPixels32(), face->width(), face->height(), photo);
    engine::Resources::Unload(kTestFace);
    return photo;
}

// Makes a new texture in `dest`, turned by the camera's rotation in whole degrees. A pixel count
// that does not match the size, or an angle that is not a listed quarter turn, leaves `dest`
// empty.
void CaptureManager::GetRotatedImage(std::span<const engine::Color32> pixels, int width, int height,
                                     std::shared_ptr<engine::Texture>& dest) {
    const int r = static_cast<int>(DeviceCamera::cameraRotation);
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        dest.reset();
        return;
    }
    std::vector<engine::Color32> turned;
    if (r == 0) {
        turned.assign(pixels.begin(), pixels.end());
        dest = std::make_shared<engine::Texture>(width, height);
    } else if (r == 270 || r == -90 || r == 90 || r == -270) {
        const bool clockwise = r == 270 || r == -90;
        turned.resize(pixels.size());
        // Destination index j * height + k is column k of row j, read from source column
        // width-1-j of row k (270), or source column j of row height-1-k (90).
        for (int j = 0; j < width; ++j) {
            for (int k = 0; k < height; ++k) {
                // For a 3 by 2 source with j = 0 and k = 1, destination index 1 is read from 1 * 3
                // + 2 = 5 at 270 degrees, and from 0 * 3 + 0 = 0 at 90.
                const int source = clockwise ? k * width + (width - 1 - j) : (height - 1 - k) * width + j;
                turned[static_cast<std::size_t>(j) * height + k] = pixels[source];
            }
        }
        // A quarter turn swaps the sides, so the source height becomes the width.
        dest = std::make_shared<engine::Texture>(height, width);
    } else {
        Global::DebugLogError("Unhandled camera rotation: " + lib::LogText(DeviceCamera::cameraRotation));
        dest.reset();
        return;
    }
    dest->SetPixels32(turned);
    dest->Apply();
}

bool CaptureManager::WritePNG(const engine::Texture& srcTex, const std::string& filename) {
    std::string error;
    if (!engine::DurableFile::Replace(filename, srcTex.EncodeToPNG(), error)) {
        engine::Console::LogError("CaptureManager.WritePNG: " + error);
        return false;
    }
    return true;
}

// The pop-up waits until the page is settled in front: until the first visit's help has come
// and gone, and the transition that holds the input lock (which would drop the push) ends.
void CaptureManager::Update() {
    if (shownCameraErrorPopup_ || NavigationManager::CurrentPage() != EP_CAPTURE) return;
    if (engine::Application::platform() != engine::Platform::IPhonePlayer || !dCam_ || !dCam_->camFailed) return;
    NavigationManager* nav = NavigationManager::sInst;
    if (!nav || helpDue_ || GameManager::InputLocked()) return;
    nav->PushPopupBox(ui::Localization::Get("#Camera_RefusalTitle"), ui::Localization::Get("#Camera_RefusalBody"));
    // Set only after the push, so a frame that returned early above tries again on the next one,
    // and the message appears once per component.
    shownCameraErrorPopup_ = true;
}

}  // namespace game
