/*
 * Takes the camera from the permission request to a live, turned and sized preview. Once access is
 * granted, the device list is read, the front camera's feed is created or reused and played, and
 * the preview is laid into the frame; a routine then waits for the feed's real size and corrects
 * the preview's width. CaptureManager is told to show its live state whether or not a camera was
 * found. frontCam_ is shared by all these steps, and dropping it also ends the wait.
 */
#include "game/barber/DeviceCamera.h"

#include <cmath>

#include "engine/application/Application.h"
#include "engine/camera/CameraPermission.h"
#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "game/barber/CaptureManager.h"
#include "game/shell/base/Global.h"
#include "ui/widgets/UITexture.h"

namespace game {

REGISTER_COMPONENT(DeviceCamera) {
    d.Field("targetTex", &DeviceCamera::targetTex);
    d.Field("targetTexFrame", &DeviceCamera::targetTexFrame);
    d.Field("camFailed", &DeviceCamera::camFailed);
    d.Operation("turnOnFrontCamera", &DeviceCamera::turnOnFrontCamera);
    d.Operation("turnOffCamera", &DeviceCamera::turnOffCamera);
}

namespace {
// cameraRotation is static and outlives any one component, so a service reset has to put it back
// to 0.
const engine::ServiceResetRegistrar reset("DeviceCamera", [] { DeviceCamera::cameraRotation = 0.0f; });
}

void DeviceCamera::turnOnFrontCamera() {
    engine::Ref<DeviceCamera> self = this;
    engine::CameraPermission::Request([self](bool granted) {
        // The answer comes in a later frame, when this component may already be gone.
        if (!self) return;
        if (!granted) {
            engine::Console::Log("User did not grant camera permissions");
            self->LetThePlayerGoOn();
            return;
        }
        // Must run before _turnOn, which gets frontCamName_. If no front camera has ever been
        // found, that name is still empty and _turnOn takes its no-camera path.
        self->_determineFrontRearDeviceNames();
        self->_turnOn(self->frontCamName_);
    });
}

void DeviceCamera::turnOffCamera() {
    if (!frontCam_) return;
    frontCam_->Stop();
    // The preview is cleared only if it still shows this feed; any other texture on it stays.
    if (targetTex && targetTex->mainTexture == frontCam_) targetTex->mainTexture = nullptr;
    frontCam_.reset();
}

bool DeviceCamera::isFrontCamReady() const { return frontCam_ && frontCam_->width() >= kReadyWidth; }

bool DeviceCamera::IsCameraBlocked() const {
    return engine::Application::platform() == engine::Platform::IPhonePlayer && camFailed;
}

void DeviceCamera::SetTargetTexture(std::shared_ptr<engine::Texture> newTex) {
    if (newTex) {
        if (targetTexFrame) targetTexFrame->mainTexture = std::move(newTex);
        if (targetTex) targetTex->mainTexture = nullptr;
    } else {
        // After turnOffCamera frontCam_ is null, so this branch then leaves both widgets without a
        // picture.
        if (targetTexFrame) targetTexFrame->mainTexture = nullptr;
        if (targetTex) targetTex->mainTexture = frontCam_;
    }
}

void DeviceCamera::_turnOn(const std::string& camName) {
    if (camName.empty()) {
        engine::Console::Log("no such camera as " + camName);
        LetThePlayerGoOn();
        return;
    }
    engine::Console::Log("powering up this cam name: " + camName);
    // A feed that is still held is played again, and camName matters only when a new one is made.
    if (!frontCam_) {
        frontCam_ = CreateWebcamTexture(camName);
        if (targetTex) targetTex->mainTexture = frontCam_;
    }
    // The desktop's feeds arrive upright with row 0 at the bottom, as every texture here has
    // it, so the preview is not turned over top to bottom.
    if (targetTex) targetTex->transform()->SetLocalScale({1, 1, 1});
    frontCam_->Play();
    // Comes after Play because the routine stops waiting as soon as it finds the feed not playing.
    StartRoutine(WaitForCameraSize());
    // A video rotation of 90 gives -90. It is set before the layout call below, which turns the
    // preview by it.
    cameraRotation = -static_cast<float>(frontCam_->videoRotationAngle());
    if (targetTex && targetTexFrame) SetCameraRotationIntoFrame(*targetTex, *targetTexFrame);
    if (CaptureManager::sInst) CaptureManager::sInst->SetCapturedState(false, true);
}

// Without a camera the take button still shows: it goes on to the heads, which then wear
// their drawn faces, so a child is never left on a page with nothing to press.
void DeviceCamera::LetThePlayerGoOn() const {
    if (CaptureManager::sInst) CaptureManager::sInst->SetCapturedState(false, true);
}

std::shared_ptr<engine::WebCamTexture> DeviceCamera::CreateWebcamTexture(const std::string& deviceName) const {
    return std::make_shared<engine::WebCamTexture>(deviceName, engine::Screen::width() / 2,
                                                   engine::Screen::height() / 2, kRequestedFPS);
}

// Width and height are swapped for a quarter turn: a 640x480 feed in a frame 800 high makes the
// frame 600 wide and the preview 800x600, which covers 600x800 once turned. Without a feed size
// the frame keeps its width.
void DeviceCamera::SetCameraRotationIntoFrame(ui::UITexture& tex, ui::UITexture& texFrame) {
    const std::shared_ptr<engine::Texture> camera = tex.mainTexture;
    if (camera && camera->width() > 0) {
        texFrame.width = static_cast<int>(static_cast<float>(camera->height()) / static_cast<float>(camera->width()) *
                                          static_cast<float>(texFrame.height));
    }
    tex.transform()->SetLocalEulerAngles({0, 0, cameraRotation});
    tex.width = texFrame.height;
    tex.height = texFrame.width;
}

// Both arguments are ignored; the ratio comes from the texture on the preview, so nothing changes
// while it shows none. A 640x480 feed at height 600 gives width 800.
void DeviceCamera::_correctlySetPlaneSoThatItShowsACorrectSquareImage(float, float) {
    engine::Console::Log("_correctlySetPlaneSoThatItShowsACorrectSquareImage");
    if (!targetTex || !targetTex->mainTexture || targetTex->mainTexture->height() <= 0) return;
    const engine::Texture& texture = *targetTex->mainTexture;
    targetTex->width = static_cast<int>(static_cast<float>(texture.width()) / static_cast<float>(texture.height()) *
                                        static_cast<float>(targetTex->height));
}

// With several cameras facing the same way, the last one listed wins.
void DeviceCamera::_determineFrontRearDeviceNames() {
    const std::vector<engine::WebCamDevice> devices = engine::WebCamTexture::devices();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const std::string& name = devices[i].name;
        Global::DebugLog("... " + std::to_string(i) + " devices[i].name:" + name);
        if (devices[i].isFrontFacing) {
            frontCamName_ = name;
            Global::DebugLog("that's a front camera .. " + name);
        } else {
            rearCamName_ = name;
            Global::DebugLog("that's a rear camera .. " + name);
        }
    }
}

engine::Routine DeviceCamera::WaitForCameraSize() {
    // A feed that could not start (no camera, an unreadable picture) has said so once already
    // and never gets its size: no line for it every frame.
    while (frontCam_ && frontCam_->isPlaying() && frontCam_->width() < kReadyWidth) {
        engine::Console::Log("the width/height values are not yet ready.");
        co_await engine::WaitForNextFrame{};
    }
    // The wait also ends when the feed was dropped or stopped; frontCam_ may then be null and must
    // not be read below.
    if (!isFrontCamReady()) co_return;
    engine::Console::Log("the width/height values are now meaningful.");
    _correctlySetPlaneSoThatItShowsACorrectSquareImage(static_cast<float>(frontCam_->width()),
                                                       static_cast<float>(frontCam_->height()));
}

}  // namespace game
