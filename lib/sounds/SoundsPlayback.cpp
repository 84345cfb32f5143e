// The playing side of the sound service: instances, groups' overlap policies, music with
// cross-fades, fades, pause and the per-frame tick. Registry and settings: Sounds.cpp.
//
// An instance lives in `playing` from its start until the first tick (not paused, focussed)
// that finds its source no longer playing; that tick destroys its object. A fade is a
// straight line in playingVolume from the volume at its start moment to its end volume,
// between fadeStartTime and fadeEndTime in game time; pausing shifts both by the pause.
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/platform/maths/Lists.h"
#include "lib/sounds/Sounds.h"

namespace lib {

namespace {
float Now() { return engine::Time::time(); }
}  // namespace

// One level only: a group's members are sounds, and a group's name put among them later by
// hand is not walked into, so no group can reach itself. The members are copied and the
// instances walked by index over a copy of each pointer, as a visit may start or stop others.
template <class Visit>
void Sounds::ForEachInstance(std::string_view id, const Visit& visit) {
    // The id turns into a list of sound names: a group's members, or just the id itself. An
    // unknown id simply matches no instance and logs nothing here, so Stop, Volume, Fade and
    // CancelFade ask IsKnown first.
    const auto group = Group(id);
    const std::vector<std::string> ids = group ? group->IDs : std::vector<std::string>{std::string(id)};
    for (const std::string& member : ids) {
        // size() is read anew on each pass, so an instance that a visit appends is visited as well
        // when its id matches.
        for (std::size_t i = 0; i < playing_.size(); ++i) {
            const Instance instance = playing_[i];
            if (instance->id == member) visit(instance);
        }
    }
}

const std::vector<Sounds::Instance>& Sounds::playing() {
    EnsureInit();
    return playing_;
}

Sounds::Instance Sounds::Play(std::string_view id) { return Play(id, 1.0f); }

Sounds::Instance Sounds::Play(std::string_view id, float volume) { return Play(id, volume, false); }

Sounds::Instance Sounds::Play(std::string_view id, float volume, bool forceLoop) {
    return Play(id, volume, forceLoop, {}, false);
}

// Settles the name, then goes through the refusals, then starts the source. Null comes back while
// paused, for an unregistered sound, when a group refuses, or when the same music is already
// heard, so callers have to test the result as FadeIn does.
Sounds::Instance Sounds::Play(std::string_view id, float volume, bool forceLoop, const Action& onComplete,
                              bool ignoreGroupRestrictions) {
    EnsureInit();
    if (_paused) return nullptr;
    std::string name(id);
    // A group's name is swapped for one randomly chosen member before the lookup, so the record,
    // the instance's id and the log line below all concern the member.
    if (const auto group = Group(name)) name = Lists::RandomElement(group->IDs);
    const auto record = Registered(name);
    if (!record) {
        DevLog::Log("Sounds: Trying to play unregistered sound '" + name + "'");
        return nullptr;
    }
    // Counted before the group and music checks, so a request refused further down still adds one.
    ++record->usageCount;
    Instance instance = record->Clone();
    // With ignoreGroupRestrictions the policies are not run at all, so members already playing are
    // not cut either.
    if (!ignoreGroupRestrictions && !PassesGroupPolicies(*record)) return nullptr;
    volume = SaneVolume(volume, 1.0f, name);
    float startVolume = volume;
    if (record->isMusic) {
        // Music that is heard and not on its way out carries on undisturbed. This has to come
        // before StopAllMusic, which would otherwise stop or fade the very track being asked for.
        if (IsHeard(name)) return nullptr;
        StopAllMusic();
        // StopAllMusic leaves its instances in the list until a tick removes them, so
        // IsMusicPlaying still sees the outgoing track here, even one cut at once. With nothing to
        // cross from, the new music starts at its full volume.
        if (_musicCrossFadeIn > 0.0f && IsMusicPlaying()) startVolume = 0.0f;
    }
    instance->playingVolume = startVolume;
    if (forceLoop) instance->loop = true;
    instance->onComplete = onComplete;
    playing_.push_back(instance);
    StartSource(*instance);
    // Must follow the assignment of playingVolume, which Fade takes as its starting point. After a
    // start at 0 this is the cross-fade; after a start at full volume the line is flat, from
    // volume to volume.
    if (record->isMusic && _musicCrossFadeIn > 0.0f) Fade(instance, volume, _musicCrossFadeIn, 0.0f, false, {});
    return instance;
}

// Cuts happen group by group as they are met; a group that ignores the request only says
// so after all of them.
bool Sounds::PassesGroupPolicies(const SoundInfo& sound) {
    bool memberPlaying = false;
    for (const auto& group : sound.inGroups) {
        switch (group->selfCutMode) {
            case GroupSelfCutMode::cutIfPlaying:
                Stop(group->id);
                break;
            case GroupSelfCutMode::ignoreIfPlaying:
                // IsPlaying goes by the list, so a member whose source has stopped since the last
                // tick still counts as playing.
                memberPlaying = memberPlaying || IsPlaying(group->id);
                break;
            case GroupSelfCutMode::alwaysPlay:
                break;
        }
    }
    return !memberPlaying;
}

// Builds the object that carries the source and leaves Play() for last, so the clip, loop flag and
// volume are in place before anything sounds. A cross-fade that begins at 0 is thus silent from
// its first moment.
void Sounds::StartSource(SoundInfo& instance) {
    // The container is looked up again after this call, and if there still is none the object
    // simply stays without a parent.
    if (!audioContainer_.Get()) SoundsOnSceneChanged();
    engine::GameObject* object = engine::GameObject::Create(instance.id);
    if (engine::GameObject* container = audioContainer_.Get()) object->transform()->SetParent(container->transform(), false);
    object->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = instance.clip;
    source->volume = GetVolumeForPlayingSound(instance);
    source->loop = instance.loop;
    instance.sceneObject = object;
    instance.audioSource = source;
    source->Play();
}

// Only silences the sources. The instances stay in the list, and IsPlaying stays true for them,
// until RemoveFinished drops them.
void Sounds::Stop(std::string_view id) {
    EnsureInit();
    if (!IsKnown(id, "stop")) return;
    ForEachInstance(id, [](const Instance& instance) {
        if (engine::AudioSource* source = instance->audioSource.Get()) source->Stop();
    });
}

void Sounds::StopAllMusic() { StopAllMusic(false); }

void Sounds::StopAllMusic(bool ignoreCrossFade) {
    EnsureInit();
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        const Instance instance = playing_[i];
        if (!instance->isMusic) continue;
        if (_musicCrossFadeOut <= 0.0f || ignoreCrossFade) {
            if (engine::AudioSource* source = instance->audioSource.Get()) source->Stop();
        } else {
            // Fading by id reaches every instance of that sound, so with two instances of one
            // track each is given the same fade twice, with the same values. The fade's end then
            // stops the source.
            Fade(instance->id, 0.0f, _musicCrossFadeOut, 0.0f, true);
        }
    }
}

