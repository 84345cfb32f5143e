// Sharing the saved picture: the system share sheet with the game's fixed line of text and
// the picture shown as JPEG (with its time-lapse, when one was made), and the full-screen capture written to the cache folder.
// The navigator's share operations and this small component on a page's share button both
// use it. Sharing leaves the game, so a grown-up passes the gate first; one sheet goes at a
// time, so a quick second tap shares nothing more. It leans on the engine's share sheet; a
// sheet that cannot open reports one line and closes as Cancelled. Before any save there is
// no picture, and only the text is shared.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class NativeShareImage final : public engine::Component {
public:
    static constexpr const char* kShareText = "Check out my new style!";
    static constexpr const char* kSharedScreenName = "shared img.png";  // in the temporary cache folder

    // "_shareSheet Show", then the share sheet behind the grown-up gate.
    void sharingImage();

    // The grown-up gate, then the share sheet; nothing while a sheet is still on its way.
    static void RequestShare();
    // The share sheet with the text, GalleryManager.currentImage and the time-lapse of the
    // picture shown, unless one is still on its way.
    static void ShowShareSheet();
    // At the end of the frame, the whole screen into "shared img.png" in the cache folder.
    static engine::Routine CaptureScreenToCache();
};

}  // namespace game
