// Loads pictures (PNG or JPEG) into textures from three places: the build's streaming assets
// (asynchronously: read and decoded off the main thread, handed over at a later per-frame
// tick), the application's persistent data folder and any file path (both at once). The image
// registry (Images) is its user. A path into the data folder that would lead out of it is
// refused like a missing file. It also renders a list of cameras into an opaque picture of a
// chosen size, saved as PNG when given a path.
// Streaming assets are named by their path relative to the streaming assets folder and must
// be in the build's list of them (Build::StreamingAssetExists).
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace engine {
class Camera;
class Texture;
}

namespace lib {

class Textures {
public:
    using Completion = std::function<void(std::shared_ptr<engine::Texture>)>;

    // One streaming-asset load in flight.
    struct Loader {
        std::string path;  // the file's address
        std::future<std::optional<engine::Image>> work;
        std::shared_ptr<std::string> error;  // why the work failed, written by the work
        Completion OnComplete;
    };

    static void Init();
    // Starts reading the asset; the completion comes at a later tick, with none when it fails.
    static void LoadFromStreamingAssets(const std::string& path, Completion onComplete);
    // "file://" + the streaming assets folder + "/" + path; none (with a line unless silent)
    // for a path that is not a shipped streaming asset.
    static std::optional<std::string> StreamingAssetsFileURL(const std::string& path, bool silent = false);
    static std::shared_ptr<engine::Texture> LoadFromPersistentStorage(const std::string& path, Completion onComplete);
    static std::shared_ptr<engine::Texture> LoadFromFilepath(const std::string& filepath, Completion onComplete);
    static void OnUpdate();

    static constexpr int kMaxRenderSide = 8192;  // pixels, the longest side RenderCamerasToPNG draws

    // Renders the cameras, in list order (later ones over earlier ones; a null entry is
    // skipped), into a `width` x `height` picture with every pixel opaque, leaving each
    // camera's own target and the active render target as they were. With a path, the PNG
    // replaces the file there. bitDepth and antialias are taken for the interface's sake: the
    // renderer has no depth buffer and no multisampling. A size outside 1..kMaxRenderSide, a
    // machine where nothing renders, or a file that cannot be written gives none, with one
    // line; an empty path gives the picture, unsaved.
    static std::shared_ptr<engine::Texture> RenderCamerasToPNG(const std::string& path,
                                                               const std::vector<engine::Camera*>& cameras, int width,
                                                               int height, int bitDepth = 24, int antialias = 1);

    static std::size_t loadsInFlight() { return loaders.size(); }
    // Back to the first state, for a fresh engine (waits for reads still running).
    static void Reset();

private:
    static inline bool initialised = false;
    static inline std::vector<Loader> loaders;
};

}  // namespace lib
