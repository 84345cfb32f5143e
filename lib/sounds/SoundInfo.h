// The records of the sound service (Sounds): how a registered sound is described, how a
// group of sounds behaves when its members overlap, and the state of one playing instance
// with its fade. A registered record and every instance of it share this one type; an
// instance is a copy of the record with its own scene object and audio source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "lib/events/Events.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace lib {

// What a play request does while another member of one of the sound's groups plays.
enum class GroupSelfCutMode {
    alwaysPlay = 0,       // members play freely
    ignoreIfPlaying = 1,  // the request is dropped while any member plays
    cutIfPlaying = 2,     // every member is stopped first
};

struct SoundGroup {
    std::string id;                 // empty until registered
    std::vector<std::string> IDs;   // member sound ids, in the order given
    GroupSelfCutMode selfCutMode = GroupSelfCutMode::alwaysPlay;
};

struct SoundInfo {
    std::string id;          // the resource file name without folders
    std::string assetPath;   // "Audio/" + the path given at registration
    bool isMusic = false;    // music: one track at a time, music volume and mute
    bool loop = false;
    bool stopOnSceneChange = true;
    float levelingVolume = 1.0f;  // per-sound adjustment given at registration, 0..1
    std::shared_ptr<engine::AudioClip> clip;  // absent when the resource was not found
    int usageCount = 0;                       // plays so far (on the registered record)
    std::vector<std::shared_ptr<SoundGroup>> inGroups;  // in registration order
    Action onComplete;  // stored by a play request; nothing calls it

    // Instances only.
    engine::Ref<engine::GameObject> sceneObject;
    engine::Ref<engine::AudioSource> audioSource;
    float playingVolume = 1.0f;  // 0..1, before mute, master and leveling factors

    // The fade, when one is scheduled or running. Times are game seconds.
    bool fading = false;
    bool fadeBegun = false;  // its start moment has passed (or it had no delay)
    float fadeStartTime = 0.0f;
    float fadeEndTime = 0.0f;
    float fadeStartVolume = 0.0f;
    float fadeEndVolume = 0.0f;
    bool fadeThenStop = false;
    Action fadeOnComplete;  // called when the fade ends or is cancelled

    // A new record with every field copied; groups and actions are shared, not copied.
    std::shared_ptr<SoundInfo> Clone() const;
    // Back to no fade: flags off, times and volumes 0, no completion action.
    void ClearFade();
};

}  // namespace lib