bool Sounds::IsPlaying(std::string_view id) {
    EnsureInit();
    if (const auto group = Group(id)) {
        for (const std::string& member : group->IDs) {
            // SoundExists keeps the recursion to sounds: a group's name among the members is
            // skipped, as in ForEachInstance.
            if (SoundExists(member) && IsPlaying(member)) return true;
        }
        return false;
    }
    if (!SoundExists(id)) {
        DevLog::Log("Sounds: Trying to check IsPlaying for unknown ID '" + std::string(id) + "'");
        return false;
    }
    for (const Instance& instance : playing_) {
        if (instance->id == id) return true;
    }
    return false;
}

// Stricter than IsPlaying: the source itself must be running, and an instance fading towards its
// stop does not count. Music that is fading out can therefore be started afresh.
bool Sounds::IsHeard(std::string_view id) {
    for (const Instance& instance : playing_) {
        if (instance->id != id) continue;
        const engine::AudioSource* source = instance->audioSource.Get();
        const bool stopping = instance->fading && instance->fadeThenStop;
        if (source != nullptr && source->isPlaying() && !stopping) return true;
    }
    return false;
}

bool Sounds::IsMusicPlaying() {
    EnsureInit();
    for (const Instance& instance : playing_) {
        if (instance->isMusic) return true;
    }
    return false;
}

