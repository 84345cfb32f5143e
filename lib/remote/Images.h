// The registry of named images an application shows in its UI. An image id is a relative
// path ("animals/owl.png"): the file's path in the streaming assets and in the persistent
// data folder, and the tail of its download address (baseURL + id). Missing images are
// downloaded in the background, at most `workers` at a time, high-priority ones first, and
// stored in a folder of their own inside the persistent data folder (kFolderName), apart from
// the player's pictures, so that no id names a saved picture; Replace shows a loaded image in place of a
// placeholder widget, fitted inside its size.
//
// Ids come from outside: one that could lead out of that folder ("..", an absolute path,
// a NUL byte, a link on disk) is refused at registration with one line. Downloads are polled
// at the per-frame tick and never wait.
// Call Init once before anything else.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/remote/ImageInfo.h"

namespace lib {

class Images {
public:
    static constexpr int kDefaultWorkers = 3;
    static constexpr const char* kReplacementPrefix = "ReplacedImage-";
    static constexpr const char* kFolderName = "RemoteImages";  // inside the persistent data folder

    static inline int workers = kDefaultWorkers;  // downloads at the same time, >= 1
    static inline std::string baseURL;            // prefix of download addresses; empty: none

    static void Init();
    static void SetBaseURL(const std::string& url) { baseURL = url; }
    static ImageInfo* Register(const std::string& id, bool silent = false, const std::string& url = "",
                               bool highPriority = false, bool delayedDownload = false);
    static ImageInfo* RegisterPersistentData(const std::string& id, bool silent = false);
    // ":" becomes "/", leading "/" go, "//" becomes "/".
    static std::string Conform(const std::string& id);
    // Where the image of that id is stored, inside kFolderName; nothing, with the reason, for an
    // id that could lead out of it.
    static std::optional<std::filesystem::path> StoredPath(const std::string& id, std::string* why = nullptr);
    static void Deregister(const std::string& id);
    static ImageInfo* GetInfo(const std::string& id);
    static void Replace(ui::UIWidget* placeholder, const std::string& id,
                        std::shared_ptr<engine::Material> material = nullptr);
    static void DisposeReplacement(ui::UIWidget* placeholder, const std::string& id, bool showPlaceholder = false);
    static void LoadDelayedImage(ImageInfo& info);
    static void ReplaceImage(ImageInfo& info);
    static void AddToLoaderQueue(ImageInfo& info);
    static void RemoveFromLoaderQueue(ImageInfo& info);
    static void OnUpdate();
    // Saves the preference store once the download queue has emptied.
    static void SaveWhenQueueEmpties() { savePending = true; }

    static const std::vector<ImageInfo*>& loadQueue() { return queue; }
    // The name of an image's replacement object.
    static std::string ReplacementName(const std::string& id);

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static ImageInfo* Add(const std::string& id, bool silent, const char* operation, const std::string& url,
                          bool persistentDataOnly, bool highPriority, bool delayedDownload);

    static inline std::map<std::string, std::unique_ptr<ImageInfo>> assets;
    static inline std::vector<ImageInfo*> queue;
    static inline bool savePending = false;
};

}  // namespace lib
