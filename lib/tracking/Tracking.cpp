/*
 * Turns page views and events into complete request addresses and sends them one after another.
 * LogEvent builds the addresses and puts them in a queue; OnUpdate, which Init hooks to the update
 * event, takes the oldest and waits for it to finish before starting another. Init has to run
 * first, since LogEvent queues nothing until then, and it also loads the visitor and session
 * values from PlayerPrefs that go into each analytics address. An address is fixed when the event
 * is logged, not when it is sent. A request that fails is logged and not tried again.
 */
#include "lib/tracking/Tracking.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <random>
#include <regex>

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "lib/diagnostics/build/Build.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"
#include "lib/platform/maths/Maths.h"
#include "lib/translation/Translator.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetTracking("Tracking", &Tracking::Reset);

using engine::PlayerPrefs;

// These keys name values kept between runs. Renaming one makes existing installations look as if
// they had no value: a new kUserKey, for example, would give each of them a new visitor number.
constexpr const char* kUserKey = "TrackingGA_uniqueUserID";
constexpr const char* kInitialVisitKey = "TrackingGA_initialVisitTime";
constexpr const char* kPrevSessionKey = "TrackingGA_prevSessionTime";
constexpr const char* kSessionCountKey = "TrackingGA_sessionCount";
constexpr const char* kAnalyticsPath = "/__utm.gif?";
constexpr const char* kMakerPath = "/tracking/track.php?";
constexpr const char* kNoWebPage = "file://";
constexpr const char* kInfoPage = "Info";

// The visitor number: from the system's entropy source, so two installations never share it
// (the engine's own generator is seeded for repeatable runs).
std::string VisitorNumber() {
    std::random_device entropy;
    return std::to_string(std::uniform_int_distribution<int>(Tracking::kRandomMin, Tracking::kRandomMax)(entropy));
}

std::string RequestNumber() { return std::to_string(Maths::RandomInt(Tracking::kRandomMin, Tracking::kRandomMax)); }

// Both parts are needed. With a category but no action, the call is treated as a plain page view
// and the category is left out of the request.
bool IsEvent(const std::string& category, const std::string& action) { return !category.empty() && !action.empty(); }

// Joins names and values as they are, without escaping, so the callers must have escaped whatever
// could contain "&", "=" or spaces.
std::string Join(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string query;
    for (const auto& [name, value] : pairs) {
        if (!query.empty()) query += '&';
        query += name + "=" + value;
    }
    return query;
}
}  // namespace

void Tracking::Init(const std::string& accountID, const std::string& domain, bool wifiOnly_, bool debug_,
                    bool anonymiseIP) {
    // A second call is ignored together with its arguments until Reset clears the flag.
    if (initialised) return;
    initialised = true;
    page_.clear();
    useGoogleAnalytics = true;
    useKestrelpineTracking = false;
    accountID_ = accountID;
    domain_ = domain;
    wifiOnly = wifiOnly_;
    debug = debug_;
    anonymous_ = anonymiseIP;
    domainHash = DomainHash(domain);
    StartSession();
    headers.reset();
    if (engine::Application::platform() == engine::Platform::IPhonePlayer) {
        const std::string agent = UserAgent();
        DevLog::Log(agent);
        headers = std::map<std::string, std::string>{{"User-Agent", agent}};
    }
    Events::Listen(Events::EVENT_UPDATE, Callback<>::Of(&Tracking::OnUpdate, "OnUpdate"), false);
}

// Missing keys get first-run values, then everything is read, and only then is the stored state
// moved on. On a first run the initial, previous and current times are all equal and the count
// becomes 1; a stored count of 4 becomes 5.
void Tracking::StartSession() {
    sessionStartTime = std::to_string(GetEpochTime());
    if (!PlayerPrefs::HasKey(kUserKey)) PlayerPrefs::SetString(kUserKey, VisitorNumber());
    if (!PlayerPrefs::HasKey(kInitialVisitKey)) PlayerPrefs::SetString(kInitialVisitKey, sessionStartTime);
    if (!PlayerPrefs::HasKey(kPrevSessionKey)) PlayerPrefs::SetString(kPrevSessionKey, sessionStartTime);
    if (!PlayerPrefs::HasKey(kSessionCountKey)) PlayerPrefs::SetInt(kSessionCountKey, 0);
    uniqueUserID = PlayerPrefs::GetString(kUserKey);
    initialVisitTime = PlayerPrefs::GetString(kInitialVisitKey);
    prevSessionTime = PlayerPrefs::GetString(kPrevSessionKey);
    sessionCount = PlayerPrefs::GetInt(kSessionCountKey) + 1;
    PlayerPrefs::SetInt(kSessionCountKey, sessionCount);
    // Must come after prevSessionTime has been read above, or the previous session would always
    // appear to be the current one.
    PlayerPrefs::SetString(kPrevSessionKey, sessionStartTime);
    PlayerPrefs::Save();
}

