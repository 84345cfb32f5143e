/*
 * Keeps a JSON text in the preference store, refreshes it from a web address and hands the parsed
 * data to a callback. The store is the meeting point: the constructor and OnUpdate write text
 * under the cache key, and ProcessJSON reads it back, so shipped, cached and fetched data take one
 * path. StartFetch puts OnUpdate on the frame event, OnUpdate takes in the finished request and
 * schedules ProcessJSON, and request_ with requestTakenIn_ tells the steps which fetch is done
 * with. BeginSafeBoot has to run before an updater is constructed to affect it.
 */
#include "lib/remote/Updater.h"

#include <algorithm>
#include <string_view>

#include "engine/core/ServiceResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "lib/diagnostics/build/Build.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Delays.h"
#include "lib/events/Events.h"
#include "lib/platform/maths/Maths.h"
#include "lib/remote/JsonReader.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetUpdater("Updater", &Updater::Reset);

using engine::PlayerPrefs;

constexpr const char* kCachePrefix = "UpdaterJSON_";
constexpr const char* kBuildVersionPrefix = "UpdaterBuildVersion_";
constexpr const char* kSafeBootKey = "Updater_SafeBootDetect";
constexpr float kSecondsPerMinute = 60.0f;
}  // namespace

// tick_, repeat_ and process_ are bound to this object's address, so the object must stay where it
// was built.
Updater::Updater(std::string id, std::string updateURL_, std::string defaultJSON, DataParsed onDataParsed,
                 bool addCacheBuster_, std::optional<std::string> postData_, bool silent_, DataFailed onDataFailed,
                 DataCheck checkData)
    : postData(std::move(postData_)),
      silent(silent_),
      addCacheBuster(addCacheBuster_),
      updateURL(std::move(updateURL_)),
      OnDataParsed(std::move(onDataParsed)),
      OnDataFailed(std::move(onDataFailed)),
      CheckData(std::move(checkData)),
      safeJSON(std::move(defaultJSON)),
      id_(std::move(id)),
      tick_(Callback<>::Of<&Updater::OnUpdate>(this, "OnUpdate")),
      repeat_(Callback<>::Of<&Updater::RepeatCheck>(this, "RepeatCheck")),
      process_(Callback<>::Of<&Updater::ProcessJSON>(this, "ProcessJSON")) {
    const std::string versionKey = kBuildVersionPrefix + id_;
    const std::string running = Build::majorMinorRevision();
    // The version is stored per id, so each id's cache is reset once per build, and the single
    // Save covers both the version and the text.
    if (PlayerPrefs::GetString(versionKey) != running) {
        Log("): New version of app, using default data");
        PlayerPrefs::SetString(versionKey, running);
        PlayerPrefs::SetString(CacheKey(), safeJSON);
        PlayerPrefs::Save();
    }
    if (lastBootFailed) {
        Log("): Previous boot failed, using safe data");
        PlayerPrefs::SetString(CacheKey(), safeJSON);
        PlayerPrefs::Save();
    }
    // OnDataParsed already runs here, before the constructor returns, so it must not rely on the
    // owner's variable for this updater being set.
    ProcessJSON();
    StartFetch();
}

// Nothing on the bus or the scheduler may call an updater that has gone.
Updater::~Updater() {
    if (Events::initialised) Events::Forget(Events::EVENT_UPDATE, tick_);
    if (Delays::initialised) {
        Delays::Forget(repeat_);
        Delays::Forget(process_);
    }
}

std::string Updater::CacheKey() const { return kCachePrefix + id_; }

// The caller's text closes the bracket opened here: id "news" with "): Checking x" gives
// "Updater(news): Checking x".
void Updater::Log(const std::string& text) const {
    if (!silent) DevLog::Log("Updater(" + id_ + text);
}

std::optional<nlohmann::json> Updater::Read(const std::string& text, std::string* reason) const {
    std::optional<nlohmann::json> parsed = JsonReader::Parse(text, reason);
    // The check sees only text that parsed, and reason must not be null because the check's answer
    // is written through it.
    if (!parsed || !CheckData) return parsed;
    *reason = CheckData(*parsed);
    if (reason->empty()) return parsed;
    return std::nullopt;
}

