// Whether the user lets the program use the camera. The desktop answers at once: yes, or no
// when the command line plays the user who refuses ("--deny-camera"). A browser asks the user
// with its own prompt (getUserMedia), and the answer comes later; a page without a camera,
// or one the user refuses, answers no with one line on the browser's console.
#pragma once

namespace engine {

class CameraAccess {
public:
    enum class Answer { Pending, Granted, Refused };
    // Asks, if not asked already; `refuse` plays the user who says no.
    static void Ask(bool refuse);
    // The answer so far.
    static Answer Current();
};

}  // namespace engine
