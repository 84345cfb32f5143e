// The driver of the sounds' example scene (`--scene sounds_demo`): it registers a few of the
// game's effects, two groups and both music tracks with cross-fades, and gives the scene's
// buttons the operations they call: play an effect or a group member, start either track
// (the second cross-fades from the first), fade the music out, mute music or effects, pause.
// Its status label shows the music playing, at what volume, and how many sounds play.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace ui {
class UILabel;
}

namespace lib {

class SoundsDemo : public engine::Component {
public:
    static constexpr float kCrossFadeInSeconds = 1.5f;
    static constexpr float kCrossFadeOutSeconds = 2.5f;
    static constexpr float kMusicFadeOutSeconds = 3.0f;
    static constexpr float kMusicLeveling = 0.8f;  // the tracks sit a little under the effects

    engine::Ref<ui::UILabel> musicStatus;    // set in the scene
    engine::Ref<ui::UILabel> playingStatus;  // set in the scene

    void Awake() override;
    void Update() override;

    void PlaySnip();
    void PlayBell();
    void PlaySparkle();
    void PlayMenuMusic();
    void PlayBarberMusic();
    void FadeOutMusic();
    void ToggleMusicMute();
    void ToggleSoundMute();
    void TogglePause();
};

}  // namespace lib
