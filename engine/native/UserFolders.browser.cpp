#include "engine/native/UserFolders.h"

#include <emscripten.h>

#include "engine/core/ServiceResets.h"

namespace engine {
namespace {

// Inside the folder the page keeps in the browser's IndexedDB (see the page's storage).
constexpr const char* kPictures = "/woolgame/Pictures";

std::string& Override() {
    static std::string folder;
    return folder;
}

const ServiceResetRegistrar resetRegistrar("UserFolders", &UserFolders::Reset);

// Offers the file's bytes as a download under its own name; 0 when it cannot be read.
EM_JS(int, Download, (const char* path), {
    const name = UTF8ToString(path);
    let bytes;
    try {
        bytes = FS.readFile(name);
    } catch (error) {
        console.warn("woolgame: cannot hand over " + name + ": " + error);
        return 0;
    }
    const type = name.endsWith(".png") ? "image/png" : name.endsWith(".jpg") ? "image/jpeg" : "application/octet-stream";
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: type}));
    link.download = name.substring(name.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    if (Module.woolDownloads) Module.woolDownloads.push(link.download);
    return 1;
});

}  // namespace

void UserFolders::SetPicturesOverride(std::string folder) { Override() = std::move(folder); }
void UserFolders::Reset() { Override().clear(); }

// The desktop's way of naming folders means nothing in a browser: the page's own folder.
std::string UserFolders::PicturesFrom(const std::string& /*environmentValue*/, const std::string& /*userDirsFile*/,
                                      const std::string& /*home*/) {
    return kPictures;
}

std::string UserFolders::Pictures() { return Override().empty() ? kPictures : Override(); }

bool UserFolders::HandOver(const std::string& path) { return Download(path.c_str()) != 0; }

}  // namespace engine