// The cache buster joins a query the address already has with '&', and goes before a
// fragment, which never reaches the server.
std::string Updater::AddressToFetch() const {
    if (!addCacheBuster) return updateURL;
    // Without a '#', find gives npos and min turns it into the length, so the whole address is
    // kept and the last append adds nothing. For example, "data?x=1#top" becomes
    // "data?x=1&r=123456#top".
    const std::size_t fragment = std::min(updateURL.find('#'), updateURL.size());
    std::string address = updateURL.substr(0, fragment);
    address += address.find('?') == std::string::npos ? '?' : '&';
    address += "r=";
    address += std::to_string(Maths::RandomInt(kCacheBusterMin, kCacheBusterMax));
    address.append(updateURL, fragment);
    return address;
}

void Updater::StartFetch() {
    const std::string address = AddressToFetch();
    Log("): Checking " + address);
    Events::Listen(Events::EVENT_UPDATE, tick_, false);
    engine::WebRequestSettings settings;
    settings.timeoutSeconds = fetchTimeoutSeconds;
    settings.maxResponseBytes = kMaxResponseBytes;
    request_ = postData ? engine::WebRequest::Post(address, *postData, settings)
                        : engine::WebRequest::Get(address, settings);
    // The new request's answer is unread, so a ProcessJSON still pending from an earlier fetch
    // leaves it alone.
    requestTakenIn_ = false;
}

void Updater::ScheduleRepeat() {
    // Dropping the old timer first keeps one repeat pending at most; 5 minutes become 300 seconds.
    Delays::Forget(repeat_);
    if (afterMinutes > 0.0f) Delays::Invoke(repeat_, afterMinutes * kSecondsPerMinute, false, false, true);
}

void Updater::RepeatCheck() {
    StartFetch();
    ScheduleRepeat();
}

void Updater::CheckRepeatedly(float minutes) {
    afterMinutes = minutes;
    ScheduleRepeat();
}

void Updater::CheckNow() {
    Delays::Forget(repeat_);
    if (!request_) RepeatCheck();
}

void Updater::OnUpdate() {
    if (!request_ || !request_->isDone()) return;
    // Polling stops before the answer is read, so one result is taken in once.
    Events::Forget(Events::EVENT_UPDATE, tick_);
    requestTakenIn_ = true;
    std::string failure = request_->error();
    if (failure.empty()) {
        std::string reason;
        // The parsed value serves only as a test; the raw text is stored and ProcessJSON parses it
        // again.
        if (Read(request_->text(), &reason)) {
            PlayerPrefs::SetString(CacheKey(), request_->text());
            PlayerPrefs::Save();
        } else {
            failure = "the answer is not data this application reads (" + reason + ")";
        }
    }
    if (!failure.empty()) {
        Log("): Error: " + failure);
        Log("): Using previous cached data");
        if (OnDataFailed) OnDataFailed();
    }
    Delays::Invoke(process_, kParseDelaySeconds, false, false, true);
}

void Updater::ProcessJSON() {
    std::string reason;
    std::optional<nlohmann::json> parsed = Read(PlayerPrefs::GetString(CacheKey()), &reason);
    if (!parsed) {
        Log("): Parse error in JSON (" + reason + ")");
        parsed = Read(safeJSON, &reason);
        if (!parsed) Log("): Parse error in default JSON (" + reason + ")");
    }
    data_ = parsed ? std::move(*parsed) : nlohmann::json();
    // A fetch a repeat started since stays, even one that has just ended but whose answer is
    // not read yet: only the one whose result this was is done with.
    if (request_ && requestTakenIn_) request_.reset();
    // Data and readiness are set before the callback, so it can use data() and isReady(); isReady_
    // turns true even when the data is null.
    isReady_ = true;
    if (OnDataParsed) OnDataParsed(data_);
}

void Updater::BeginSafeBoot() {
    // The key is looked for before it is set, since otherwise this start would find its own mark.
    // Saving at once lets the mark outlast a crash.
    if (PlayerPrefs::HasKey(kSafeBootKey)) lastBootFailed = true;
    PlayerPrefs::SetInt(kSafeBootKey, 1);
    PlayerPrefs::Save();
}

// lastBootFailed keeps its value, so updaters built later in this run still start from their
// default.
void Updater::EndSafeBoot() {
    PlayerPrefs::DeleteKey(kSafeBootKey);
    PlayerPrefs::Save();
}

}  // namespace lib
