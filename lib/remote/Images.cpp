/*
 * Owns the registered images in a map keyed by conformed id, and keeps a queue of plain pointers
 * to those still to be downloaded. Registration goes through Add, where making the ImageInfo may
 * queue it; the update tick then starts downloads from the front of the queue. Replace notes the
 * widget and material on the entry and loads it now or once its download ends, and ReplaceImage
 * builds the new widget. Since the queue owns nothing, an entry must leave it before the map lets
 * the entry go.
 */
#include "lib/remote/Images.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/platform/objects/SceneObjects.h"
#include "lib/platform/device/ScreenSize.h"
#include "lib/remote/DataFolderPath.h"
#include "ui/widgets/UITexture.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetImages("Images", &Images::Reset);
}  // namespace

void Images::Init() {
    assets.clear();
    queue.clear();
    Events::Listen(Events::EVENT_UPDATE, Callback<>::Of(&Images::OnUpdate, "OnUpdate"), false);
}

std::string Images::Conform(const std::string& id) {
    // Colons read as slashes, leading slashes go and every run of slashes becomes one. Built by
    // appending: GCC 12's -Wrestrict mistakes an in-place replace for an overlapping copy at -O2.
    std::string conformed;
    for (char c : id) {
        if (c == ':') c = '/';
        if (c == '/' && (conformed.empty() || conformed.back() == '/')) continue;
        conformed += c;
    }
    return conformed;
}

std::optional<std::filesystem::path> Images::StoredPath(const std::string& id, std::string* why) {
    return DataFolderPath::Inside(std::filesystem::path(engine::Application::persistentDataPath()) / kFolderName, id, why);
}

// Gives null for an empty, refused or duplicate id; for a duplicate the entry already there is
// left as it was, and GetInfo finds it. The silent flag mutes only the duplicate message.
ImageInfo* Images::Add(const std::string& rawId, bool silent, const char* operation, const std::string& url,
                       bool persistentDataOnly, bool highPriority, bool delayedDownload) {
    const std::string id = Conform(rawId);
    if (id.empty()) {
        DevLog::Log(std::string("Images.") + operation + ": Null ID supplied");
        return nullptr;
    }
    std::string why;
    if (!StoredPath(id, &why)) {
        DevLog::Log(std::string("Images.") + operation + ": Refused ID " + id + " (" + why + ")");
        return nullptr;
    }
    if (assets.count(id)) {
        if (!silent) DevLog::Log(std::string("Images.") + operation + ": Duplicate ID " + id);
        return nullptr;
    }
    // Placed in the registry before it is made: making it may queue it.
    auto& slot = assets[id];
    // Held by unique_ptr, the object keeps its address while the map changes, so the queue and
    // callers can hold plain pointers until the entry is deregistered or the registry cleared.
    slot = std::make_unique<ImageInfo>(id, url, persistentDataOnly, highPriority, delayedDownload);
    return slot.get();
}

ImageInfo* Images::Register(const std::string& id, bool silent, const std::string& url, bool highPriority,
                            bool delayedDownload) {
    return Add(id, silent, "Register", url, false, highPriority, delayedDownload);
}

// The entry counts as downloaded from the start, so it is not queued.
ImageInfo* Images::RegisterPersistentData(const std::string& id, bool silent) {
    return Add(id, silent, "RegisterPersistentData", "", true, false, false);
}

void Images::Deregister(const std::string& rawId) {
    const std::string id = Conform(rawId);
    if (id.empty()) return DevLog::Log("Images.Deregister: Null ID supplied");
    const auto found = assets.find(id);
    if (found == assets.end()) return;
    // Destroy comes before the erase: it takes the entry's pointer out of the queue, which
    // OnUpdate would otherwise follow after the object is gone.
    found->second->Destroy();
    assets.erase(found);
}

ImageInfo* Images::GetInfo(const std::string& rawId) {
    const std::string id = Conform(rawId);
    if (id.empty()) {
        DevLog::Log("Images.GetInfo: Null ID supplied");
        return nullptr;
    }
    const auto found = assets.find(id);
    return found == assets.end() ? nullptr : found->second.get();
}

void Images::AddToLoaderQueue(ImageInfo& info) {
    // An entry queued twice would take up two places in the download window.
    if (std::find(queue.begin(), queue.end(), &info) != queue.end()) return;
    if (info.isStreamingAsset || info.isDownloaded() || info.isMissing) return;
    if (info.highPriority) {
        // The latest high-priority entry goes first: A and then B, both high priority, stand as B,
        // A.
        queue.insert(queue.begin(), &info);
    } else {
        queue.push_back(&info);
    }
}

void Images::RemoveFromLoaderQueue(ImageInfo& info) { std::erase(queue, &info); }

