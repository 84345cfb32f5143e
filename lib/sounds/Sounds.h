// The library's sound service: a registry of named sounds loaded from the resources folder
// under "Audio/", named groups with a policy for overlapping plays, and any number of
// playing instances, each a copy of its registered record with a scene object and an audio
// source of its own under the container object "AudioRuntime", which sits at the scene's
// audio listener and survives scene changes. Music plays one track at a time, with optional
// cross-fades; every instance can fade (after a delay, then stop or call back). Master
// volumes and mutes for effects and music live in the preference store ("audioMute",
// "musicMute" as 0/1, "audioVolume", "musicVolume" as floats).
//
// It leans on the event bus for its per-frame tick ("events_update"), the scene
// transition's notices and the application's focus, on the developer log for every
// complaint, and on the engine's audio sources and mixer for the sound itself. It does not
// place sounds in space (every instance plays at the listener) and never calls the
// onComplete action a play request stores.
//
// Names of sounds and groups share one name space. Time is game time in seconds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "lib/events/Events.h"
#include "lib/sounds/SoundInfo.h"

namespace engine {
class GameObject;
}

namespace lib {

class Sounds {
public:
    using SoundInfo = lib::SoundInfo;
    using SoundGroup = lib::SoundGroup;
    using GroupSelfCutMode = lib::GroupSelfCutMode;
    using Instance = std::shared_ptr<SoundInfo>;  // a playing instance, or none (nullptr)

    static constexpr std::string_view EVENT_VOLUME_CHANGED = "volume_changed";
    static constexpr std::string_view EVENT_MUTE_CHANGED = "mute_changed";
    static constexpr std::string_view RUNTIME_NAME = "AudioRuntime";
    static constexpr std::string_view kAssetFolder = "Audio/";
    // Sent by the scene transition before and after it loads another scene.
    static constexpr std::string_view EVENT_PRE_SCENE_CHANGE = "transition_pre_scene_change";
    static constexpr std::string_view EVENT_POST_SCENE_CHANGE = "transition_post_scene_change";

    static inline bool initialised = false;

    static void Init();

    // --- registry ---
    static void Register(std::string_view id);
    static void Register(std::string_view id, float volumeAdjust);
    // `path` below "Audio/"; the sound's id is its last part. volumeAdjust 0..1.
    static void Register(std::string_view path, float volumeAdjust, bool isMusic, bool isLooping,
                         bool stopOnSceneChange);
    static void RegisterMusic(std::string_view path, float volumeAdjust, bool isLooping);
    static void RegisterGroup(std::string_view id, std::vector<std::string> members,
                              GroupSelfCutMode selfCutMode = GroupSelfCutMode::alwaysPlay);
    static void AutoRegisterGroup(std::string_view idAndStartingWith,
                                  GroupSelfCutMode selfCutMode = GroupSelfCutMode::alwaysPlay);
    static void AutoRegisterGroup(std::string_view id, std::string_view startingWith,
                                  GroupSelfCutMode selfCutMode = GroupSelfCutMode::alwaysPlay);
    static void RegisterGroupFromGroups(std::string_view id, const std::vector<std::string>& groupIDs,
                                        GroupSelfCutMode selfCutMode = GroupSelfCutMode::alwaysPlay);
    static bool SoundExists(std::string_view id);
    static bool GroupExists(std::string_view id);
    // The registered record, or nullptr.
    static std::shared_ptr<SoundInfo> Registered(std::string_view id);
    static std::shared_ptr<SoundGroup> Group(std::string_view id);
    // Lists the audio resources no registered sound names.
    static void ReportErrors();
    // Lists the registered sounds by play count.
    static void ReportUsage();

    // --- notes ---
    static float NoteHz(std::string_view note);
    static void PitchShift(const Instance& info, std::string_view fromNote, std::string_view toNote);