// Builds a browser-like agent from the device's own data. A model "iPad4,1" gives "iPad", and a
// system name containing "9.3.5" gives "9_3_5"; without a match the values stay "unknown" and
// "0_0_0".
std::string Tracking::UserAgent() {
    const std::string& model = engine::SystemInfo::deviceModel();
    std::string device = "unknown";
    for (const char* family : {"iPhone", "iPod", "iPad"}) {
        if (model.starts_with(family)) {
            device = family;
            break;
        }
    }
    std::string version = "0_0_0";
    std::smatch found;
    const std::string& os = engine::SystemInfo::operatingSystem();
    if (std::regex_search(os, found, std::regex("([0123456789.]+)"))) {
        version = found[1];
        std::replace(version.begin(), version.end(), '.', '_');
    }
    const std::string code = Translator::SystemLanguageCode();
    return "Mozilla/5.0 (" + device + "; U; CPU OS " + version + " like Mac OS X; " + code + "-" + code +
           ") AppleWebKit/533.17.9 (KHTML, like Gecko) Mobile";
}

// Init switches this flag off, so the call has to come after Init to have a lasting effect. Later
// calls are ignored, and the first id stays until Reset.
void Tracking::UseKestrelpineTracking(const std::string& id) {
    if (useKestrelpineTracking) return;
    swfID = id;
    useKestrelpineTracking = true;
    LogEvent("swf_load", "", "");
}

void Tracking::SendDefaultInfo() {
    if (sentDefaultInfo) return;
    sentDefaultInfo = true;
    const std::string resolution = std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
    LogEvent(kInfoPage, "App ID", Build::bundleID());
    LogEvent(kInfoPage, "Version", Build::majorMinorRevision());
    LogEvent(kInfoPage, "Platform", std::string(engine::Application::PlatformName(engine::Application::platform())));
    LogEvent(kInfoPage, "Device", engine::SystemInfo::deviceModel());
    LogEvent(kInfoPage, "Resolution", resolution);
    LogEvent(kInfoPage, "OS", engine::SystemInfo::operatingSystem());
    LogEvent(kInfoPage, "Language", std::string(engine::Application::LanguageName(engine::Application::systemLanguage())));
}

void Tracking::LogPage(const std::string& page) {
    page_ = page;
    LogEvent(page, "", "");
}

void Tracking::LogEvent(const std::string& page, const std::string& category, const std::string& action) {
    LogEvent(page, category, action, "", 0);
}

// Reports just the first obstacle found, in the order network, WiFi rule, account, domain.
bool Tracking::CanSend() {
    const engine::NetworkReachability network = engine::Network::internetReachability();
    const char* refusal = nullptr;
    if (network == engine::NetworkReachability::NotReachable) {
        refusal = "Tracking: Internet not available";
    } else if (network == engine::NetworkReachability::ReachableViaCarrierDataNetwork && wifiOnly) {
        refusal = "Tracking: WiFi not available";
    } else if (accountID_.empty()) {
        refusal = "Tracking: No accountID supplied";
    } else if (domain_.empty()) {
        refusal = "Tracking: No domain supplied";
    }
    if (refusal) DevLog::Log(refusal);
    return refusal == nullptr;
}

void Tracking::LogEvent(const std::string& page, const std::string& category, const std::string& action,
                        const std::string& label, int value) {
    const bool event = IsEvent(category, action);
    // Written before the checks, so the debug line also appears for events that are then not
    // queued.
    if (debug) {
        std::string line = "Tracking: ";
        line += event ? "event=" + page + ", category=" + category + ", action=" + action : "page=" + page;
        if (event && !label.empty()) line += ", label=" + label + ", value=" + std::to_string(value);
        DevLog::Log(line);
    }
    if (!CanSend() || !initialised) return;
    if (useGoogleAnalytics) queue.push_back(AnalyticsRequest(page, category, action, label, value));
    // The device model, resolution and system go to analytics alone; the other Info events, such
    // as "Version", can go to both receivers.
    const bool deviceFact = page == kInfoPage && (category == "Device" || category == "Resolution" || category == "OS");
    if (useKestrelpineTracking && !deviceFact && !makerURL.empty()) queue.push_back(MakerRequest(page, category, action));
}

// The text is already percent-encoded (%3D is "=", %3B is ";"), so it must not pass through
// Escape, which would turn each "%" into "%25".
std::string Tracking::Cookies() {
    const std::string now = std::to_string(GetEpochTime());
    const std::string count = std::to_string(sessionCount);
    return "__utma%3D" + domainHash + "." + uniqueUserID + "." + initialVisitTime + "." + prevSessionTime + "." +
           sessionStartTime + "." + count + "%3B%2B__utmz%3D" + domainHash + "." + now + "." + count +
           ".1.utmcsr%3D(direct)%7Cutmccn%3D(direct)%7Cutmcmd%3D(none)%3B";
}

