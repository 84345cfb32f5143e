// The registry side of the sound service: start-up, the stored settings, the scene hooks,
// registration of sounds and groups, and the reports. Playback is in SoundsPlayback.cpp.
#include "lib/sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <variant>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/platform/maths/Lists.h"
#include "lib/platform/objects/RuntimeObject.h"
#include "lib/sounds/NoteTable.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetSounds("Sounds", &Sounds::Reset);

constexpr const char* kAudioMuteKey = "audioMute";
constexpr const char* kMusicMuteKey = "musicMute";
constexpr const char* kAudioVolumeKey = "audioVolume";
constexpr const char* kMusicVolumeKey = "musicVolume";
constexpr int kUsageCountWidth = 4;  // characters the play count is right-aligned in

// A stored setting of the wrong kind (a float under a mute, say) is replaced by the default,
// as a missing one is, with one line.
template <class T>
T StoredSetting(const std::string& key, T defaultValue) {
    const engine::PrefStore::Value* stored = engine::Engine::Current().prefs().Find(key);
    // The kind must match exactly, with no conversion between int and float; std::get would throw
    // on another alternative.
    if (stored != nullptr && std::holds_alternative<T>(*stored)) return std::get<T>(*stored);
    if (stored != nullptr) {
        DevLog::Log("Sounds: Stored setting '" + key + "' has the wrong type; using " + LogText(defaultValue));
    }
    // Written back so that the next lookup of this key finds a value of the right kind.
    engine::Engine::Current().prefs().Set(key, defaultValue);
    return defaultValue;
}

// An id for the name space shared by sounds and groups: the registered path's last part.
std::string LastPart(std::string_view path) {
    // "Audio/ui/click" gives "click" and a name without a slash is returned whole. A path ending
    // in a slash gives an empty string, which Register refuses.
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

engine::GameObject* FindSceneListener() {
    for (engine::GameObject* object : engine::SceneManager::AllObjects(false)) {
        // The first active object with a listener wins; listeners on inactive objects are passed
        // over.
        if (object->activeInHierarchy() && object->GetComponent<engine::AudioListener>() != nullptr) return object;
    }
    return nullptr;
}
}  // namespace

// Called at the top of the registry methods and the settings accessors, so whichever is used first
// starts the service.
void Sounds::EnsureInit() { StartOnce(initialised, &Init); }

void Sounds::Init() {
    // Set before the other steps because SoundsOnSceneChanged, called at the end, itself calls
    // EnsureInit and must find the service already started.
    initialised = true;
    LoadSettings();
    sounds.clear();
    registrationOrder.clear();
    playing_.clear();
    groups.clear();
    ListenToBus();
    // Run once by hand to attach to the scene already loaded; later runs come from the bus.
    SoundsOnSceneChanged();
}

void Sounds::LoadSettings() {
    // Mutes are stored as ints, and any value other than 0 reads as muted.
    _audioMute = StoredSetting(kAudioMuteKey, 0) != 0;
    _musicMute = StoredSetting(kMusicMuteKey, 0) != 0;
    // StoredSetting repairs a missing value or a wrong kind, SaneVolume a bad number. The second
    // repair is not written back: a stored 1.7 plays as 1 and stays 1.7 in the store until the
    // volume is next set.
    _audioVolume = SaneVolume(StoredSetting(kAudioVolumeKey, 1.0f), 1.0f, kAudioVolumeKey);
    _musicVolume = SaneVolume(StoredSetting(kMusicVolumeKey, 1.0f), 1.0f, kMusicVolumeKey);
}

