/*
 * Runs the barber page from choosing a head through grooming to saving the picture, with `state`
 * telling the first two apart. InitPage prepares the choosing and SelectAvatar the grooming,
 * switching many of the same buttons and panels opposite ways. Saving is a chain over several
 * frames: SavePicturePressed clears the screen for the picture, SavePicture works out the frame
 * and starts a routine, and that routine captures, writes and then calls back to show the gallery.
 * A failed save leaves the chain early through RestoreControls, which also runs on success, so the
 * controls come back either way.
 */
#include "game/barber/BarberManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/DurableFile.h"
#include "engine/native/PhotoGallery.h"
#include "engine/native/ShareSheet.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/barber/AvatarSelector.h"
#include "game/barber/CaptureManager.h"
#include "game/barber/FaceCutout.h"
#include "game/barber/FaceExpression.h"
#include "game/barber/PictureAlbum.h"
#include "game/shell/base/CameraManager.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/base/Singleton.h"
#include "game/tools/GroomingRecordFile.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"
#include "ui/input/UIButton.h"
#include "ui/scroll/UIScrollView.h"
#include "ui/tween/TweenColor.h"
#include "ui/tween/TweenPosition.h"
#include "ui/tween/TweenRotation.h"
#include "ui/tween/TweenScale.h"
#include "ui/widgets/UISprite.h"
#include "ui/widgets/UITexture.h"

