/*
 * Registers the demo's sounds once, then turns button operations into calls on the static Sounds
 * registry. The component keeps no playback state of its own: the toggles read the current setting
 * and set its opposite, and Update rebuilds both status texts each frame from the list of playing
 * instances. Awake comes first, since the play operations use the ids and group names registered
 * there.
 */
#include "app/examples/SoundsDemo.h"

#include <cmath>
#include <string>

#include "engine/reflect/TypeDescription.h"
#include "lib/sounds/Sounds.h"
#include "lib/translation/Translator.h"
#include "ui/widgets/UILabel.h"

namespace lib {

REGISTER_COMPONENT(SoundsDemo) {
    d.Field("musicStatus", &SoundsDemo::musicStatus);
    d.Field("playingStatus", &SoundsDemo::playingStatus);
    d.Operation("PlaySnip", &SoundsDemo::PlaySnip);
    d.Operation("PlayBell", &SoundsDemo::PlayBell);
    d.Operation("PlaySparkle", &SoundsDemo::PlaySparkle);
    d.Operation("PlayMenuMusic", &SoundsDemo::PlayMenuMusic);
    d.Operation("PlayBarberMusic", &SoundsDemo::PlayBarberMusic);
    d.Operation("FadeOutMusic", &SoundsDemo::FadeOutMusic);
    d.Operation("ToggleMusicMute", &SoundsDemo::ToggleMusicMute);
    d.Operation("ToggleSoundMute", &SoundsDemo::ToggleSoundMute);
    d.Operation("TogglePause", &SoundsDemo::TogglePause);
}

namespace {
constexpr const char* kSnips = "sfx_scissors_snip_";
constexpr const char* kSparkles = "sfx_grower_";
constexpr const char* kBell = "sfx_bell_on_door";
constexpr const char* kMenuMusic = "music_main_menu";
constexpr const char* kBarberMusic = "music_barber";
constexpr int kPercent = 100;
}  // namespace

// The registry outlives the scene: coming back to it registers nothing twice.
void SoundsDemo::Awake() {
    // The bell stands for the whole set: if it is known, all the registrations below are skipped.
    // Anything added to this block therefore relies on the bell being registered along with it.
    if (!Sounds::SoundExists(kBell)) {
        // The groups further down are given only a prefix, such as sfx_grower_, which the numbered
        // ids 01 to 03 share.
        for (const char* id : {"sfx_scissors_snip_01", "sfx_scissors_snip_02", "sfx_scissors_snip_03", kBell,
                               "sfx_grower_01", "sfx_grower_02", "sfx_grower_03"}) {
            Sounds::Register(id);
        }
        Sounds::RegisterMusic(kMenuMusic, kMusicLeveling, true);
        Sounds::RegisterMusic(kBarberMusic, kMusicLeveling, true);
        // A new snip cuts the one still sounding; a sparkle waits for the last to finish.
        Sounds::AutoRegisterGroup("snips", kSnips, GroupSelfCutMode::cutIfPlaying);
        Sounds::AutoRegisterGroup("sparkles", kSparkles, GroupSelfCutMode::ignoreIfPlaying);
    }
    // The cross-fade times lie outside the check, so they are set again on every visit to the
    // scene.
    Sounds::SetMusicCrossFadeIn(kCrossFadeInSeconds);
    Sounds::SetMusicCrossFadeOut(kCrossFadeOutSeconds);
}

void SoundsDemo::Update() {
    std::string music = Translator::Str("Status_None", "none");
    for (const Sounds::Instance& instance : Sounds::playing()) {
        // Passes over effects and music on its way to silence, so during a cross-fade the label
        // names the incoming track rather than the outgoing one. If several tracks remain, the
        // last in the list is shown.
        if (!instance->isMusic || (instance->fading && instance->fadeEndVolume == 0.0f)) continue;
        // Rounded to the nearest whole percent: a playing volume of 0.756 shows as 76%.
        music = instance->id + " " + std::to_string(std::lround(instance->playingVolume * kPercent)) + "%";
    }
    if (Sounds::musicMute()) music += " (" + Translator::Str("Status_Muted", "muted") + ")";
    // Both replacements are set before the status texts are looked up, so that {music} and {count}
    // stand for this frame's values. The count is the size of the whole playing list, music
    // included.
    Translator::SetAutoReplacement("music", music);
    Translator::SetAutoReplacement("count", std::to_string(Sounds::playing().size()));
    if (ui::UILabel* label = musicStatus.Get()) label->text = Translator::Str("Status_Music", "Music: {music}");
    if (ui::UILabel* label = playingStatus.Get()) label->text = Translator::Str("Status_Playing", "Sounds: {count}");
}

void SoundsDemo::PlaySnip() { Sounds::Play("snips"); }
void SoundsDemo::PlayBell() { Sounds::Play(kBell); }
void SoundsDemo::PlaySparkle() { Sounds::Play("sparkles"); }
void SoundsDemo::PlayMenuMusic() { Sounds::Play(kMenuMusic); }
void SoundsDemo::PlayBarberMusic() { Sounds::Play(kBarberMusic); }

void SoundsDemo::FadeOutMusic() {
    // Both tracks are named because either may be playing, and in a cross-fade both are.
    for (const char* track : {kMenuMusic, kBarberMusic}) Sounds::FadeOut(track, kMusicFadeOutSeconds);
}

void SoundsDemo::ToggleMusicMute() { Sounds::SetMusicMute(!Sounds::musicMute()); }
void SoundsDemo::ToggleSoundMute() { Sounds::SetAudioMute(!Sounds::audioMute()); }
void SoundsDemo::TogglePause() { Sounds::SetPaused(!Sounds::paused()); }

}  // namespace lib