void Sounds::ListenToBus() {
    Events::Listen(EVENT_PRE_SCENE_CHANGE, Action::Of(&Sounds::SoundsOnSceneDestroy, "SoundsOnSceneDestroy"), false);
    // One action serves both notices. If a transition sends the two of them, the second run finds
    // the same listener and attaches the container again with the same result.
    const Action sceneChanged = Action::Of(&Sounds::SoundsOnSceneChanged, "SoundsOnSceneChanged");
    Events::Listen(EVENT_POST_SCENE_CHANGE, sceneChanged, false);
    // A scene loaded without the transition still gets its listener found again.
    Events::Listen(Events::EVENT_SCENE_CHANGED, sceneChanged, false);
    Events::Listen(Events::EVENT_UPDATE, Action::Of(&Sounds::SoundsOnUpdate, "SoundsOnUpdate"), false);
    Events::Listen(Events::EVENT_APP_DEFOCUS, Action::Of(&Sounds::SoundsOnDefocus, "SoundsOnDefocus"), false);
    Events::Listen(Events::EVENT_APP_FOCUS, Action::Of(&Sounds::SoundsOnFocus, "SoundsOnFocus"), false);
    // SetMute and SetMasterVolume just store the value and send an event; these two listeners are
    // how the service itself learns of the change.
    const Action volumeChanged = Action::Of(&Sounds::SoundsOnVolumeChanged, "SoundsOnVolumeChanged");
    Events::Listen(EVENT_MUTE_CHANGED, volumeChanged, false);
    Events::Listen(EVENT_VOLUME_CHANGED, volumeChanged, false);
}