namespace game {

REGISTER_COMPONENT(BarberManager) {
    d.Field("toolTable", &BarberManager::toolTable);
    d.Field("toolSelector", &BarberManager::toolSelector);
    d.Field("avatarSelectorPanel", &BarberManager::avatarSelectorPanel);
    d.Field("avatarSelectorPage", &BarberManager::avatarSelectorPage);
    d.Field("undoButton", &BarberManager::undoButton);
    d.Field("saveButton", &BarberManager::saveButton);
    d.Field("undoAvatarSelectButton", &BarberManager::undoAvatarSelectButton);
    d.Field("photoOverlays", &BarberManager::photoOverlays);
    d.Field("nonPhotoOverlays", &BarberManager::nonPhotoOverlays);
    d.Field("topClip", &BarberManager::topClip);
    d.Field("bottomClip", &BarberManager::bottomClip);
    d.Field("aspectRatio", &BarberManager::aspectRatio);
    d.Operation("InitPage", &BarberManager::InitPage);
    d.Operation("SelectAvatar", &BarberManager::SelectAvatar);
    d.Operation("ShowTools", &BarberManager::ShowTools);
    d.Operation("UndoBarber", &BarberManager::UndoBarber);
    d.Operation("UndoStroke", &BarberManager::UndoStroke);
    d.Operation("SavePicturePressed", &BarberManager::SavePicturePressed);
    d.Operation("SavePicture", &BarberManager::SavePicture);
    d.Operation("SavedPicture", &BarberManager::SavedPicture);
}

namespace {

const SingletonReset<BarberManager> reset("BarberManager");
const engine::ServiceResetRegistrar resetLocation("BarberManager.defaultScreenshotLocation",
                                                  [] { BarberManager::defaultScreenshotLocation.clear(); });

constexpr int kSizeStep = 4;  // pixels: the picture's width and height are multiples of this

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The rewind comes first because a tween that has already run stands at its end and would have
// nothing left to play. Objects without this kind of tween are left alone.
template <class Tween>
void Replay(engine::GameObject& object) {
    if (auto* tween = object.GetComponent<Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

std::tm LocalTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void BarberManager::Awake() {
    RegisterSingleton(sInst, *this);
    defaultScreenshotLocation = engine::Application::persistentDataPath() + "/" + kScreenshotName;
    engine::Console::Log("defaultScreenshotLocation " + defaultScreenshotLocation);
    // Runs at start, before this manager has a save of its own in progress whose partial file
    // could be taken for a leftover.
    RemoveUnfinishedSaves();
}

// A save cut short (the game killed, the power gone) leaves a hidden partial file beside the
// picture it was writing; the pictures themselves are whole or absent.
void BarberManager::RemoveUnfinishedSaves() {
    const std::string folders[] = {engine::Application::persistentDataPath() + KLP_PATH,
                                   engine::PhotoGallery::AlbumFolder(engine::Application::productName()),
                                   engine::ShareSheet::Folder()};
    int removed = 0;
    for (const std::string& folder : folders) removed += engine::DurableFile::RemoveLeftovers(folder);
    if (removed > 0) {
        engine::Console::Log("BarberManager: removed " + std::to_string(removed) + " partial files of unfinished saves");
    }
}

void BarberManager::Update() {
    // The wool follows the centred head only while a head is being chosen; SelectAvatar changes
    // the state, which ends this and leaves the wool on the last activeHead.
    if (GameManager::sInst && GameManager::sInst->started && state == EBS_AVATAR_SELECTOR && AvatarSelector::sInst) {
        AvatarSelector::sInst->UpdateAvatarSelector();
    }
}

void BarberManager::InitPage(bool back) {
    // Coming back to the page goes straight to grooming: the photo, the hair and the chosen tool
    // are not set up anew, so the work on the head is kept.
    if (back) {
        SelectAvatar();
        return;
    }
    PutPhotoOnFaces();
    if (HairManager::sInst) HairManager::sInst->Init();
    if (toolSelector) {
        if (auto* list = toolSelector->GetComponent<ui::UIScrollView>()) list->ResetPosition();
    }
    // The tool is selected before the tool manager's object is switched off further down, so the
    // choice is already made when SelectAvatar switches it on.
    if (ToolManager::sInst) ToolManager::sInst->ToolSelect("Scissors");
    SetActive(toolTable, false);
    SetActive(photoOverlays, false);
    SetActive(avatarSelectorPage, true);
    SetHeadScrolling(true);
    SetButtonUsable(undoButton, false);
    SetButtonUsable(saveButton, false);
    if (ToolManager::sInst) ToolManager::sInst->gameObject()->SetActive(false);
    SetButtonUsable(undoAvatarSelectButton, true);
    state = EBS_AVATAR_SELECTOR;
}

void BarberManager::PutPhotoOnFaces() {
    AvatarSelector* selector = AvatarSelector::sInst;
    if (!selector) return;
    const CaptureManager* capture = CaptureManager::sInst;
    const std::shared_ptr<engine::Texture> photo = capture ? capture->lastCapture : nullptr;
    const FacePlacement placement = capture ? capture->Placement() : FacePlacement{};
    for (std::size_t i = 0; i < selector->faces.size(); ++i) {
        const engine::Ref<engine::GameObject>& head = selector->faces[i];
        if (!head) continue;
        // SelectAvatar hides the heads not chosen, so each is shown again for the next choice.
        head->SetActive(true);
        if (auto* renderer = head->GetComponent<engine::Renderer>()) {
            // Each head's face leans to its own skin. Without a photo the face draws nothing
            // (not a blank quad over the drawn face).
            renderer->material().mainTexture = photo ? FaceCutout::Make(*photo, placement, selector->SkinColour(i)) : nullptr;
            renderer->SetEnabled(photo != nullptr);
        }
        // Until there is a photo (or when the camera was refused) the head wears a drawn face.
        if (engine::Transform* drawn = head->transform()->Find(kDrawnFaceName)) {
            drawn->gameObject()->SetActive(photo == nullptr);
        }
    }
}

void BarberManager::SelectAvatar() {
    ShowTools(true);
    if (ToolManager::sInst) ToolManager::sInst->PlayToolSound();
    if (SoundManager::sInst) {
        SoundManager::sInst->PlaySound(SoundManager::SFX_BELL_ON_DOOR);
        SoundManager::sInst->PlayMusic(SoundManager::MUSIC_BARBER);
    }
    SetButtonUsable(undoButton, true);
    SetButtonUsable(saveButton, true);
    if (ToolManager::sInst) ToolManager::sInst->gameObject()->SetActive(true);
    SetButtonUsable(undoAvatarSelectButton, false);
    SetHeadScrolling(false);
    // The choosing controls (what to do, the slide hint, choose) go while grooming.
    SetActive(avatarSelectorPage, false);
    if (AvatarSelector::sInst) {
        // The selector's last activeHead is the choice. If there is none, no head matches and the
        // whole row is hidden.
        const engine::GameObject* chosen = AvatarSelector::sInst->activeHead.Get();
        for (const auto& head : AvatarSelector::sInst->faces) {
            if (head) head->SetActive(head.Get() == chosen);
        }
    }
    state = EBS_BARBERING;
}

void BarberManager::ShowTools(bool show) {
    if (!toolTable) return;
    toolTable->SetActive(show);
    if (auto* slide = toolTable->GetComponent<ui::TweenPosition>()) {
        slide->SetEnabled(true);
        if (show) {
            slide->ResetToBeginning();
            slide->PlayForward();
        } else {
            slide->PlayReverse();
        }
    }
    if (auto* sprite = toolTable->GetComponent<ui::UISprite>()) sprite->color = engine::Color::White();
}

void BarberManager::UndoBarber() {
    if (NavigationManager::sInst) NavigationManager::sInst->CancelUndoConfirm();
    if (HairManager::sInst) HairManager::sInst->ResetHair();
}

void BarberManager::UndoStroke() {
    // Ignored while a head is still being chosen, when InitPage has switched the tool manager's
    // object off.
    if (state == EBS_BARBERING && ToolManager::sInst) ToolManager::sInst->UndoStroke();
}

void BarberManager::SetButtonUsable(const engine::Ref<engine::GameObject>& button, bool usable) const {
    if (!button) return;
    if (auto* b = button->GetComponent<ui::UIButton>()) b->SetInteractable(usable);
}

void BarberManager::SetHeadScrolling(bool on) const {
    if (!avatarSelectorPanel) return;
    if (auto* view = avatarSelectorPanel->GetComponent<ui::UIScrollView>()) view->SetEnabled(on);
}

// --- saving ---

void BarberManager::SavePicturePressed() {
    engine::Console::Log("Am i being called????");
    if (GameManager::InputLocked()) return;
    if (NavigationManager::sInst) NavigationManager::sInst->ShowNavBar(false);
    if (ToolManager::sInst) ToolManager::sInst->StopToolSounds();
    if (SoundManager::sInst) SoundManager::sInst->PlaySound(SoundManager::SFX_CAPTURE);
    if (GalleryManager::sInst && GalleryManager::sInst->mainImage) {
        engine::GameObject& image = *GalleryManager::sInst->mainImage->gameObject();
        Replay<ui::TweenRotation>(image);
        Replay<ui::TweenScale>(image);
        Replay<ui::TweenColor>(image);
    }
    // The overlays are swapped now, but the routine started below captures at the end of the
    // frame, when the swapped set has been drawn.
    SetActive(nonPhotoOverlays, false);
    SetActive(photoOverlays, true);
    // The face beams for its picture.
    if (FaceExpression* face = FaceExpression::OfActiveHead()) face->Please();
    if (ToolManager::sInst && ToolManager::sInst->puffFX) ToolManager::sInst->puffFX->gameObject()->SetActive(false);
    SavePicture();
}

// top and bottom are shares of the screen's height counted down from its top edge, while the
// rectangle's y counts up from the bottom. On a 1080 x 1920 screen with top 0.125, bottom 0.75 and
// aspect 0.75, h is 1200, w is 900, x is 540 - 450 = 90 and y is 0.25 * 1920 = 480. A negative
// centreX asks for the screen's middle.
engine::Rect BarberManager::CaptureRect(int screenWidth, int screenHeight, float top, float bottom, float aspect,
                                        float centreX) {
    const float W = static_cast<float>(screenWidth);
    const float H = static_cast<float>(screenHeight);
    int h = static_cast<int>((bottom - top) * H);
    int w = static_cast<int>(aspect * static_cast<float>(h));
    // A frame wider than the screen loses width alone; its height stays, so the aspect is no
    // longer met. The cut also serves the clamp of x below, whose upper bound, screenWidth - w,
    // must not be negative.
    if (w > screenWidth) w = screenWidth;
    w -= w % kSizeStep;
    h -= h % kSizeStep;
    const float centre = centreX < 0.0f ? W * 0.5f : centreX;
    const float x = std::clamp(static_cast<float>(static_cast<int>(centre - static_cast<float>(w) * 0.5f)), 0.0f,
                               static_cast<float>(screenWidth - w));
    const float y = (1.0f - bottom) * H;
    return {x, y, static_cast<float>(w), static_cast<float>(h)};
}

std::string BarberManager::PictureFolder() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / KLP_PATH).string();
}

// tm counts years from 1900 and months from 0, hence the additions. The fields run from year to
// second with leading zeros, so sorting by name sorts by time. Two pictures in the same second ask
// for the same name, and DurableFile::WriteNew then gives the second a name of its own.
std::string BarberManager::DatedFileName(const std::tm& local) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(KLP_FILENAME) + "_" + stamp + ".png";
}

// Grows the frame to hold both itself and the content, keeping its proportions where the screen
// allows. On a 1000 x 1000 screen, frame (300, 300, 400, 400) and content (250, 400, 300, 200)
// span 250 to 700 across and 300 to 700 up. The square ratio makes 450 x 400 into 450 x 450, the
// step makes that 452 x 452, and centring gives x 249 and y 274.
engine::Rect BarberManager::GrowToCover(engine::Rect frame, engine::Rect content, int screenWidth, int screenHeight) {
    if (content.width <= 0.0f || content.height <= 0.0f || frame.width <= 0.0f || frame.height <= 0.0f) return frame;
    const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    const float left = std::max(0.0f, std::min(frame.x, content.x));
    const float right = std::min(W, std::max(frame.x + frame.width, content.x + content.width));
    const float bottom = std::max(0.0f, std::min(frame.y, content.y));
    const float top = std::min(H, std::max(frame.y + frame.height, content.y + content.height));
    const float ratio = frame.width / frame.height;
    float w = right - left, h = top - bottom;
    if (w < h * ratio) {
        w = h * ratio;
    } else {
        h = w / ratio;
    }
    // A side longer than the screen is cut to it and the other follows by the ratio, which may
    // leave that one shorter than the joined area.
    if (w > W) w = W, h = w / ratio;
    if (h > H) h = H, w = std::min(W, h * ratio);
    // Past what the screen holds in proportion, the wool still comes first.
    w = std::max(w, right - left);
    h = std::max(h, top - bottom);
    const float step = static_cast<float>(kSizeStep);
    // Rounded up here, where CaptureRect rounds down, so the step itself does not trim the wool.
    // The cap is the largest multiple of the step that fits: on a width of 1082 it is 1080, so a
    // few pixels can be lost at the screen's limit.
    w = std::min(W - std::fmod(W, step), std::ceil(w / step) * step);
    h = std::min(H - std::fmod(H, step), std::ceil(h / step) * step);
    // The upper bounds W - w and H - h cannot be negative thanks to the caps above, which
    // std::clamp relies on.
    const float x = std::clamp(std::floor((left + right - w) * 0.5f), 0.0f, W - w);
    const float y = std::clamp(std::floor((bottom + top - h) * 0.5f), 0.0f, H - h);
    return {x, y, w, h};
}

void BarberManager::SavePicture() {
    const int W = engine::Screen::width(), H = engine::Screen::height();
    // Without a 3D camera headX becomes -1, which CaptureRect reads as the screen's middle, and
    // the frame is not grown to the wool.
    const engine::Camera* world = CameraManager::sInst ? CameraManager::sInst->camera3D.Get() : nullptr;
    // The head stands at the world's origin: in landscape it is left of the screen's middle.
    const float headX = world ? std::round(world->WorldToScreenPoint({0, 0, 0}).x) : -1.0f;
    engine::Rect rect = CaptureRect(W, H, topClip, bottomClip, aspectRatio, headX);
    if (HairManager::sInst && world) rect = GrowToCover(rect, HairManager::sInst->WoolOnScreen(*world, W, H), W, H);
    const std::string fileName = DatedFileName(LocalTimeNow());
    // Both callbacks run after this method has returned, so they hold a Ref and test it in case
    // the manager has gone by then.
    engine::Ref<BarberManager> self = this;
    auto completion = [self](const std::string& written) {
        if (!self) return;
        // The gallery copy takes the name the data folder's picture got, suffix and all.
        const std::string fileName = std::filesystem::path(written).filename().string();
        self->SavedPicture();
        const GalleryManager* gallery = GalleryManager::sInst;
        if (!gallery || !gallery->currentImage) return;
        engine::PhotoGallery::SaveImage(*gallery->currentImage, engine::Application::productName(), fileName,
                                        [self](bool saved, const std::string& pathOrError) {
                                            if (self) self->SaveImageToGalleryFinished(saved, pathOrError);
                                        });
    };
    StartRoutine(saveScreenshotToSDCard(completion, rect, KLP_PATH, fileName, defaultScreenshotLocation));
}

// ReadPixels copies what is already drawn, so this belongs after the end of a frame. Without a
// gallery manager there is nowhere to keep the picture and nothing is taken, which CaptureAndWrite
// reports as a failed capture.
void BarberManager::GetCaptureArea(engine::Rect clippedRegion) {
    if (!GalleryManager::sInst) return;
    auto picture = std::make_shared<engine::Texture>(static_cast<int>(clippedRegion.width),
                                                     static_cast<int>(clippedRegion.height), engine::PixelFormat::RGB24);
    picture->ReadPixels(clippedRegion, 0, 0);
    picture->Apply();
    GalleryManager::sInst->currentImage = std::move(picture);
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first co_await.
engine::Routine BarberManager::saveScreenshotToSDCard(std::function<void(const std::string&)> completion,
                                                      engine::Rect clipper, std::string savepath,
                                                      std::string filename, std::string backupLocation) {
    // Everything, the switched overlays too, has been drawn by the end of this frame.
    co_await engine::WaitForEndOfFrame{};
    const std::string path =
        (std::filesystem::path(engine::Application::persistentDataPath() + savepath) / filename).string();
    const std::string written = CaptureAndWrite(clipper, path, backupLocation);
    // An empty path means failure: the controls return and the completion is skipped, so no
    // gallery opens and no copy is made.
    if (written.empty()) {
        RestoreControls();
        co_return;
    }
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    completion(written);
}

// Writes the dated picture first, then the fixed backup file, and the thumbnail and grooming only
// if both succeeded. Returns the path actually written, whose name may differ from the one asked
// for, or an empty string on failure.
std::string BarberManager::CaptureAndWrite(engine::Rect clipper, const std::string& path,
                                           const std::string& backupLocation) {
    GetCaptureArea(clipper);
    const GalleryManager* gallery = GalleryManager::sInst;
    const std::vector<std::uint8_t> png =
        gallery && gallery->currentImage ? gallery->currentImage->EncodeToPNG() : std::vector<std::uint8_t>{};
    std::string error = png.empty() ? "the picture could not be captured" : "";
    const std::filesystem::path dated(path);
    std::string written =
        png.empty() ? "" : engine::DurableFile::WriteNew(dated.parent_path().string(), dated.filename().string(), png, error);
    if (!written.empty() && !backupLocation.empty() && !engine::DurableFile::Replace(backupLocation, png, error)) {
        written.clear();
    }
    if (!written.empty()) {
        const std::filesystem::path saved(written);
        // gallery and currentImage need no test here: a written path implies PNG bytes, and those
        // came from that image.
        PictureAlbum::WriteThumbnail(saved.parent_path().string(), saved.filename().string(), gallery->currentImage->image());
        KeepGrooming(written, clipper);
    }
    // Success is what the writes said: a folder standing where the picture should go exists too.
    Global::DebugLog("Saving to SD success: " + std::string(written.empty() ? "False" : "True") + "  Path: " +
                     (written.empty() ? path : written));
    if (written.empty()) engine::Console::LogError("BarberManager: the picture was not saved: " + error);
    return written;
}

// The grooming goes beside the picture for its time-lapse; without it the picture still stands.
void BarberManager::KeepGrooming(const std::string& picturePath, engine::Rect frame) {
    if (!ToolManager::sInst) return;
    GroomingRecordFile::Grooming grooming = ToolManager::sInst->GroomingToKeep();
    // The frame is in pixels of this screen, so the screen's size is stored with it; the numbers
    // alone would not say what share of the view it covered.
    grooming.screenWidth = engine::Screen::width();
    grooming.screenHeight = engine::Screen::height();
    grooming.frame = frame;
    std::string error;
    if (!GroomingRecordFile::Save(picturePath, grooming, error)) {
        engine::Console::LogWarning("BarberManager: the grooming was not kept beside the picture: " + error);
    }
}

// Reverses the bar and overlay changes of SavePicturePressed; both the failed and the finished
// save come through here.
void BarberManager::RestoreControls() {
    if (NavigationManager::sInst) NavigationManager::sInst->ShowNavBar(true);
    SetActive(nonPhotoOverlays, true);
    SetActive(photoOverlays, false);
}

void BarberManager::SavedPicture() {
    RestoreControls();
    if (NavigationManager::sInst) NavigationManager::sInst->ShowGallerySingle();
    if (GameManager::sInst) GameManager::sInst->ScreenFlash();
}

void BarberManager::SaveImageToGalleryFinished(bool, const std::string&) const {}

}  // namespace game
