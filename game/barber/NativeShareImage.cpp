/*
 * Sends the shown picture through the system share sheet, and can write the screen to a file. A
 * share runs from sharingImage through RequestShare and the grown-up gate to ShowShareSheet;
 * sheetShowing is set there, cleared by SheetClosed, and turns away further shares in between.
 * CaptureScreenToCache stands apart: a routine that touches none of that state.
 */
#include "game/barber/NativeShareImage.h"

#include <filesystem>
#include <memory>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"
#include "engine/native/ShareSheet.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Texture.h"
#include "game/barber/CaptureManager.h"
#include "game/barber/TimeLapse.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/GrownUpGate.h"

namespace game {

REGISTER_COMPONENT(NativeShareImage) { d.Operation("sharingImage", &NativeShareImage::sharingImage); }

namespace {

// A sheet is on its way until its handler ends: a second share meanwhile would write a
// second copy and open a second viewer.
bool sheetShowing = false;
// Left true, the flag would turn away later shares, so a service reset clears it.
const engine::ServiceResetRegistrar reset("NativeShareImage", [] { sheetShowing = false; });

void SheetClosed(engine::ShareResult result) {
    sheetShowing = false;
    engine::Console::Log("Share Sheet was closed. Result code: " + std::string(engine::ShareSheet::ResultName(result)));
}

}  // namespace

void NativeShareImage::sharingImage() {
    engine::Console::Log("_shareSheet Show");
    RequestShare();
}

void NativeShareImage::RequestShare() {
    if (!sheetShowing && !GameManager::InputLocked()) GrownUpGate::Request(&ShowShareSheet);
}

void NativeShareImage::ShowShareSheet() {
    // Checked again because two requests can both pass RequestShare before either gate answer
    // arrives here.
    if (sheetShowing) return;
    // Set before Show, so a handler called from within Show still leaves the flag false.
    sheetShowing = true;
    engine::ShareSheet sheet;
    sheet.SetText(kShareText);
    if (GalleryManager::sInst && GalleryManager::sInst->currentImage) sheet.AddImage(*GalleryManager::sInst->currentImage);
    if (TimeLapse::sInst) sheet.AddAnimation(TimeLapse::sInst->ShownBytes());
    sheet.Show(&SheetClosed);
}

engine::Routine NativeShareImage::CaptureScreenToCache() {
    // Waits until the frame is drawn, so that ReadPixels copies a finished picture.
    co_await engine::WaitForEndOfFrame{};
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    auto screen = std::make_unique<engine::Texture>(width, height, engine::PixelFormat::RGB24);
    screen->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    screen->Apply();
    const std::string path = (std::filesystem::path(engine::Application::temporaryCachePath()) / kSharedScreenName).string();
    CaptureManager::WritePNG(*screen, path);
}

}  // namespace game
