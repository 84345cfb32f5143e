// The driver of the input example scenes (`--scene pan_zoom_demo`, `--scene tilt_shake_demo`):
// it starts the touch tracker and the shake detector, and shows on its labels the last
// gesture, the pan-and-zoom scale and the shakes counted. A desktop has no accelerometer, so
// the tilt scene lets the mouse stand in: while the primary button is held the reading leans
// toward the pointer (x across, z up and down), and the Shake button shakes the reading for a
// second. Scripted input ("accel X Y Z") moves the reading as on a device.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ui {
class UILabel;
}

namespace lib {

class PanZoom2D;

class InputDemo final : public engine::Component {
public:
    static constexpr int kShakeFrames = 60;      // how long the Shake button shakes
    static constexpr float kShakeSwingsPerSecond = 3.0f;
    static constexpr float kShakeStrength = 1.4f;  // g either way

    engine::Ref<ui::UILabel> gestureLabel;  // set in the scene
    engine::Ref<ui::UILabel> statusLabel;   // set in the scene: scale or shakes
    engine::Ref<PanZoom2D> panZoom;         // set in the pan scene
    bool mouseTilts = false;                // set in the tilt scene

    void Shake();

    void Awake() override;
    void Update() override;

private:
    void Show(const char* gesture);
    void OnShakeStart();
    void OnShakePeak();
    void TiltFromMouse();

    int shakes = 0;
    int peaks = 0;
    int shakeFramesLeft = 0;
    bool tilted = false;  // the demo moved the reading last frame
};

}  // namespace lib
