/*
 * Takes one image from registration to a loaded texture. The constructor queues it with Images,
 * whose tick calls StartDownload; from then on the object's own update listener polls the request,
 * stores the bytes and sets the downloaded flag. LoadImage answers at once from a held texture,
 * reads an available image from disk, or keeps its handlers until the download ends. Successful
 * loads and null results meet in OnLoaded, while download errors end in Fail. A download that
 * finishes with no OnComplete set keeps no texture, so a later LoadImage reads the stored file.
 */
#include "lib/remote/ImageInfo.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/application/Application.h"
#include "engine/core/DurableFile.h"
#include "engine/image/ImageFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"
#include "lib/diagnostics/build/Build.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/remote/Images.h"
#include "lib/remote/Textures.h"

namespace lib {

namespace {
// Part of the key kept across runs: with another prefix, images downloaded earlier would count as
// not downloaded.
constexpr const char* kDownloadedPrefix = "ImageInfo_isDownloaded_";

}  // namespace

ImageInfo::ImageInfo(std::string id_, std::string url_, bool persistentDataOnly, bool highPriority_,
                     bool delayedDownload_)
    : id(std::move(id_)),
      url(std::move(url_)),
      highPriority(highPriority_),
      delayedDownload(delayedDownload_),
      tick_(Callback<>::Of<&ImageInfo::OnUpdate>(this, "OnUpdate")) {
    isStreamingAsset = Build::StreamingAssetExists(id);
    // Such an image counts as downloaded; whether its file is there shows when it is loaded.
    if (persistentDataOnly) SetDownloaded(true);
    if (!isStreamingAsset && !isDownloaded() && !isMissing && !delayedDownload) Images::AddToLoaderQueue(*this);
}

// A load still running holds only a weak pointer to the flag, so its completion finds it false or
// gone and leaves this object alone. The loader queue is not touched here; Destroy must have taken
// the entry out before.
ImageInfo::~ImageInfo() {
    *alive_ = false;
    StopWatching();
}

std::string ImageInfo::StoredKey() const { return kDownloadedPrefix + id; }

// Only the preference is asked, not the disk. If the file has gone, the load fails and OnLoaded
// clears the flag.
bool ImageInfo::isDownloaded() const { return engine::PlayerPrefs::GetInt(StoredKey(), 0) == 1; }

void ImageInfo::SetDownloaded(bool downloaded, bool saveNow) {
    engine::PlayerPrefs::SetInt(StoredKey(), downloaded ? 1 : 0);
    if (saveNow) engine::PlayerPrefs::Save();
}

// Joined with no separator: a base ending in "pics" and the id "owl.png" give "picsowl.png", so
// the base needs its own trailing slash.
std::string ImageInfo::DownloadAddress() const { return url.empty() ? Images::baseURL + id : url; }

// After the bus has been started afresh (a new engine) there is nothing to forget.
void ImageInfo::StopWatching() {
    if (Events::initialised) Events::Forget(Events::EVENT_UPDATE, tick_);
}

void ImageInfo::StartDownload() {
    // Marking it missing lets Images::OnUpdate drop the entry in the same pass.
    if (url.empty() && Images::baseURL.empty()) {
        DevLog::Log("Images: Cannot download " + id + ": BaseURL is not configured and no alternative URL supplied");
        isMissing = true;
        return;
    }
    if (isDownloading || isMissing) return;
    isDownloading = true;
    engine::WebRequestSettings settings;
    settings.timeoutSeconds = downloadTimeoutSeconds;
    settings.maxResponseBytes = kMaxDownloadBytes;
    www = engine::WebRequest::Get(DownloadAddress(), settings);
    Events::Listen(Events::EVENT_UPDATE, tick_, false);
}

void ImageInfo::Fail(const std::string& message) {
    DevLog::Log(message);
    www.reset();
    isMissing = true;
    if (OnError) OnError(*this);
}

void ImageInfo::OnUpdate() {
    if (!www || !www->isDone()) return;
    StopWatching();
    isDownloading = false;
    if (!www->error().empty()) return Fail("Images: Failed to download " + DownloadAddress() + ": " + www->error());

    std::string why;
    const auto path = Images::StoredPath(id, &why);
    if (!path) return Fail("Images: Cannot create path from " + id + " (" + why + ")");
    std::optional<engine::Image> picture = engine::ImageFile::Decode(www->bytes(), &why);
    if (!picture) return Fail("Images: Cannot decode downloaded file " + DownloadAddress());
    const std::filesystem::path folder = path->parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Fail("Images: Failed to create directory " + folder.string() + " (" + error.message() + ")");
    // A span owns nothing, so the request is let go only after these bytes are written.
    const std::span<const std::uint8_t> bytes = www->bytes();
    if (!engine::DurableFile::Replace(path->string(), {bytes.begin(), bytes.end()}, why)) {
        return Fail("Images: Failed to save to " + path->string() + " (" + why + ")");
    }
    www.reset();
    // Flushing the store to disk can take tens of milliseconds: once for the whole batch.
    SetDownloaded(true, false);
    Images::SaveWhenQueueEmpties();
    // The stored file holds exactly these bytes: the decoded picture is the texture it loads as.
    if (OnComplete) OnLoaded(std::make_shared<engine::Texture>(std::move(*picture)));
}

void ImageInfo::LoadImage(Handler onComplete, Handler onError) {
    if (texture) {
        if (onComplete) onComplete(*this);
        return;
    }
    if (isAvailable()) {
        OnComplete = std::move(onComplete);
        OnError = std::move(onError);
        // The object may be deregistered before the load ends, so the lambda checks this flag
        // before it touches any member.
        const std::weak_ptr<bool> alive = alive_;
        const auto loaded = [this, alive](std::shared_ptr<engine::Texture> result) {
            if (const auto living = alive.lock(); living && *living) OnLoaded(std::move(result));
        };
        if (isStreamingAsset) Textures::LoadFromStreamingAssets(id, loaded);
        if (isDownloaded()) {
            std::string why;
            if (const auto path = Images::StoredPath(id, &why)) {
                // This load finishes before it returns, so the handler runs inside LoadImage; a
                // streaming asset that is found answers at a later tick.
                Textures::LoadFromFilepath(path->string(), loaded);
            } else {  // a link put in its way since the id was registered
                DevLog::Log("Images: Could not load " + id + " (" + why + ")");
                loaded(nullptr);
            }
        }
        return;
    }
    // For an image marked missing, the new handlers are neither kept nor called.
    if (isMissing) return;
    if (delayedDownload) {
        // Cleared so that a second request does not queue it again. Queueing starts nothing until
        // the next pass of Images::OnUpdate, so setting the handlers afterwards is in time.
        delayedDownload = false;
        Images::AddToLoaderQueue(*this);
    }
    OnComplete = std::move(onComplete);
    OnError = std::move(onError);
}

void ImageInfo::OnLoaded(std::shared_ptr<engine::Texture> loaded) {
    Handler callback;
    if (!loaded) {
        SetDownloaded(false);
        callback = OnError;
    } else {
        texture = std::move(loaded);
        callback = OnComplete;
    }
    // Both handlers are cleared before the call, because the callback may call LoadImage and set
    // new ones, which clearing afterwards would wipe out.
    OnComplete = nullptr;
    OnError = nullptr;
    if (callback) callback(*this);
}

void ImageInfo::UnloadImage() { texture.reset(); }

// Forgets the download but leaves the stored file on disk. With delayedDownload set, the image is
// queued again only when LoadImage asks for it.
void ImageInfo::Destroy() {
    SetDownloaded(false);
    Images::RemoveFromLoaderQueue(*this);
    delayedDownload = true;
    if (www) {
        StopWatching();
        www.reset();
        isDownloading = false;
    }
    texture.reset();
}

}  // namespace lib
