// The ears of the scene: one per scene, usually on the main camera; sound services find it
// to place their sources. Its static settings act on the whole mix: a volume, and a pause
// that freezes every source where it stands (sources keep reporting isPlaying).
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume();  // 0..1, default 1
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
