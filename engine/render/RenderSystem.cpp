/*
 * Keeps the lists of cameras and renderers and turns them into device calls. Render takes the
 * cameras by depth, and RenderCamera refills the one shared batch for each, submitting it before
 * the next camera begins. EndFrame then presents what was recorded. A renderer's slot index and
 * its list entry must agree, so both change only in Add, Remove and CloseGaps.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/image/ImageFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

RenderSystem::RenderSystem(Engine&) {}

RenderSystem* RenderSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<RenderSystem>() : nullptr;
}

// Clamped here because SetQuality stores what it is given: a share of 1.5 reads as 1.
float RenderSystem::ParticleShare() {
    const RenderSystem* current = Current();
    return current ? std::clamp(current->quality_.particleShare, 0.0f, 1.0f) : 1.0f;
}

void RenderSystem::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::Add(Renderer& renderer) {
    if (Holds(renderer)) return;
    renderer.drawSlot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

// The leaver's slot number goes stale, which Holds tolerates. With four slots, the second removal
// leaves the gaps (4 > 4 fails) and the third closes them (6 > 4).
void RenderSystem::Remove(Renderer& renderer) {
    if (!Holds(renderer)) return;
    renderers_[renderer.drawSlot_] = nullptr;
    if (++gaps_ * 2 > renderers_.size()) CloseGaps();
}

// The slot number alone proves nothing, as it starts at 0 and outlives removal; the entry must
// also point back to this renderer.
bool RenderSystem::Holds(const Renderer& renderer) const {
    return renderer.drawSlot_ < renderers_.size() && renderers_[renderer.drawSlot_] == &renderer;
}

void RenderSystem::CloseGaps() {
    std::erase(renderers_, nullptr);
    for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->drawSlot_ = i;
    gaps_ = 0;
}

// Sorts a copy, so the enabling order survives in cameras_ and decides between equal depths.
std::vector<Camera*> RenderSystem::CamerasInOrder() const {
    std::vector<Camera*> ordered = cameras_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return ordered;
}

void RenderSystem::Render() {
    drawCalls_ = 0;
    quads_ = 0;
    // Without cameras, an already open device is still used, but none is opened.
    RenderDevice* device = cameras_.empty() ? RenderDevice::Current() : RenderDevice::Acquire();
    if (!device) return;
    device->KeepShownScreen(keepShownScreen_);
    device->SetResolutionScale(quality_.resolutionScale);
    for (Camera* camera : CamerasInOrder()) RenderCamera(*camera);
    device->BindTarget(nullptr);
    device->SetViewport(0, 0, device->targetWidth(), device->targetHeight());
}

void RenderSystem::RenderCamera(Camera& camera, const Transform* within) {
    RenderDevice* device = RenderDevice::Acquire();
    if (!device || !device->BindTarget(camera.targetTexture.get())) return;
    const CameraView view = camera.View();
    const Rect& r = view.pixelRect;
    // Sizes are truncated to int below, so anything under 1 would become an empty viewport. Such a
    // camera draws nothing and does not clear.
    if (r.width < 1.0f || r.height < 1.0f) return;
    device->SetViewport(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                        static_cast<int>(r.height));
    batch_.Begin(view);
    // The loop dereferences every entry, so no null may remain.
    if (gaps_ > 0) CloseGaps();
    for (Renderer* renderer : renderers_) {
        if (!camera.DrawsLayer(renderer->gameObject()->layer())) continue;
        if (within && !renderer->transform()->IsChildOf(within)) continue;
        renderer->Draw(batch_);
    }
    quads_ += batch_.quadCount();
    // Other clear flags pass null instead of a background colour.
    const bool clears = camera.clearFlags == CameraClearFlags::SolidColor;
    drawCalls_ += batch_.Submit(*device, clears ? &camera.backgroundColor : nullptr);
}

void RenderSystem::EndFrame() {
    RenderDevice* device = RenderDevice::Current();
    // Also false when no device is open.
    frameShown_ = device && device->Present();
}

void RenderSystem::WaitUntilDrawn() {
    if (RenderDevice* device = RenderDevice::Current()) device->Finish();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    // Asks for the open device only, so a screenshot never opens the display itself.
    if (!RenderDevice::Current()) {
        Console::LogError("Screenshot: nothing was drawn, so '" + path + "' was not written");
        return false;
    }
    Texture shot(Screen::width(), Screen::height(), PixelFormat::RGB24);
    shot.ReadPixels({0, 0, static_cast<float>(shot.width()), static_cast<float>(shot.height())}, 0, 0);
    std::string error;
    if (!ImageFile::WriteBytes(path, shot.EncodeToPNG(), &error)) {
        Console::LogError("Screenshot: cannot write '" + path + "': " + error);
        return false;
    }
    return true;
}

ENGINE_MODULE(RenderSystem, 800);

}  // namespace engine