std::string Tracking::AnalyticsRequest(const std::string& page, const std::string& category, const std::string& action,
                                       const std::string& label, int value) {
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"utmwv", std::string(kClientVersion)},
        {"utmn", RequestNumber()},
        {"utmhn", Escape(domain_)},
        {"utmcs", "ISO-8859-1"},
        {"utmsr", std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height())},
        {"utmsc", "24-bit"},
        {"utmul", Translator::SystemLanguageCode()},
        {"utmje", "0"},
        {"utmfl", "-"},
        {"utmdt", Escape(page)},
        {"utmhid", RequestNumber()},
        {"utmr", "-"},
        {"utmp", Escape(page)},  // a raw space or "&" would break the address
        {"utmac", accountID_},
        {"utmcc", Cookies()},
    };
    if (IsEvent(category, action)) {
        // Category "Menu", action "Open", label "Shop A" and value 3 give
        // "5(Menu*Open*Shop+A)(3)". Escape encodes "*" and brackets inside the texts, so they
        // cannot be taken for these separators. Without a label the value is left out as well.
        std::string detail = "5(" + Escape(category) + "*" + Escape(action);
        detail += label.empty() ? ")" : "*" + Escape(label) + ")(" + std::to_string(value) + ")";
        pairs.emplace_back("utme", detail);
        pairs.emplace_back("utmt", "event");
    }
    return analyticsURL + kAnalyticsPath + Join(pairs) + (anonymous_ ? "&aip=1" : "");
}

std::string Tracking::MakerRequest(const std::string& page, const std::string& category, const std::string& action) {
    // The parts are joined before escaping: page "Info", category "Version" and action "1.2"
    // become "Info_Version_1.2".
    const std::string tag = IsEvent(category, action) ? page + "_" + category + "_" + action : page;
    return makerURL + kMakerPath +
           Join({{"swfid", Escape(swfID)},
                 {"userid", Escape(uniqueUserID)},
                 {"swfvisit", Escape(std::to_string(sessionCount))},
                 {"tag", Escape(tag)},
                 {"url", Escape(kNoWebPage)}});
}

void Tracking::OnUpdate() {
    // At most one request is under way. Its address leaves the queue as soon as it starts, and the
    // next one waits for an update after request_ has been cleared.
    if (!queue.empty() && !request_) {
        engine::WebRequestSettings settings;
        if (headers) settings.headers = *headers;
        request_ = engine::WebRequest::Get(queue.front(), settings);
        queue.erase(queue.begin());
    }
    if (request_ && request_->isDone()) {
        if (!request_->error().empty()) {
            DevLog::Log("Tracking: Error:");
            DevLog::Log("  URL=" + request_->url());
            DevLog::Log("  Err=" + request_->error());
        }
        request_.reset();
    }
}

// Works from the last character to the first. The mask keeps 22 bits before the shift by 6, so the
// sum stays positive within 32 bits. "a" gives 97 + 97 * 16384 = 1589345; "ab" reaches 104356065,
// whose upper bits are 49, and the exclusive-or makes it 104356048.
std::string Tracking::DomainHash(std::string_view domain) {
    if (domain.empty()) return "1";
    std::int32_t hash = 0;
    for (auto it = domain.rbegin(); it != domain.rend(); ++it) {
        // Through unsigned char, bytes from 128 up stay positive instead of lowering the sum.
        const std::int32_t c = static_cast<unsigned char>(*it);
        hash = ((hash & 0x3fffff) << 6) + c + (c << 14);
        const std::int32_t high = (hash >> 21) & 127;
        if (high != 0) hash ^= high;
    }
    return std::to_string(hash);
}

// Seconds since 1970 plus the local offset from UTC: in a zone two hours ahead, 1000 becomes 8200.
// The session and visit times all come from here, so they are comparable with each other but not
// with plain UTC times.
long long Tracking::GetEpochTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<long long>(now) + local.tm_gmtoff;
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several codes: "é" gives
// "%C3%A9". A space becomes "+", and "&", byte 0x26, becomes "%26" from its upper and lower four
// bits.
std::string Tracking::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // isalnum needs a non-negative value, hence the unsigned byte. The limit of 128 keeps out
        // letters that a locale may add above ASCII.
        if (std::isalnum(byte) && byte < 128) {
            escaped += ch;
        } else if (ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            escaped += ch;
        } else if (ch == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

// Returns the settings to their defaults and drops the queue and the request under way. The values
// in PlayerPrefs are untouched, so the next Init keeps the visitor number and counts one more
// session.
void Tracking::Reset() {
    initialised = false;
    sentDefaultInfo = false;
    useKestrelpineTracking = false;
    useGoogleAnalytics = false;
    swfID = "ZVKTracking";
    wifiOnly = false;
    debug = false;
    accountID_.clear();
    domain_.clear();
    page_.clear();
    anonymous_ = false;
    request_.reset();
    headers.reset();
    queue.clear();
    sessionCount = 0;
    analyticsURL = "https://www.google-analytics.com";
    makerURL.clear();
}

}  // namespace lib
