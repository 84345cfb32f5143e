/*
 * Turns picture files into textures and draws cameras into one. A streaming asset is read and
 * decoded on another thread, and its future waits in the loaders list until the update tick finds
 * it ready, makes the texture and calls the completion. Files in persistent storage are loaded
 * within the call itself. Failures are logged and give a null texture, so a completion must be
 * ready for null. The load methods call Init themselves, so the tick is being listened to before a
 * load is waiting.
 */
#include "lib/remote/Textures.h"

#include <chrono>
#include <utility>

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "engine/image/ImageFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "lib/diagnostics/build/Build.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/remote/DataFolderPath.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetTextures("Textures", &Textures::Reset);

constexpr std::string_view kFileScheme = "file://";

void Complete(const Textures::Completion& onComplete, std::shared_ptr<engine::Texture> texture) {
    if (onComplete) onComplete(std::move(texture));
}
}  // namespace

// Runs before each load, so the guard matters: without it every load would clear the ones still
// running and add another listener. Reset lowers the flag for a fresh start.
void Textures::Init() {
    if (initialised) return;
    initialised = true;
    loaders.clear();
    Events::Listen(Events::EVENT_UPDATE, Callback<>::Of(&Textures::OnUpdate, "OnUpdate"), false);
}

// Every platform this engine runs on keeps its streaming assets unpacked in one folder.
std::optional<std::string> Textures::StreamingAssetsFileURL(const std::string& path, bool silent) {
    if (!Build::StreamingAssetExists(path)) {
        if (!silent) DevLog::Log("Textures.StreamingAssetsFileURL: File not found in StreamingAssets: " + path);
        return std::nullopt;
    }
    return std::string(kFileScheme) + engine::Application::streamingAssetsPath() + "/" + path;
}

void Textures::LoadFromStreamingAssets(const std::string& path, Completion onComplete) {
    Init();
    const std::optional<std::string> address = StreamingAssetsFileURL(path, false);
    // For a missing file the completion runs inside this call, not at a later tick.
    if (!address) return Complete(onComplete, nullptr);
    // The worker writes its message through this pointer while the Loader may be moved within the
    // list. Sharing the string keeps it alive at one address for both.
    auto error = std::make_shared<std::string>();
    const std::string file = address->substr(kFileScheme.size());
    // The lambda copies the file name, as the caller's string may be gone before the thread reads
    // it. Only decoding happens there; the texture is made in OnUpdate.
    loaders.push_back({*address, std::async(std::launch::async, [file, error] { return engine::ImageFile::Load(file, error.get()); }),
                       error, std::move(onComplete)});
}

void Textures::OnUpdate() {
    std::vector<Loader> done;
    for (auto it = loaders.begin(); it != loaders.end();) {
        // A wait of zero seconds only asks whether the result is ready, so a slow load does not
        // hold up the frame.
        if (it->work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        done.push_back(std::move(*it));
        it = loaders.erase(it);
    }
    // Completions run after the list is settled: they may start loads of their own.
    for (Loader& loader : done) {
        // The worker has finished by now, so its error text can be read without a lock.
        std::optional<engine::Image> image = loader.work.get();
        if (!image) {
            DevLog::Log("Textures: Error loading '" + loader.path + "': " + *loader.error);
            Complete(loader.OnComplete, nullptr);
            continue;
        }
        Complete(loader.OnComplete, std::make_shared<engine::Texture>(std::move(*image)));
    }
}

std::shared_ptr<engine::Texture> Textures::LoadFromPersistentStorage(const std::string& path, Completion onComplete) {
    Init();
    std::string why;
    const auto inside = DataFolderPath::Inside(engine::Application::persistentDataPath(), path, &why);
    if (!inside) {
        DevLog::Log("Textures: Could not load " + path + " (" + why + ")");
        Complete(onComplete, nullptr);
        return nullptr;
    }
    return LoadFromFilepath(inside->string(), std::move(onComplete));
}

// The completion runs first and the same texture is then returned, so a caller may use either. The
// path is taken as given: a relative name from outside has to be resolved beforehand, as
// LoadFromPersistentStorage does.
std::shared_ptr<engine::Texture> Textures::LoadFromFilepath(const std::string& filepath, Completion onComplete) {
    Init();
    std::string error;
    std::optional<engine::Image> image = engine::ImageFile::Load(filepath, &error);
    if (!image) {
        DevLog::Log("Textures: Could not load " + filepath + " (" + error + ")");
        Complete(onComplete, nullptr);
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>(std::move(*image));
    Complete(onComplete, texture);
    return texture;
}

// The cameras draw one after another into a temporary target of the asked size, each given
// its own target back at once; the picture is read from that target, made opaque, and only
// then is the target that was active before made active again.
std::shared_ptr<engine::Texture> Textures::RenderCamerasToPNG(const std::string& path,
                                                              const std::vector<engine::Camera*>& cameras, int width,
                                                              int height, int bitDepth, int antialias) {
    (void)bitDepth;  // the renderer draws in order, with no depth buffer to size
    (void)antialias; // nor samples to take per pixel
    // Checked before the target is made, so an absurd size allocates nothing.
    if (width < 1 || height < 1 || width > kMaxRenderSide || height > kMaxRenderSide) {
        DevLog::Log("Textures.RenderCamerasToPNG: Size " + std::to_string(width) + " x " + std::to_string(height) +
                    " is outside 1.." + std::to_string(kMaxRenderSide) + "; nothing rendered");
        return nullptr;
    }
    engine::RenderTexture* before = engine::RenderTexture::active();
    // Shared ownership, because each camera holds the target as its own while it draws.
    const auto target = std::make_shared<engine::RenderTexture>(width, height);
    engine::RenderTexture::SetActive(target.get());
    for (engine::Camera* camera : cameras) {
        if (camera == nullptr) continue;
        std::shared_ptr<engine::RenderTexture> own = std::exchange(camera->targetTexture, target);
        camera->Render();
        camera->targetTexture = std::move(own);
    }
    auto picture = std::make_shared<engine::Texture>(width, height, engine::PixelFormat::RGBA32);
    // Reads from the active target, so it has to come before the earlier one is put back.
    const bool read = picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    target->DiscardContents();
    // Restored before the result is looked at, so a failed read also leaves the earlier target
    // active.
    engine::RenderTexture::SetActive(before);
    if (!read) {
        DevLog::Log("Textures.RenderCamerasToPNG: Nothing can render here; no picture");
        return nullptr;
    }
    std::vector<engine::Color32> pixels = picture->GetPixels32();
    // Blending can leave a pixel partly transparent: one with alpha 128 becomes 255 and keeps its
    // colour. The pixels are a copy, so they have to be set on the picture again before encoding.
    for (engine::Color32& pixel : pixels) pixel.a = 255;
    picture->SetPixels32(pixels);
    picture->Apply();
    std::string error;
    // With an empty path the picture is only returned. If the file cannot be written, the result
    // is null although the rendering worked.
    if (!path.empty() && !engine::ImageFile::WriteBytes(path, picture->EncodeToPNG(), &error)) {
        DevLog::Log("Textures.RenderCamerasToPNG: Could not write " + path + " (" + error + ")");
        return nullptr;
    }
    return picture;
}

void Textures::Reset() {
    // Waits for the running threads, then drops their results without calling the completions.
    for (Loader& loader : loaders) loader.work.wait();
    loaders.clear();
    initialised = false;
}

}  // namespace lib
