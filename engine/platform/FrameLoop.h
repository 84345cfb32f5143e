// The program's frame loop, at the display's pace. On the desktop it runs on the caller's
// thread until the frame says stop, keeping to Application::targetFrameRate when one is set;
// in a browser the page's animation frames drive it, and Run returns at once while they go
// on (the browser owns the loop: whatever the frame uses must outlive the call). The page
// may hold the browser's loop between two frames and let it go on later.
#pragma once

#include <functional>

namespace engine {

class FrameLoop {
public:
    // `frame` gets the real seconds since the previous frame (the first: one frame at 60 Hz)
    // and returns whether to go on; once it says stop, `done` runs, once.
    using Frame = std::function<bool(float realSeconds)>;
    static void Run(Frame frame, std::function<void()> done);
    // Whether a frame with nothing new to show may sleep until an event comes (the desktop);
    // a page must never block, and the browser idles it between animation frames anyway.
    static bool MayRest();
};

}  // namespace engine