    // --- playback ---
    static Instance Play(std::string_view id);
    static Instance Play(std::string_view id, float volume);
    static Instance Play(std::string_view id, float volume, bool forceLoop);
    static Instance Play(std::string_view id, float volume, bool forceLoop, const Action& onComplete,
                         bool ignoreGroupRestrictions);
    static void Stop(std::string_view id);
    static void StopAllMusic();
    static void StopAllMusic(bool ignoreCrossFade);
    static bool IsPlaying(std::string_view id);
    static bool IsMusicPlaying();
    static void Unload(std::string_view id);
    static void Volume(std::string_view id, float volume);
    static void FadeIn(std::string_view id, float seconds);
    static void FadeOut(std::string_view id, float seconds);
    static void Fade(std::string_view id, float finalVolume, float seconds);
    static void Fade(std::string_view id, float finalVolume, float seconds, float delay, bool stopWhenDone,
                     const Action& onComplete = {});
    static void Fade(const Instance& info, float finalVolume, float seconds, float delay, bool stopWhenDone,
                     const Action& onComplete);
    static void CancelFade(std::string_view id, bool ignoreOnComplete = false);
    static void PauseAll();
    static void ResumeAll();
    static float GetVolumeForPlayingSound(const SoundInfo& info);
    // The playing instances, in start order.
    static const std::vector<Instance>& playing();

    // --- settings (reading or writing starts the service) ---
    static bool audioMute();
    static void SetAudioMute(bool mute);
    static bool musicMute();
    static void SetMusicMute(bool mute);
    static float audioVolume();
    static void SetAudioVolume(float volume);  // 0..1
    static float musicVolume();
    static void SetMusicVolume(float volume);  // 0..1
    static bool paused();
    static void SetPaused(bool paused);
    static float musicCrossFadeIn();
    static void SetMusicCrossFadeIn(float seconds);  // 0: no cross-fade
    static float musicCrossFadeOut();
    static void SetMusicCrossFadeOut(float seconds);  // 0: no cross-fade

    // --- hooks the service listens with ---
    static void SoundsOnSceneChanged();
    static void SoundsOnSceneDestroy();
    static void SoundsOnUpdate();
    static void SoundsOnVolumeChanged();
    static void SoundsOnDefocus();
    static void SoundsOnFocus();

    static engine::GameObject* listener();
    static engine::GameObject* audioContainer();

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void EnsureInit();
    static void LoadSettings();
    // The volume within 0..1; NaN gives the fallback. Either repair is one log line.
    static float SaneVolume(float volume, float fallback, std::string_view what);
    // A fade length of 0 or less (or NaN), or a delay below 0 (or NaN), counts as 0, with one
    // log line.
    static float SaneFadeSeconds(float seconds, bool zeroAllowed, std::string_view what, std::string_view id);
    static void ListenToBus();
    // Whether the name is a sound or a group; if not, one line naming the operation.
    static bool IsKnown(std::string_view id, std::string_view operation);
    static void ProcessFade(SoundInfo& info, float now);
    static void EndFade(SoundInfo& info);
    static void ApplyVolume(const SoundInfo& info);
    static void StartSource(SoundInfo& instance);
    // Applies the group policies; false when an ignoreIfPlaying group drops the request.
    static bool PassesGroupPolicies(const SoundInfo& sound);
    // Whether an instance of the sound still sounds and is not on its way out: one stopped
    // (it stays in `playing` until the next tick) or fading out to stop does not count, so a
    // track stopped or cross-faded away can be asked for again at once.
    static bool IsHeard(std::string_view id);
    static void RemoveFinished();
    static void SetMute(bool& field, std::string_view key, bool mute);
    static void SetMasterVolume(float& field, std::string_view key, float volume);
    // For every instance of a sound, or of every member of a group, recursively.
    template <class Visit>
    static void ForEachInstance(std::string_view id, const Visit& visit);

    static inline engine::Ref<engine::GameObject> listener_;
    static inline engine::Ref<engine::GameObject> audioContainer_;
    static inline std::map<std::string, std::shared_ptr<SoundInfo>, std::less<>> sounds;
    static inline std::vector<std::string> registrationOrder;
    static inline std::vector<Instance> playing_;
    static inline std::map<std::string, std::shared_ptr<SoundGroup>, std::less<>> groups;
    static inline float pausedAtTime = 0.0f;
    static inline bool appFocussed = true;
    static inline bool _audioMute = false;
    static inline bool _musicMute = false;
    static inline float _audioVolume = 1.0f;
    static inline float _musicVolume = 1.0f;
    static inline bool _paused = false;
    static inline float _musicCrossFadeIn = 0.0f;
    static inline float _musicCrossFadeOut = 0.0f;
};

}  // namespace lib
