// One image of the image registry (Images): where it can come from (a shipped streaming
// asset, the persistent data folder, or a download stored there and remembered across runs
// under "ImageInfo_isDownloaded_" + id), its download, and its loaded texture.
// A download is stored only when the answer decodes as a picture; it is written to a new
// file that is then renamed over the old, so a failure never leaves half a file. A failed
// download marks the image missing (it is not tried again this run) and calls OnError.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "lib/events/Callback.h"

namespace engine {
class Material;
class Texture;
class WebRequest;
}  // namespace engine

namespace ui {
class UIWidget;
}

namespace lib {

class ImageInfo {
public:
    using Handler = std::function<void(ImageInfo&)>;
    static constexpr std::size_t kMaxDownloadBytes = 8u << 20;  // larger downloads fail, 8 MiB
    static constexpr float kDownloadTimeoutSeconds = 30.0f;     // a download taking longer fails

    // Seconds a download may take before it fails; tests shorten it.
    static inline float downloadTimeoutSeconds = kDownloadTimeoutSeconds;

    ImageInfo(std::string id, std::string url, bool persistentDataOnly, bool highPriority, bool delayedDownload);
    ~ImageInfo();
    ImageInfo(const ImageInfo&) = delete;
    ImageInfo& operator=(const ImageInfo&) = delete;

    std::string id;             // conformed
    std::string url;            // own download address; empty: Images::baseURL + id
    bool isStreamingAsset = false;
    bool isDownloading = false;
    bool isMissing = false;     // no address, or the download, decoding or saving failed
    bool highPriority = false;  // queued at the front
    bool delayedDownload = false;  // queued only when first asked for
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Material> material;  // for the replacement image
    engine::Ref<ui::UIWidget> userData;          // the placeholder waiting for this image
    Handler OnComplete;
    Handler OnError;
    std::shared_ptr<engine::WebRequest> www;

    bool isDownloaded() const;
    // Stored at once; with saveNow false the store is written later (Images saves it when its
    // queue has emptied, or the engine at quit), so a batch of downloads costs one disk flush.
    void SetDownloaded(bool downloaded, bool saveNow = true);
    bool isAvailable() const { return isStreamingAsset || isDownloaded(); }

    void LoadImage(Handler onComplete, Handler onError);
    void UnloadImage();
    void Destroy();
    void StartDownload();
    void OnDownloadComplete(Handler action) { OnComplete = std::move(action); }
    void OnUpdate();
    void OnLoaded(std::shared_ptr<engine::Texture> loaded);
    // The address downloads come from.
    std::string DownloadAddress() const;

private:
    void Fail(const std::string& message);
    void StopWatching();
    std::string StoredKey() const;

    Callback<> tick_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for loads that finish later
};

}  // namespace lib
