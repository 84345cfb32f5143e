// The library's analytics tracker. The application reports page views and events; each
// becomes one or two request addresses (the analytics service's tracking-pixel request in its
// legacy protocol, client version "4.6.5", with the cookie values in the query; and, once
// switched on, the maker's own tracking request), queued and sent one at a time from the
// per-frame tick through the engine's web requests. A failed request is logged and dropped.
//
// Nothing is queued or sent before Init with an account and a domain; the game never calls
// Init, so a play of the game makes no request. Reports are dropped (with a line) without a
// network, and on a carrier data network when wifiOnly is set.
// The visitor identity stored under "TrackingGA_uniqueUserID" is a random nine-digit number
// drawn from the system's entropy source, never a device or machine identifier; the session
// times and count live under the other "TrackingGA_" keys.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class WebRequest;
}

namespace lib {

class Tracking {
public:
    static constexpr std::string_view kClientVersion = "4.6.5";
    static constexpr int kRandomMin = 100000000;  // visitor and request numbers: nine digits,
    static constexpr int kRandomMax = 999999998;  // both ends included

    // Where requests go: settings of the application (tests point them at a local server).
    static inline std::string analyticsURL = "https://www.google-analytics.com";
    static inline std::string makerURL;  // empty: the maker's requests are not made

    static inline bool wifiOnly = false;  // send only off carrier data networks
    static inline bool debug = false;     // log every report as it is made
    static inline bool useGoogleAnalytics = false;

    static const std::string& accountID() { return accountID_; }
    static const std::string& domain() { return domain_; }
    static const std::string& page() { return page_; }
    static bool anonymous() { return anonymous_; }

    static void Init(const std::string& accountID, const std::string& domain, bool wifiOnly, bool debug,
                     bool anonymiseIP);
    static void UseKestrelpineTracking(const std::string& swfID);
    static void SendDefaultInfo();
    static void LogPage(const std::string& page);
    static void LogEvent(const std::string& page, const std::string& category, const std::string& action);
    static void LogEvent(const std::string& page, const std::string& category, const std::string& action,
                         const std::string& label, int value);
    static void OnUpdate();

    // The analytics service's domain hash, as decimal text ("1" for an empty domain).
    static std::string DomainHash(std::string_view domain);
    // Whole seconds since 1 January 1970 on the local clock (local time, not UTC).
    static long long GetEpochTime();
    // URL escaping: space as "+", every byte but letters, digits and "-_.~" as "%XX".
    static std::string Escape(std::string_view text);

    static const std::vector<std::string>& requestQueue() { return queue; }
    static const engine::WebRequest* request() { return request_.get(); }

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void StartSession();
    static std::string UserAgent();
    static std::string AnalyticsRequest(const std::string& page, const std::string& category,
                                        const std::string& action, const std::string& label, int value);
    static std::string MakerRequest(const std::string& page, const std::string& category, const std::string& action);
    static std::string Cookies();
    static bool CanSend();

    static inline bool initialised = false;
    static inline bool sentDefaultInfo = false;
    static inline bool useKestrelpineTracking = false;
    static inline std::string swfID = "ZVKTracking";
    static inline std::string accountID_;
    static inline std::string domain_;
    static inline std::string page_;
    static inline bool anonymous_ = false;
    static inline std::shared_ptr<engine::WebRequest> request_;
    static inline std::optional<std::map<std::string, std::string>> headers;
    static inline std::string domainHash;
    static inline std::string uniqueUserID;
    static inline std::string initialVisitTime;
    static inline std::string sessionStartTime;
    static inline std::string prevSessionTime;
    static inline int sessionCount = 0;
    static inline std::vector<std::string> queue;
};

}  // namespace lib
