// One piece of JSON data the application ships with and refreshes from a web address. At
// construction the application gets the last good copy at once (the preference store's
// cached copy, or the shipped default), then the address is fetched in the background; a good
// answer is cached and handed over one second later. Fetches can repeat every so many minutes
// of real time (CheckRepeatedly), and safe boot protects against remote data that crashes the
// start-up: BeginSafeBoot at the start, EndSafeBoot once start-up is through; if a start did
// not reach its end, every updater of the next start falls back to its shipped default.
//
// Keys: "UpdaterJSON_" + id (the cached text), "UpdaterBuildVersion_" + id (the build the cache
// was last reset for; a new build starts from its default data), "Updater_SafeBootDetect".
//
// What comes from the network is not trusted: an answer is cached only when it is JSON and,
// given a data check, of the shape the application reads (an object with a text title, say); a
// failed fetch (refused, an HTTP error, a stall past kFetchTimeoutSeconds, an answer larger than
// kMaxResponseBytes, a redirect to anything but http or https) or an answer that is not JSON
// or of the wrong shape keeps the previous cache and calls OnDataFailed, and the previous data
// is handed over again. A cached copy that does not read or pass the check (one stored by an
// older build, or damaged) is reported in one line and the default data used; a default that
// fails too hands over null, which a check would refuse, so a consumer given a check is only
// ever handed null or data that passed it.
// Nothing here waits for the network: fetches are polled at the per-frame tick.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "lib/events/Callback.h"

namespace engine {
class WebRequest;
}

namespace lib {

class Updater {
public:
    static constexpr std::size_t kMaxResponseBytes = 2u << 20;  // largest answer cached, 2 MiB
    static constexpr float kFetchTimeoutSeconds = 20.0f;        // a fetch taking longer fails
    static constexpr float kParseDelaySeconds = 1.0f;           // real time from a fetch's end to the hand-over
    static constexpr int kCacheBusterMin = 100000;              // the "?r=" number, both ends included
    static constexpr int kCacheBusterMax = 999999;

    using DataParsed = std::function<void(const nlohmann::json&)>;
    using DataFailed = std::function<void()>;
    // Empty when the data has the shape the application reads; otherwise why not, in a few words.
    using DataCheck = std::function<std::string(const nlohmann::json&)>;

    Updater(std::string id, std::string updateURL, std::string defaultJSON, DataParsed onDataParsed,
            bool addCacheBuster = true, std::optional<std::string> postData = std::nullopt, bool silent = false,
            DataFailed onDataFailed = {}, DataCheck checkData = {});
    ~Updater();
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    const std::string& id() const { return id_; }
    const nlohmann::json& data() const { return data_; }
    bool isReady() const { return isReady_; }
    // The fetch in flight, or whose result waits for its hand-over; null when idle.
    const engine::WebRequest* request() const { return request_.get(); }

    std::optional<std::string> postData;  // with a body the fetch is a POST
    bool silent = false;                  // no log lines at all
    bool addCacheBuster = true;           // "?r=" and a random number on every fetch
    std::string updateURL;
    DataParsed OnDataParsed;
    DataFailed OnDataFailed;
    DataCheck CheckData;
    float afterMinutes = 0.0f;            // repeat interval, minutes of real time; <= 0: none
    std::string safeJSON;                 // the shipped default data

    // Fetches now unless a fetch is in flight or waits for its hand-over (which then ends the
    // repetition until CheckRepeatedly or a later CheckNow).
    void CheckNow();
    // Sets the repeat interval and starts its timer; nothing is fetched now.
    void CheckRepeatedly(float minutes);
    // Fetches and schedules the next repeat.
    void RepeatCheck();
    void OnUpdate();
    // Reads the cached text (the default data when it does not read) and hands it over.
    void ProcessJSON();

    // Seconds a fetch may take before it fails; tests shorten it.
    static inline float fetchTimeoutSeconds = kFetchTimeoutSeconds;
    static inline bool lastBootFailed = false;
    static void BeginSafeBoot();
    static void EndSafeBoot();

    // Back to the first state, for a fresh engine.
    static void Reset() {
        lastBootFailed = false;
        fetchTimeoutSeconds = kFetchTimeoutSeconds;
    }

private:
    std::string CacheKey() const;
    std::string AddressToFetch() const;
    void StartFetch();
    void ScheduleRepeat();
    void Log(const std::string& text) const;
    // The text's data when it is JSON that passes the check; otherwise nothing, and the reason.
    std::optional<nlohmann::json> Read(const std::string& text, std::string* reason) const;

    std::string id_;
    nlohmann::json data_;
    bool isReady_ = false;
    std::shared_ptr<engine::WebRequest> request_;
    bool requestTakenIn_ = false;  // request_'s answer is read and stored; its hand-over waits
    Callback<> tick_;
    Callback<> repeat_;
    Callback<> process_;
};

}  // namespace lib
