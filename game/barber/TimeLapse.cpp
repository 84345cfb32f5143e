/*
 * Turns the grooming saved beside a picture into an animated one, as a routine spread over many
 * frames. PictureShown remembers the path and offers the button if UsableGrooming accepts the
 * record; MakeTimeLapse checks again and starts Play. Play sends each replayed step through
 * DrawFrame to the page's widget and the encoder, puts the scene back, then waits for the encoder
 * before Save. working_ spans the run: it blocks a second start and tells OnDisable that the input
 * lock is this component's to release.
 */
#include "game/barber/TimeLapse.h"

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/DataFile.h"
#include "engine/core/DurableFile.h"
#include "engine/image/AnimatedWebP.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/shell/base/CameraManager.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/base/Singleton.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/PageManager.h"
#include "game/tools/GroomingReplay.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"
#include "ui/widgets/UIPanel.h"

namespace game {

REGISTER_COMPONENT(TimeLapse) {
    d.Field("makeButton", &TimeLapse::makeButton);
    d.Field("bar", &TimeLapse::bar);
    d.Field("barFill", &TimeLapse::barFill);
    d.Field("barberPage", &TimeLapse::barberPage);
    d.Field("decorations", &TimeLapse::decorations);
    d.Operation("MakeTimeLapse", &TimeLapse::MakeTimeLapse);
}

namespace {

const SingletonReset<TimeLapse> reset("TimeLapse");

constexpr float kReplayShare = 0.8f;  // of the bar: the replay with its encoding; the rest, the file

void SetInputLock(bool locked) {
    if (GameManager::sInst) GameManager::sInst->lockInput = locked;
}

}  // namespace

void TimeLapse::Awake() {
    RegisterSingleton(sInst, *this);
    // Taken before ShowProgress first narrows the sprite; read later, it could be the width of a
    // partly filled bar.
    if (barFill) fullFill_ = barFill->width;
}

// A page closed half way (the game quits) gives the input back.
void TimeLapse::OnDisable() {
    // Other code takes the same lock, so it is released here only when this routine set it.
    if (working_) SetInputLock(false);
    working_ = false;
    if (bar) bar->SetActive(false);
}

std::string TimeLapse::PathFor(const std::string& picturePath) {
    return std::filesystem::path(picturePath).replace_extension(kExtension).string();
}

std::vector<std::uint8_t> TimeLapse::ShownBytes() const {
    if (shownPath_.empty()) return {};
    const std::string path = PathFor(shownPath_);
    std::error_code error;
    // The size is checked before reading, so an oversized file is never loaded into memory. A
    // failing file_size returns the largest uintmax_t, which the comparison refuses too.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaxBytes || error) return {};
    const std::optional<std::string> bytes = engine::DataFile::Read(path);
    return bytes ? std::vector<std::uint8_t>(bytes->begin(), bytes->end()) : std::vector<std::uint8_t>{};
}

void TimeLapse::PictureShown(const std::string& picturePath) {
    shownPath_ = picturePath;
    // Asked with say off, because a picture without a usable record is ordinary here. During a run
    // the button stays hidden whatever the answer.
    const bool can = !picturePath.empty() && UsableGrooming(picturePath, false).has_value();
    if (makeButton) makeButton->gameObject()->SetActive(can && !working_);
}

std::optional<GroomingRecordFile::Grooming> TimeLapse::UsableGrooming(const std::string& picturePath, bool say) const {
    auto refuse = [&](const std::string& why) -> std::optional<GroomingRecordFile::Grooming> {
        if (say) engine::Console::LogWarning("TimeLapse: none for " + picturePath + ": " + why);
        return std::nullopt;
    };
    if (!engine::AnimatedWebP::Available()) return refuse("this build makes no animated pictures");
    std::string error;
    auto grooming = GroomingRecordFile::Load(picturePath, error);
    if (!grooming) {
        // A picture saved before records were kept has none: that is no fault worth a line.
        if (!say && !std::filesystem::exists(GroomingRecordFile::PathFor(picturePath))) return std::nullopt;
        // Logged even when say is off: here a record exists but would not load, or the player
        // asked for it.
        engine::Console::LogWarning("TimeLapse: skipping a grooming record: " + error);
        return std::nullopt;
    }
    if (!GroomingReplay(*grooming).FitsTheWool()) return refuse("it was made on another head's wool");
    // The frame rectangle is in pixels of the recorded screen, and DrawFrame cuts it from a target
    // of the current screen's size, so another size would give the wrong part.
    if (grooming->screenWidth != engine::Screen::width() || grooming->screenHeight != engine::Screen::height()) {
        return refuse("it was made on a screen of another size");
    }
    return grooming;
}

void TimeLapse::MakeTimeLapse() {
    if (working_ || GameManager::InputLocked() || shownPath_.empty()) return;
    auto grooming = UsableGrooming(shownPath_, true);
    if (!grooming) return;
    StartRoutine(Play(std::move(*grooming), shownPath_));
}

// Both parameters are by value: the routine outlives the call, and shownPath_ may change while it
// is suspended, yet the result must go beside the picture it was started for.
engine::Routine TimeLapse::Play(GroomingRecordFile::Grooming grooming, std::string picturePath) {
    working_ = true;
    SetInputLock(true);
    if (makeButton) makeButton->gameObject()->SetActive(false);
    ShowProgress(0.0f);
    // Copied out before grooming is moved into the replay below.
    const engine::Rect frame = grooming.frame;
    const bool barberShown = barberPage && barberPage->gameObject()->activeSelf();
    if (barberPage && !barberShown) barberPage->ShowPage(true);  // its heads are what the camera draws
    const bool decorated = decorations && decorations->activeSelf();
    if (decorations) decorations->SetActive(true);
    // The page faded out as the picture page came in; its decorations are drawn in full.
    ui::UIPanel* barberPanel = barberPage ? barberPage->GetComponent<ui::UIPanel>() : nullptr;
    const float barberAlpha = barberPanel ? barberPanel->alpha : 1.0f;
    if (barberPanel) barberPanel->alpha = 1.0f;
    const std::vector<float> poseNow = HairManager::sInst ? HairManager::sInst->Pose() : std::vector<float>{};

    engine::AnimatedWebP encoder(static_cast<int>(frame.width), static_cast<int>(frame.height));
    GroomingReplay replay(std::move(grooming));
    replay.Begin();
    for (int step = 0; step < kSteps; ++step) {
        if (step + 1 == kSteps) {
            replay.Finish();
            co_await engine::WaitForSeconds{kSettleSeconds};
        } else {
            // Steps run evenly from 0 towards 1: of 48, step 0 asks for 0, step 24 for 24/47
            // (about 0.51) and step 46 for about 0.98. The last step calls Finish instead and lets
            // the wool settle.
            replay.AdvanceTo(static_cast<double>(step) / (kSteps - 1));
        }
        co_await engine::WaitForEndOfFrame{};
        engine::Image image = DrawFrame(frame);
        if (frameTexture_ = std::make_shared<engine::Texture>(image); GalleryManager::sInst && GalleryManager::sInst->mainImage) {
            GalleryManager::sInst->mainImage->mainTexture = frameTexture_;
        }
        // Copied before the next line moves the image into the encoder.
        if (step + 1 == kSteps) lastFrame_ = image;
        encoder.AddFrame(std::move(image), step + 1 == kSteps ? kLastFrameMs : kStepMs);
        // Drawing and encoding each count for half of the 0.8 share, as the encoder may lag
        // behind. With 30 frames drawn and 20 encoded the bar stands at 0.8 * 50 / 96, about 0.42.
        ShowProgress(kReplayShare * static_cast<float>(encoder.framesEncoded() + step + 1) / (2.0f * kSteps));
    }

    // The grooming in progress comes back, and the page its picture.
    if (ToolManager::sInst) ToolManager::sInst->ReplayRecord();
    offscreen_ = nullptr;
    // Follows ReplayRecord, so that the pose held before the run has the last word.
    if (HairManager::sInst) HairManager::sInst->SetPose(poseNow);
    if (decorations) decorations->SetActive(decorated);
    if (barberPanel) barberPanel->alpha = barberAlpha;
    if (barberPage && !barberShown) barberPage->ShowPage(false);
    if (GalleryManager::sInst) GalleryManager::sInst->InitPage();
    frameTexture_ = nullptr;

    encoder.Finish();
    // Polled once a frame so the game keeps running; Save may take the bytes only after this. All
    // 48 steps count as drawn, so the bar climbs to 0.8.
    while (!encoder.done()) {
        ShowProgress(kReplayShare * static_cast<float>(encoder.framesEncoded() + kSteps) / (2.0f * kSteps));
        co_await engine::WaitForNextFrame{};
    }
    ShowProgress(1.0f);
    Save(encoder, picturePath);
    co_await engine::WaitForSeconds{0.3f};  // the full bar is seen
    if (bar) bar->SetActive(false);
    working_ = false;
    SetInputLock(false);
    // Must come after working_ is cleared, or the button would stay hidden.
    PictureShown(shownPath_);
}

engine::Image TimeLapse::DrawFrame(engine::Rect frame) {
    engine::Camera* world = CameraManager::sInst ? CameraManager::sInst->camera3D.Get() : nullptr;
    engine::Camera* pages = CameraManager::sInst ? CameraManager::sInst->cameraUI.Get() : nullptr;
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!world || !render) return {};
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (!offscreen_ || offscreen_->width() != w || offscreen_->height() != h) {
        offscreen_ = std::make_shared<engine::RenderTexture>(w, h);
    }
    // The world goes first so that the decorations land on top of it in the same target. Each
    // camera gets its own target back at once, so its usual drawing goes where it did before.
    for (engine::Camera* camera : {world, pages}) {
        if (!camera || (camera == pages && !decorations)) continue;
        const std::shared_ptr<engine::RenderTexture> screen = camera->targetTexture;
        camera->targetTexture = offscreen_;
        render->RenderCamera(*camera, camera == pages ? decorations->transform() : nullptr);
        camera->targetTexture = screen;
    }
    // ReadPixels takes from the active render texture, so offscreen_ is made active for the read
    // and the previous one restored after it.
    engine::RenderTexture* reading = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(offscreen_.get());
    engine::Texture shot(static_cast<int>(frame.width), static_cast<int>(frame.height), engine::PixelFormat::RGB24);
    shot.ReadPixels(frame, 0, 0);
    engine::RenderTexture::SetActive(reading);
    return shot.image();
}

