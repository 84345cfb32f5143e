#include "engine/camera/CameraAccess.h"

#include <emscripten.h>

namespace engine {
namespace {

// The page's front camera: asked for once, through the browser's own prompt. The stream
// waits on the page (Module.woolCamera) for the camera feed to show it.
EM_JS(void, AskForCamera, (int refuse), {
    if (Module.woolCamera) return;
    const camera = Module.woolCamera = {state: 0, stream: null};
    const refused = (why) => {
        camera.state = 2;
        console.warn("woolgame: no camera (" + why + "): the heads wear a drawn face");
    };
    if (refuse) return refused("refused by the command line");
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
        return refused(window.isSecureContext ? "this browser offers none" : "the page is not served over https or from localhost");
    }
    navigator.mediaDevices.getUserMedia({video: {facingMode: "user", width: {ideal: 640}, height: {ideal: 480}}, audio: false})
        .then((stream) => { camera.stream = stream; camera.state = 1; })
        .catch((error) => refused(error.name === "NotAllowedError" ? "the user said no" : error.name + ": " + error.message));
});

EM_JS(int, CameraState, (), { return Module.woolCamera ? Module.woolCamera.state : 0; });

}  // namespace

void CameraAccess::Ask(bool refuse) { AskForCamera(refuse ? 1 : 0); }

CameraAccess::Answer CameraAccess::Current() {
    switch (CameraState()) {
        case 1: return Answer::Granted;
        case 2: return Answer::Refused;
        default: return Answer::Pending;
    }
}

}  // namespace engine
