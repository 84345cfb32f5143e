// The browser's share sheet: the Web Share API with the picture as a file where the browser
// offers it, else the picture as a download (one console line says so).
#include "engine/native/ShareSheet.h"

#include <emscripten.h>

#include <map>

#include "engine/application/Application.h"

namespace engine {
namespace {

std::map<int, std::function<void(ShareResult)>>& Waiting() {
    static std::map<int, std::function<void(ShareResult)>> waiting;
    return waiting;
}

// Shares the text and the JPEG (may be empty); later calls wool_share_closed(id, done).
EM_JS(void, BrowserShare, (int id, const char* textPointer, const std::uint8_t* jpeg, int jpegSize,
                           const char* namePointer), {
    const text = UTF8ToString(textPointer);
    const name = UTF8ToString(namePointer);
    const picture = jpegSize > 0 ? new File([HEAPU8.slice(jpeg, jpeg + jpegSize)], name, {type: "image/jpeg"}) : null;
    const closed = (done) => Module._wool_share_closed(id, done ? 1 : 0);
    const download = () => {
        if (!picture) return closed(false);
        const link = document.createElement("a");
        link.href = URL.createObjectURL(picture);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        if (Module.woolDownloads) Module.woolDownloads.push(name);
        closed(true);
    };
    const shared = picture ? {text: text, files: [picture]} : {text: text};
    if (!navigator.share || (navigator.canShare && !navigator.canShare(shared))) {
        console.warn("woolgame: this browser cannot share a picture: it downloads as " + name);
        return download();
    }
    navigator.share(shared).then(() => closed(true)).catch((error) => {
        if (error.name === "AbortError") return closed(false);  // the user closed the sheet
        console.warn("woolgame: sharing failed (" + error.name + "): the picture downloads as " + name);
        download();
    });
});

}  // namespace

void ShareSheet::Show(std::function<void(ShareResult)> closed) {
    static int lastId = 0;
    const int id = ++lastId;
    Waiting()[id] = std::move(closed);
    const std::string name = Application::productName() + " - " + kBaseName + ".jpg";
    BrowserShare(id, text_.c_str(), jpeg_.data(), static_cast<int>(jpeg_.size()), name.c_str());
}

}  // namespace engine

// The page's answer: between frames, on the main thread.
extern "C" EMSCRIPTEN_KEEPALIVE void wool_share_closed(int id, int done) {
    auto& waiting = engine::Waiting();
    const auto found = waiting.find(id);
    if (found == waiting.end()) return;
    auto closed = std::move(found->second);
    waiting.erase(found);
    if (closed) closed(done ? engine::ShareResult::Done : engine::ShareResult::Cancelled);
}