void TimeLapse::ShowProgress(float share) {
    progress_ = std::clamp(share, 0.0f, 1.0f);
    if (bar) bar->SetActive(true);
    if (!barFill || !bar) return;
    const int full = fullFill_;
    const int filled = std::max(1, static_cast<int>(static_cast<float>(full) * progress_));
    barFill->SetDimensions(filled, barFill->height);
    // The bar fills from its left end.
    engine::Transform* fill = barFill->transform();
    engine::Vector3 place = fill->localPosition();
    // The sprite is placed by its centre. With full 200 and a share of 0.25, filled is 50 and x is
    // -75, so the left edge is at -75 - 25 = -100, the same as for the full bar.
    place.x = 0.5f * static_cast<float>(filled - full);
    fill->SetLocalPosition(place);
}

// The picture is never touched: a time-lapse that cannot be written is lost on its own.
void TimeLapse::Save(engine::AnimatedWebP& encoder, const std::string& picturePath) {
    std::string error;
    const std::vector<std::uint8_t> bytes = encoder.TakeBytes(error);
    const std::string path = PathFor(picturePath);
    // With no bytes the test stops before Replace, so a time-lapse saved earlier is not
    // overwritten with nothing.
    if (bytes.empty() || !engine::DurableFile::Replace(path, bytes, error)) {
        engine::Console::LogWarning("TimeLapse: the time-lapse was not saved: " + error);
        return;
    }
    engine::Console::Log("TimeLapse: saved " + path + " (" + std::to_string(bytes.size()) + " bytes)");
}

}  // namespace game
