#include "game/barber/CaptureManager.h"

#include <vector>

#include "engine/application/Application.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Console.h"
#include "engine/core/DurableFile.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/barber/DeviceCamera.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/base/Singleton.h"
#include "lib/diagnostics/log/LogText.h"
#include "ui/languagetable/Localization.h"
#include "ui/widgets/UITexture.h"

namespace game {

REGISTER_COMPONENT(CaptureManager) {
    d.Field("takePictureButton", &CaptureManager::takePictureButton);
    d.Field("usePictureButton", &CaptureManager::usePictureButton);
    d.Field("discardPictureButton", &CaptureManager::discardPictureButton);
    d.Field("guideText", &CaptureManager::guideText);
    d.Field("confirmText", &CaptureManager::confirmText);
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

}  // namespace

void CaptureManager::Awake() {
    RegisterSingleton(sInst, *this);
    dCam_ = GetComponent<DeviceCamera>();
}

void CaptureManager::InitPage() {
    SetCapturedState(false, false);
    if (shownHelp_) {
        if (dCam_) dCam_->turnOnFrontCamera();
    } else {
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

void CaptureManager::TakePhoto() {
    CapturePhoto();
    if (dCam_) dCam_->turnOffCamera();
    if (GameManager::sInst) GameManager::sInst->ScreenFlash();
    SetCapturedState(true, true);
}

void CaptureManager::DiscardPhoto() {
    if (dCam_) dCam_->turnOnFrontCamera();
    SetCapturedState(false, true);
}

void CaptureManager::SetCapturedState(bool captured, bool cameraReady) {
    SetActive(takePictureButton, cameraReady && !captured);
    SetActive(usePictureButton, captured);
    SetActive(discardPictureButton, captured);
    SetActive(guideText, !captured);
    SetActive(confirmText, captured);
    if (dCam_) dCam_->SetTargetTexture(captured ? lastCapture : nullptr);
}

void CaptureManager::CapturePhoto() {
    lastCapture.reset();
    std::shared_ptr<engine::Texture> preview;
    if (dCam_ && dCam_->targetTex) preview = dCam_->targetTex->mainTexture;
    Global::DebugLog("tex: " + (preview ? preview->name + " " + std::to_string(preview->width()) + " x " +
                                              std::to_string(preview->height())
                                        : std::string("null")));
    lastCapture = ExtractPhoto(preview.get());
}

std::shared_ptr<engine::Texture> CaptureManager::ExtractPhoto(engine::Texture* src) const {
    std::shared_ptr<engine::Texture> photo;
    if (src) {
        // A camera's pixels count only while it plays; a stopped feed gives no photo.
        const engine::WebCamTexture* feed = dCam_ && dCam_->frontCam().get() == src ? dCam_->frontCam().get() : nullptr;
        if (!feed || feed->isPlaying()) GetRotatedImage(src->GetPixels32(), src->width(), src->height(), photo);
        return photo;
    }
    auto face = engine::Resources::Load<engine::Texture>(kTestFace);
    if (!face) return photo;
    DeviceCamera::cameraRotation = kTestFaceRotation;
    GetRotatedImage(face->GetPixels32(), face->width(), face->height(), photo);
    engine::Resources::Unload(kTestFace);
    return photo;
}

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
                const int source = clockwise ? k * width + (width - 1 - j) : (height - 1 - k) * width + j;
                turned[static_cast<std::size_t>(j) * height + k] = pixels[source];
            }
        }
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
    shownCameraErrorPopup_ = true;
}

}  // namespace game