void Sounds::SoundsOnSceneChanged() {
    EnsureInit();
    engine::GameObject* found = FindSceneListener();
    if (found == nullptr) {
        DevLog::Log("Sounds: Could not find audio listener in scene " + engine::SceneManager::activeSceneName());
        // Without a listener the earlier references stay as they were, and a container detached by
        // SoundsOnSceneDestroy remains a root until a later scene offers a listener.
        return;
    }
    listener_ = found;
    // Kept across loads only while it is a root, that is between the two transition notices.
    engine::GameObject& container = FindOrCreatePersistentObject(RUNTIME_NAME);
    audioContainer_ = &container;
    container.transform()->SetParent(found->transform(), false);
    // With no offset the container sits exactly on the listener, and as its child it follows when
    // the listener moves.
    container.transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Sounds::SoundsOnSceneDestroy() {
    EnsureInit();
    for (const Instance& instance : playing_) {
        // RegisterMusic sets this flag to false, which is what lets music carry on into the next
        // scene.
        if (!instance->stopOnSceneChange) continue;
        // The source is stopped but the instance stays in the list, so the loop does not alter the
        // vector it walks.
        if (engine::AudioSource* source = instance->audioSource.Get()) source->Stop();
    }
    if (engine::GameObject* container = audioContainer_.Get()) {
        // The container is a child of the listener and would be destroyed along with it. It has to
        // be detached first, since it outlasts a load only as a root.
        container->transform()->SetParent(nullptr, true);
        container->DontDestroyOnLoad();
    }
}

void Sounds::SoundsOnDefocus() { appFocussed = false; }
void Sounds::SoundsOnFocus() { appFocussed = true; }

engine::GameObject* Sounds::listener() {
    EnsureInit();
    return listener_.Get();
}

engine::GameObject* Sounds::audioContainer() {
    EnsureInit();
    return audioContainer_.Get();
}

// --- registry ---

void Sounds::Register(std::string_view id) { Register(id, 1.0f); }

// The short forms describe a plain effect: not music, no loop, stopped when the scene changes.
void Sounds::Register(std::string_view id, float volumeAdjust) { Register(id, volumeAdjust, false, false, true); }

void Sounds::RegisterMusic(std::string_view path, float volumeAdjust, bool isLooping) {
    Register(path, volumeAdjust, true, isLooping, false);
}

void Sounds::Register(std::string_view path, float volumeAdjust, bool isMusic, bool isLooping,
                      bool stopOnSceneChange) {
    EnsureInit();
    const std::string assetPath = std::string(kAssetFolder) + std::string(path);
    // Folders are not part of the id, so "ui/click" and "menu/click" both become "click" and the
    // second one is refused.
    const std::string id = LastPart(assetPath);
    if (id.empty()) {
        DevLog::Log("Sounds: Cannot register sound with null/empty ID");
        return;
    }
    // The first registration wins. A repeated call changes neither the volume nor the flags of the
    // existing record.
    if (SoundExists(id)) {
        DevLog::Log("Sounds: Trying to register sound '" + id + "' but it already exists");
        return;
    }
    // Methods such as Stop take the id of a sound or of a group alike, so one name must not mean
    // both.
    if (GroupExists(id)) {
        DevLog::Log("Sounds: Trying to register sound '" + id + "' but a group already exists with this name");
        return;
    }
    auto record = std::make_shared<SoundInfo>();
    record->id = id;
    record->assetPath = assetPath;
    record->isMusic = isMusic;
    record->loop = isLooping;
    record->stopOnSceneChange = stopOnSceneChange;
    record->levelingVolume = SaneVolume(volumeAdjust, 1.0f, id);
    record->clip = engine::Resources::Load<engine::AudioClip>(assetPath, true);
    if (record->clip) {
        // Decoded again when it first plays.
        record->clip->UnloadAudioData();
    } else {
        engine::Console::Log("Sounds: Trying to register sound '" + id + "' but resource not found at 'Resources/audio/" +
                             assetPath + "'");
    }
    // Stored even when the clip was not found: the id then counts as registered, can join groups
    // and cannot be registered again.
    sounds.emplace(id, std::move(record));
    // The map sorts by id, so the order of the calls is kept separately for AutoRegisterGroup. The
    // two containers must change together.
    registrationOrder.push_back(id);
}

// All checks come before the first change to the registry, so a refused group leaves nothing half
// registered.
void Sounds::RegisterGroup(std::string_view id, std::vector<std::string> members, GroupSelfCutMode selfCutMode) {
    EnsureInit();
    const std::string name(id);
    if (name.empty()) {
        DevLog::Log("Sounds: Cannot register group with null/empty ID");
        return;
    }
    if (GroupExists(name)) {
        DevLog::Log("Sounds: Trying to register existing group '" + name + "'");
        return;
    }
    if (SoundExists(name)) {
        DevLog::Log("Sounds: Trying to register group '" + name + "' but a sound with that name already exists");
        return;
    }
    if (members.empty()) {
        DevLog::Log("Sounds: Trying to register group '" + name + "' with no members");
        return;
    }
    // Only registered sounds are members: a group never holds another group, nor itself, so
    // nothing that walks a group's members can go round in a circle.
    std::vector<std::string> skipped;
    // The remaining members keep their order: from {"a", "x", "b"} with "x" unregistered, the
    // group gets {"a", "b"} and "x" goes into the log line.
    std::erase_if(members, [&skipped](const std::string& member) {
        if (SoundExists(member)) return false;
        skipped.push_back("'" + member + "'");
        return true;
    });
    // Checked a second time because the filter may have emptied a list that had members when it
    // was given.
    if (members.empty()) {
        DevLog::Log("Sounds: Trying to register group '" + name + "' but none of its members is a registered sound");
        return;
    }
    if (!skipped.empty()) {
        DevLog::Log("Sounds: Group '" + name + "' skips members that are not registered sounds: " +
                      Lists::Join(skipped, ", "));
    }
    auto group = std::make_shared<SoundGroup>(SoundGroup{name, std::move(members), selfCutMode});
    groups.emplace(name, group);
    // Registered cannot return nullptr here, since the filter above left only existing sounds. The
    // record holds the group by shared pointer while the group holds plain ids, so the two do not
    // keep each other alive in a cycle.
    for (const std::string& member : group->IDs) Registered(member)->inGroups.push_back(group);
}

void Sounds::AutoRegisterGroup(std::string_view idAndStartingWith, GroupSelfCutMode selfCutMode) {
    // As the prefix is also the group's name, a sound called exactly that makes RegisterGroup
    // refuse: a sound "step" blocks the group "step", though not one named "steps" with the prefix
    // "step".
    AutoRegisterGroup(idAndStartingWith, idAndStartingWith, selfCutMode);
}

void Sounds::AutoRegisterGroup(std::string_view id, std::string_view startingWith, GroupSelfCutMode selfCutMode) {
    EnsureInit();
    std::vector<std::string> members;
    for (const std::string& sound : registrationOrder) {
        // With "step1", "stone" and "step2" registered, the prefix "step" picks "step1" and
        // "step2". An empty prefix picks every sound. Sounds registered after this call do not
        // join the group.
        if (sound.starts_with(startingWith)) members.push_back(sound);
    }
    if (members.empty()) {
        DevLog::Log("Sounds: No members found for auto-registered group '" + std::string(id) + "'");
        return;
    }
    RegisterGroup(id, std::move(members), selfCutMode);
}

void Sounds::RegisterGroupFromGroups(std::string_view id, const std::vector<std::string>& groupIDs,
                                     GroupSelfCutMode selfCutMode) {
    EnsureInit();
    std::vector<std::string> members;
    for (const std::string& groupID : groupIDs) {
        const auto group = Group(groupID);
        if (!group) {
            DevLog::Log("Sounds: Cannot create group '" + std::string(id) + "' from nonexistent group '" + groupID +
                          "'");
            // One unknown group abandons the whole request, unlike RegisterGroup, which skips
            // unknown members and goes on.
            return;
        }
        // The groups are flattened to sound ids, so the new group keeps no tie to the ones it was
        // built from.
        members = Lists::Union(members, group->IDs);
    }
    RegisterGroup(id, std::move(members), selfCutMode);
}

bool Sounds::SoundExists(std::string_view id) {
    EnsureInit();
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    return sounds.find(id) != sounds.end();
}

bool Sounds::GroupExists(std::string_view id) {
    EnsureInit();
    return groups.find(id) != groups.end();
}

// Hands out the stored record itself and not a copy, so a change made through it affects the
// registry.
std::shared_ptr<SoundInfo> Sounds::Registered(std::string_view id) {
    EnsureInit();
    const auto it = sounds.find(id);
    return it == sounds.end() ? nullptr : it->second;
}

std::shared_ptr<SoundGroup> Sounds::Group(std::string_view id) {
    EnsureInit();
    const auto it = groups.find(id);
    return it == groups.end() ? nullptr : it->second;
}

// The audio files are listed by name only; they are not decoded for the report.
void Sounds::ReportErrors() {
    EnsureInit();
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(engine::Application::resourcesPath()) / std::string(kAssetFolder);
    std::set<std::string> unregistered;
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing; the walk then just
    // ends and what was found so far is reported.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // The comparison is case-sensitive, so a file ending in ".WAV" is not looked at.
        const std::string extension = it->path().extension().string();
        if (!it->is_regular_file() || (extension != ".wav" && extension != ".ogg")) continue;
        const std::string name = it->path().stem().string();
        // The stem is compared because ids carry neither folder nor extension. The set sorts the
        // names and lists a sound present as both .wav and .ogg once.
        if (!SoundExists(name)) unregistered.insert(name);
    }
    if (unregistered.empty()) return;
    DevLog::Log("Sounds: Found " + std::to_string(unregistered.size()) + " unregistered sounds in Resources:");
    for (const std::string& name : unregistered) DevLog::Log("  Unregistered: " + name);
}