void Sounds::Unload(std::string_view id) {
    EnsureInit();
    // The sources are stopped before their clip's audio data is released.
    Stop(id);
    if (const auto group = Group(id)) {
        for (const std::string& member : group->IDs) {
            if (SoundExists(member)) Unload(member);
        }
    } else if (const auto record = Registered(id); record && record->clip) {
        record->clip->UnloadAudioData();
    }
}

// Sets the volume outright but leaves a fade in place. A running fade overwrites the value on its
// next tick, while one still in its delay takes it as its starting volume.
void Sounds::Volume(std::string_view id, float volume) {
    EnsureInit();
    if (!IsKnown(id, "set the volume of")) return;
    volume = SaneVolume(volume, 1.0f, id);
    ForEachInstance(id, [volume](const Instance& instance) {
        instance->playingVolume = volume;
        ApplyVolume(*instance);
    });
}

void Sounds::FadeIn(std::string_view id, float seconds) {
    // Fades just the new instance, not others with the same id. For music this also replaces the
    // fade that Play may have begun, whose target would be the 0 passed here.
    if (const Instance instance = Play(id, 0.0f)) Fade(instance, 1.0f, seconds, 0.0f, false, {});
}

void Sounds::FadeOut(std::string_view id, float seconds) { Fade(id, 0.0f, seconds, 0.0f, true); }

void Sounds::Fade(std::string_view id, float finalVolume, float seconds) {
    // A target of exactly 0 also stops the source at the end; any other target leaves it playing.
    Fade(id, finalVolume, seconds, 0.0f, finalVolume == 0.0f);
}

void Sounds::Fade(std::string_view id, float finalVolume, float seconds, float delay, bool stopWhenDone,
                  const Action& onComplete) {
    EnsureInit();
    if (!IsKnown(id, "fade")) return;
    ForEachInstance(id, [&](const Instance& instance) {
        Fade(instance, finalVolume, seconds, delay, stopWhenDone, onComplete);
    });
}

// Only records the fade; ProcessFade moves the volume on later ticks. An instance holds one fade,
// so a new one replaces the old, whose action is dropped without being run. Called at time 10 with
// a delay of 2 and a length of 3, it runs from 12 to 15.
void Sounds::Fade(const Instance& info, float finalVolume, float seconds, float delay, bool stopWhenDone,
                  const Action& onComplete) {
    EnsureInit();
    if (!info) return;
    seconds = SaneFadeSeconds(seconds, false, "Fade of", info->id);
    delay = SaneFadeSeconds(delay, true, "Fade delay of", info->id);
    const float now = Now();
    info->fading = true;
    info->fadeBegun = delay == 0.0f;
    info->fadeOnComplete = onComplete;
    info->fadeEndVolume = SaneVolume(finalVolume, info->playingVolume, info->id);
    info->fadeStartTime = now + delay;
    info->fadeEndTime = now + delay + seconds;
    info->fadeStartVolume = info->playingVolume;
    info->fadeThenStop = stopWhenDone;
}

bool Sounds::IsKnown(std::string_view id, std::string_view operation) {
    if (SoundExists(id) || GroupExists(id)) return true;
    DevLog::Log("Sounds: Trying to " + std::string(operation) + " unknown ID '" + std::string(id) + "'");
    return false;
}

// NaN and negative values become 0 with a log line. A length of 0 is logged too, though it keeps
// its value, whereas a delay of 0 is normal and passes quietly.
float Sounds::SaneFadeSeconds(float seconds, bool zeroAllowed, std::string_view what, std::string_view id) {
    if (!std::isnan(seconds) && (seconds > 0.0f || (zeroAllowed && seconds == 0.0f))) return seconds;
    DevLog::Log("Sounds: " + std::string(what) + " " + LogText(seconds) + " seconds for '" + std::string(id) +
                  "' counts as 0");
    return 0.0f;
}