// The first `workers` entries are the ones downloading; a finished or failed entry leaves the
// window and the one behind it moves up in the same tick.
void Images::OnUpdate() {
    // With 3 workers and a queue a, b, c, d where b has finished, a stays, b is erased, c moves to
    // index 1 and d to index 2, where it is started. The size is read again on each pass because
    // erasing shrinks the queue. Raising workers to at least 1 before the cast keeps a negative
    // number from turning into a huge one.
    for (std::size_t index = 0; index < std::min<std::size_t>(static_cast<std::size_t>(std::max(workers, 1)), queue.size());) {
        ImageInfo& info = *queue[index];
        if (!info.isMissing && !info.isDownloaded()) {
            if (!info.isDownloading) info.StartDownload();
            // Asked again because StartDownload marks the image missing at once when it has no
            // address; the entry then falls through to the erase.
            if (!info.isMissing && !info.isDownloaded()) {
                ++index;
                continue;
            }
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // A finished entry stays queued until this tick removes it, so the flush waits until the last
    // one is out.
    if (savePending && queue.empty()) {
        savePending = false;
        engine::PlayerPrefs::Save();
    }
}

// "animals/owl.png" gives "ReplacedImage-animals_owl.png". ReplaceImage names the object with it
// and DisposeReplacement searches by it, so both depend on the same result.
std::string Images::ReplacementName(const std::string& id) {
    std::string name = kReplacementPrefix + id;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

void Images::Replace(ui::UIWidget* placeholder, const std::string& rawId, std::shared_ptr<engine::Material> material) {
    const std::string id = Conform(rawId);
    ImageInfo* info = GetInfo(id);
    if (!info) return DevLog::Log("Images.Replace: Image " + id + " not registered");
    if (!placeholder) return DevLog::Log("Images.Replace: Supplied Placeholder is null for " + id);
    info->material = std::move(material);
    // An image has room for one waiting placeholder: a second Replace before the first is served
    // takes its place.
    info->userData = placeholder;
    if (!info->isAvailable()) {
        // When the download ends, OnLoaded sets the texture and calls this handler, whose
        // LoadImage then finds the texture and goes straight to ReplaceImage. A delayed image goes
        // on to LoadImage below, which queues it and puts ReplaceImage in as the handler instead.
        info->OnComplete = &Images::LoadDelayedImage;
        if (!info->delayedDownload) return;
    }
    info->LoadImage(&Images::ReplaceImage, nullptr);
}

void Images::LoadDelayedImage(ImageInfo& info) { info.LoadImage(&Images::ReplaceImage, nullptr); }

void Images::ReplaceImage(ImageInfo& info) {
    ui::UIWidget* placeholder = info.userData.Get();
    // Cleared so that one Replace builds at most one replacement.
    info.userData = nullptr;
    if (!placeholder) return;
    if (!info.texture) {
        placeholder->SetEnabled(true);
        return;
    }
    // Only the widget is disabled, not its game object, since the replacement is placed beneath
    // that object.
    placeholder->SetEnabled(false);
    engine::GameObject* replacement = engine::GameObject::Create(ReplacementName(info.id));
    replacement->SetLayer(placeholder->gameObject()->layer());  // drawn by the placeholder's camera
    replacement->transform()->SetParent(placeholder->transform(), false);
    replacement->transform()->SetLocalScale({1, 1, 1});
    replacement->transform()->SetLocalPosition({0, 0, 0});
    replacement->transform()->SetLocalRotation(engine::Quaternion::Identity());
    auto* image = replacement->AddComponent<ui::UITexture>();
    const engine::Vector2 size =
        ScreenSize::BestFitSize(static_cast<float>(placeholder->width), static_cast<float>(placeholder->height),
                                static_cast<float>(info.texture->width()), static_cast<float>(info.texture->height()), false);
    image->SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    image->depth = placeholder->depth;
    image->sharedMaterial = info.material;
    image->mainTexture = info.texture;
}

void Images::DisposeReplacement(ui::UIWidget* placeholder, const std::string& rawId, bool showPlaceholder) {
    ImageInfo* info = GetInfo(rawId);
    if (!info || !info->isAvailable() || !placeholder) return;
    if (engine::GameObject* replacement = SceneObjects::FindNested(placeholder->gameObject(), ReplacementName(info->id), true)) {
        engine::Object::Destroy(replacement);
    }
    // Done even if no replacement was found. The downloaded flag stays, so the next Replace reads
    // the file again.
    info->UnloadImage();
    if (showPlaceholder) placeholder->SetEnabled(true);
}

// The tick is not listened to again here; that takes a new Init.
void Images::Reset() {
    assets.clear();
    queue.clear();
    workers = kDefaultWorkers;
    baseURL.clear();
    savePending = false;
    ImageInfo::downloadTimeoutSeconds = ImageInfo::kDownloadTimeoutSeconds;
}

}  // namespace lib