void Sounds::ReportUsage() {
    EnsureInit();
    DevLog::Log("Sounds: Found " + std::to_string(sounds.size()) + " registered sounds and " +
                  std::to_string(groups.size()) + " groups");
    std::vector<const SoundInfo*> byUse;
    for (const auto& [id, record] : sounds) byUse.push_back(record.get());
    // The map is in id order already; a stable sort by count keeps it for equal counts.
    std::stable_sort(byUse.begin(), byUse.end(),
                     [](const SoundInfo* a, const SoundInfo* b) { return a->usageCount < b->usageCount; });
    for (const SoundInfo* record : byUse) {
        char count[32];
        // The width is a minimum: 7 is padded to "   7", while 12345 is printed in full.
        std::snprintf(count, sizeof count, "%*d", kUsageCountWidth, record->usageCount);
        DevLog::Log("  " + std::string(count) + " plays: " + record->id);
    }
}

// --- notes ---

float Sounds::NoteHz(std::string_view note) {
    EnsureInit();
    const float hz = NoteTable::Hz(note);
    // NoteTable returns 0 for an unknown name, and 0 is passed on as the failure value that
    // PitchShift tests for.
    if (hz == 0.0f) DevLog::Log("Sounds: Could not decode note " + std::string(note));
    return hz;
}

void Sounds::PitchShift(const Instance& info, std::string_view fromNote, std::string_view toNote) {
    const float from = NoteHz(fromNote);
    // Both names are looked up before either result is tested, so two bad names give two log
    // lines.
    const float to = NoteHz(toNote);
    if (from == 0.0f || to == 0.0f || !info) return;
    // From "a4" (440 Hz) to "a5" (880 Hz) the pitch becomes 2, which plays an octave higher. It
    // replaces the source's pitch and does not multiply it, so repeated calls do not add up.
    if (engine::AudioSource* source = info->audioSource.Get()) source->pitch = to / from;
}