void Sounds::ProcessFade(SoundInfo& info, float now) {
    if (!info.fading || now < info.fadeStartTime) return;
    // After a delay the start volume is read again, so a change made while waiting does not cause
    // a jump back.
    if (!info.fadeBegun) {
        info.fadeStartVolume = info.playingVolume;
        info.fadeBegun = true;
    }
    const float length = info.fadeEndTime - info.fadeStartTime;
    // Going from 0.2 to 1.0 over 4 seconds, 1 second in gives 0.2 + 0.8 * 1 / 4 = 0.4. A length of
    // 0 skips the division and ends the fade at once.
    if (now <= info.fadeEndTime && length > 0.0f) {
        info.playingVolume = info.fadeStartVolume +
                             (info.fadeEndVolume - info.fadeStartVolume) * (now - info.fadeStartTime) / length;
        ApplyVolume(info);
        return;
    }
    EndFade(info);
}

// The fade is cleared before its action runs, so an action that starts another fade on the
// same instance keeps it.
void Sounds::EndFade(SoundInfo& info) {
    info.playingVolume = info.fadeEndVolume;
    ApplyVolume(info);
    if (info.fadeThenStop) {
        if (engine::AudioSource* source = info.audioSource.Get()) source->Stop();
    }
    const Action onComplete = info.fadeOnComplete;
    info.ClearFade();
    onComplete();
}

// The volume stays where the fade had brought it, and a fade that would have stopped the source no
// longer does. As in EndFade, the action is copied out before ClearFade and run after it.
void Sounds::CancelFade(std::string_view id, bool ignoreOnComplete) {
    EnsureInit();
    if (!IsKnown(id, "cancel the fade of")) return;
    ForEachInstance(id, [ignoreOnComplete](const Instance& instance) {
        if (!instance->fading) return;
        const Action onComplete = instance->fadeOnComplete;
        instance->ClearFade();
        if (!ignoreOnComplete) onComplete();
    });
}

void Sounds::PauseAll() {
    EnsureInit();
    // A second pause must not move pausedAtTime, or the shift in ResumeAll would come out too
    // short.
    if (_paused) return;
    pausedAtTime = Now();
    _paused = true;
    for (const Instance& instance : playing_) {
        if (engine::AudioSource* source = instance->audioSource.Get()) source->Pause();
    }
}

void Sounds::ResumeAll() {
    EnsureInit();
    if (!_paused) return;
    const float pause = Now() - pausedAtTime;
    pausedAtTime = 0.0f;
    _paused = false;
    for (const Instance& instance : playing_) {
        if (instance->fading) {
            // Moving both ends keeps the length and the progress: 1 second into a 4 second fade
            // before the pause is still 1 second in after it.
            instance->fadeStartTime += pause;
            instance->fadeEndTime += pause;
        }
        if (engine::AudioSource* source = instance->audioSource.Get()) source->UnPause();
    }
}

// The three factors multiply: 0.5 * 0.8 * 0.5 gives 0.2. Muting yields 0 without touching
// playingVolume, so the former level returns with the next ApplyVolume after unmuting.
float Sounds::GetVolumeForPlayingSound(const SoundInfo& info) {
    EnsureInit();
    if (info.isMusic) return _musicMute ? 0.0f : info.playingVolume * info.levelingVolume * _musicVolume;
    return _audioMute ? 0.0f : info.playingVolume * info.levelingVolume * _audioVolume;
}

void Sounds::ApplyVolume(const SoundInfo& info) {
    if (engine::AudioSource* source = info.audioSource.Get()) source->volume = GetVolumeForPlayingSound(info);
}

void Sounds::SoundsOnVolumeChanged() {
    for (const Instance& instance : playing_) ApplyVolume(*instance);
}

void Sounds::SoundsOnUpdate() {
    if (_paused) return;
    const float now = Now();
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        // The copied pointer keeps the instance alive, and the index stays usable, while a fade's
        // action starts further sounds and the list grows.
        const Instance instance = playing_[i];
        ProcessFade(*instance, now);
    }
    // Runs after the fades, so a source stopped by a fade's end can be cleared in the same tick.
    if (appFocussed) RemoveFinished();
}

void Sounds::RemoveFinished() {
    for (std::size_t i = 0; i < playing_.size();) {
        const Instance& instance = playing_[i];
        const engine::AudioSource* source = instance->audioSource.Get();
        if (source != nullptr && source->isPlaying()) {
            ++i;
            continue;
        }
        if (engine::GameObject* object = instance->sceneObject.Get()) engine::Object::Destroy(object);
        // i stays put after an erase, because the next instance has moved into this place.
        playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace lib