// --- settings ---

float Sounds::SaneVolume(float volume, float fallback, std::string_view what) {
    // NaN has to be caught before the clamp: it compares false with both bounds and would come out
    // unchanged.
    if (std::isnan(volume)) {
        DevLog::Log("Sounds: Volume for '" + std::string(what) + "' is not a number; using " + LogText(fallback));
        return fallback;
    }
    // 1.5 becomes 1 and -0.2 becomes 0; values inside the range come back unchanged and unlogged.
    const float kept = std::clamp(volume, 0.0f, 1.0f);
    if (kept != volume) {
        DevLog::Log("Sounds: Volume " + LogText(volume) + " for '" + std::string(what) + "' is outside 0..1; using " +
                      LogText(kept));
    }
    return kept;
}

void Sounds::SetMute(bool& field, std::string_view key, bool mute) {
    // The field and the store are updated before the event goes out, so a listener that reads the
    // setting sees the new value.
    field = mute;
    engine::PlayerPrefs::SetInt(std::string(key), mute ? 1 : 0);
    Events::Send(EVENT_MUTE_CHANGED);
}

void Sounds::SetMasterVolume(float& field, std::string_view key, float volume) {
    // The current volume is the fallback, so NaN leaves the setting where it was. The repaired
    // value, not the one passed in, is what gets stored.
    field = SaneVolume(volume, field, key);
    engine::PlayerPrefs::SetFloat(std::string(key), field);
    Events::Send(EVENT_VOLUME_CHANGED);
}

bool Sounds::audioMute() {
    EnsureInit();
    return _audioMute;
}

void Sounds::SetAudioMute(bool mute) {
    EnsureInit();
    SetMute(_audioMute, kAudioMuteKey, mute);
}

bool Sounds::musicMute() {
    EnsureInit();
    return _musicMute;
}

void Sounds::SetMusicMute(bool mute) {
    EnsureInit();
    SetMute(_musicMute, kMusicMuteKey, mute);
}

float Sounds::audioVolume() {
    EnsureInit();
    return _audioVolume;
}

void Sounds::SetAudioVolume(float volume) {
    EnsureInit();
    SetMasterVolume(_audioVolume, kAudioVolumeKey, volume);
}

float Sounds::musicVolume() {
    EnsureInit();
    return _musicVolume;
}

void Sounds::SetMusicVolume(float volume) {
    EnsureInit();
    SetMasterVolume(_musicVolume, kMusicVolumeKey, volume);
}

bool Sounds::paused() {
    EnsureInit();
    return _paused;
}

// Assigning the state goes through the same two methods as a direct pause or resume, so the flag
// is not written here.
void Sounds::SetPaused(bool paused) { paused ? PauseAll() : ResumeAll(); }

float Sounds::musicCrossFadeIn() {
    EnsureInit();
    return _musicCrossFadeIn;
}

void Sounds::SetMusicCrossFadeIn(float seconds) {
    EnsureInit();
    // NaN turns into 0, which means no cross-fade, without a log line. A negative length is kept
    // as given.
    _musicCrossFadeIn = std::isnan(seconds) ? 0.0f : seconds;
}

float Sounds::musicCrossFadeOut() {
    EnsureInit();
    return _musicCrossFadeOut;
}

void Sounds::SetMusicCrossFadeOut(float seconds) {
    EnsureInit();
    _musicCrossFadeOut = std::isnan(seconds) ? 0.0f : seconds;
}

// The statics outlive an engine, so each is put back by hand. Init does not touch the pause state,
// the focus flag or the cross-fade lengths, which makes this the place that clears them. The
// preference store is left alone, and the next EnsureInit reads the mutes and volumes from it
// again.
void Sounds::Reset() {
    initialised = false;
    listener_ = nullptr;
    audioContainer_ = nullptr;
    sounds.clear();
    registrationOrder.clear();
    playing_.clear();
    groups.clear();
    pausedAtTime = 0.0f;
    appFocussed = true;
    _audioMute = false;
    _musicMute = false;
    _audioVolume = 1.0f;
    _musicVolume = 1.0f;
    _paused = false;
    _musicCrossFadeIn = 0.0f;
    _musicCrossFadeOut = 0.0f;
}

}  // namespace lib
