/*
 * Runs the tracker against a local HTTP server that takes the place of both its endpoints, and
 * checks the requests as they arrive and the lines in the log. A test calls Init, logs pages or
 * events, then steps frames until the queue is empty, because logging does not wait for an answer.
 * The server's handlers run on other threads, so they add to a shared list under a lock and the
 * test reads a copy of it.
 */
#include "lib/tracking/Tracking.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/application/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/engine/web/LocalServer.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;
using lib::Tracking;


struct Seen {
    std::string path;
    std::string target;  // the path and the query, as sent
    std::multimap<std::string, std::string> params;
};

class TrackingTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        device_.network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        EngineFixture::SetUp();
        const auto note = [this](const httplib::Request& req, httplib::Response& res) {
            const int now = ++inFlight_;
            int most = mostInFlight_.load();
            // Raises the high-water mark without a lock. A failed exchange reloads most: with now
            // at 2 and most at 1, the loop either stores 2 or, if another handler got 3 in first,
            // sees 3 and stops.
            while (now > most && !mostInFlight_.compare_exchange_weak(most, now)) {
            }
            // Holds the request open for a while, so that two sent together would overlap here and
            // be counted; a handler that returned at once could miss it.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            {
                std::lock_guard lock(mutex_);
                seen_.push_back({req.path, req.target, {req.params.begin(), req.params.end()}});
            }
            // Counted down before the handler returns and httplib sends the answer, so a client
            // that waits for each answer does not seem to overlap with itself.
            --inFlight_;
            res.set_content("GIF89a", "image/gif");
        };
        server_.routes().Get("/__utm.gif", note);
        server_.routes().Get("/tracking/track.php", note);
        server_.Start();
        PointAtServer();
    }
    void PointAtServer() {
        Tracking::analyticsURL = server_.Url("");
        Tracking::makerURL = server_.Url("");
    }
    std::vector<Seen> Seen_() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Frames (that never wait) until the queue is sent and the last answer read.
    void SendAll() {
        // Both conditions are needed: a request in progress may have left the queue while its
        // answer is still to come.
        StepUntil([] { return Tracking::requestQueue().empty() && !Tracking::request(); });
        // Reports a queue that did not drain in time. A failed ASSERT_TRUE leaves only this
        // helper, so the calling test still goes on to its own checks.
        ASSERT_TRUE(Tracking::requestQueue().empty());
    }
    std::vector<std::string> LogLines() { return wooltest::TakeDevLogLines(); }
    // "<absent>" keeps a parameter that was not sent apart from one sent empty, so a table of
    // expected values can ask for absence too.
    static std::string Param(const Seen& seen, const std::string& name) {
        const auto found = seen.params.find(name);
        return found == seen.params.end() ? "<absent>" : found->second;
    }

    std::mutex mutex_;
    std::vector<Seen> seen_;
    std::atomic<int> inFlight_{0};
    std::atomic<int> mostInFlight_{0};
    // Last, so it stops (and its handlers end) before what they write to goes.
    wooltest::LocalServer server_;
};

TEST_F(TrackingTest, HelloAPageViewBecomesOneTrackingPixelRequest) {
    Tracking::Init("UA-123-4", "woolly.example", false, false, false);
    Tracking::LogPage("Menu Page");
    EXPECT_EQ(Tracking::page(), "Menu Page");
    SendAll();
    const std::vector<Seen> seen = Seen_();
    ASSERT_EQ(seen.size(), 1u);
    const Seen& pixel = seen[0];
    EXPECT_EQ(pixel.path, "/__utm.gif");
    // utme and utmt belong to events, so a page view must leave them out. aip is absent because
    // the last two Init flags are off; the event test turns both on and expects it.
    const std::vector<std::pair<std::string, std::string>> fixed = {
        {"utmwv", "4.6.5"},  {"utmhn", "woolly.example"}, {"utmcs", "ISO-8859-1"}, {"utmsr", "540x960"},
        {"utmsc", "24-bit"}, {"utmul", "en"},             {"utmje", "0"},          {"utmfl", "-"},
        {"utmdt", "Menu Page"}, {"utmr", "-"},            {"utmp", "Menu Page"},   {"utmac", "UA-123-4"},
        {"utme", "<absent>"},   {"utmt", "<absent>"},     {"aip", "<absent>"}};
    for (const auto& [name, value] : fixed) EXPECT_EQ(Param(pixel, name), value) << name;
    EXPECT_TRUE(std::regex_match(Param(pixel, "utmn"), std::regex(R"(\d{9})")));
    EXPECT_TRUE(std::regex_match(Param(pixel, "utmhid"), std::regex(R"(\d{9})")));
    // Param returns decoded text, so only the raw target can show that the space went out as a
    // plus sign.
    EXPECT_NE(pixel.target.find("&utmdt=Menu+Page&"), std::string::npos) << pixel.target;
    EXPECT_NE(pixel.target.find("&utmp=Menu+Page&"), std::string::npos) << pixel.target;
    const std::string user = PlayerPrefs::GetString("TrackingGA_uniqueUserID");
    const std::string start = PlayerPrefs::GetString("TrackingGA_initialVisitTime");
    // On a first launch the first, previous and current visits share one start time, so start
    // stands three times in __utma, followed by session count 1.
    EXPECT_TRUE(std::regex_match(Param(pixel, "utmcc"),
                                 std::regex("__utma=" + Tracking::DomainHash("woolly.example") + "\\." + user + "\\." + start +
                                            "\\." + start + "\\." + start + "\\.1;\\+__utmz=\\d+\\.\\d+\\.1\\.1\\."
                                            "utmcsr=\\(direct\\)\\|utmccn=\\(direct\\)\\|utmcmd=\\(none\\);")))
        << Param(pixel, "utmcc");
}

TEST_F(TrackingTest, TheVisitorIsRememberedAcrossARestart) {
    Tracking::Init("UA-1", "a.example", false, false, false);
    const std::string user = PlayerPrefs::GetString("TrackingGA_uniqueUserID");
    EXPECT_TRUE(std::regex_match(user, std::regex(R"([1-9]\d{8})"))) << user;
    const std::string firstStart = PlayerPrefs::GetString("TrackingGA_initialVisitTime");
    EXPECT_EQ(PlayerPrefs::GetString("TrackingGA_prevSessionTime"), firstStart);
    EXPECT_EQ(PlayerPrefs::GetInt("TrackingGA_sessionCount"), 1);
    Restart();
    PointAtServer();
    Tracking::Init("UA-1", "a.example", false, false, false);
    EXPECT_EQ(PlayerPrefs::GetString("TrackingGA_uniqueUserID"), user);
    EXPECT_EQ(PlayerPrefs::GetInt("TrackingGA_sessionCount"), 2);
    Tracking::LogPage("Title");
    SendAll();
    const std::string cookie = Param(Seen_().at(0), "utmcc");
    // __utma=hash.user.first visit.previous session (the first launch's start).this start.count
    EXPECT_NE(cookie.find("." + user + "." + firstStart + "." + firstStart + "."), std::string::npos) << cookie;
    EXPECT_NE(cookie.find(".2;+__utmz="), std::string::npos) << cookie;
}

TEST_F(TrackingTest, EventsCarryTheirCategoryActionAndLabel) {
    struct Case {
        std::string category, action, label;
        int value;
        std::string utme;  // as sent
        std::string debugLine;
    };
    // utme has the form 5(category*action*label)(value). An empty label and a value of 0 are left
    // out, so the first row ends after Play while the second adds "*Big+One" and "(7)". Without an
    // action the call falls back to a page view: no event fields, and a page line in the log.
    const std::vector<Case> cases = {
        {"Button", "Play", "", 0, "5(Button*Play)", "Tracking: event=Menu, category=Button, action=Play"},
        {"Button", "Play", "Big One", 7, "5(Button*Play*Big+One)(7)",
         "Tracking: event=Menu, category=Button, action=Play, label=Big One, value=7"},
        {"Button", "", "", 0, "", "Tracking: page=Menu"},
    };
    Tracking::Init("UA-1", "a.example", false, true, true);
    for (const Case& c : cases) {
        LogLines();
        // SendAll has drained the previous case's request, so after this clear at(0) is the
        // request of the current case.
        seen_.clear();
        Tracking::LogEvent("Menu", c.category, c.action, c.label, c.value);
        EXPECT_EQ(LogLines(), std::vector<std::string>{c.debugLine});
        SendAll();
        const std::string target = Seen_().at(0).target;
        EXPECT_TRUE(target.ends_with("&aip=1")) << target;
        if (c.utme.empty()) {
            EXPECT_EQ(target.find("utme="), std::string::npos) << target;
            EXPECT_EQ(target.find("utmt="), std::string::npos) << target;
        } else {
            EXPECT_NE(target.find("utme=" + c.utme + "&"), std::string::npos) << target;
            EXPECT_NE(target.find("utmt=event"), std::string::npos) << target;
        }
    }
}

TEST_F(TrackingTest, TheMakersEndpointGetsItsOwnRequestButNoDeviceFacts) {
    Tracking::Init("UA-1", "a.example", false, false, false);
    // Turning on the second endpoint already queues a "swf_load" for both, which is why that tag
    // comes first in the maker's list below.
    Tracking::UseKestrelpineTracking("WoolTest");
    Tracking::LogEvent("Menu", "Button", "Play");
    Tracking::SendDefaultInfo();
    Tracking::SendDefaultInfo();  // once per run
    SendAll();
    std::vector<Seen> maker;
    int pixels = 0;
    for (const Seen& seen : Seen_()) {
        if (seen.path == "/tracking/track.php") maker.push_back(seen);
        if (seen.path == "/__utm.gif") ++pixels;
    }
    // Nine pixels and six requests to the maker, fifteen in all. If the second SendDefaultInfo
    // sent its facts again, there would be sixteen pixels and ten for the maker, so the counts
    // also prove the once-per-run rule.
    EXPECT_EQ(pixels, 1 + 1 + 7);  // swf_load, the event, seven facts
    ASSERT_EQ(maker.size(), 1u + 1u + 4u);
    EXPECT_EQ(Param(maker[0], "tag"), "swf_load");
    EXPECT_EQ(Param(maker[1], "tag"), "Menu_Button_Play");
    EXPECT_EQ(Param(maker[1], "swfid"), "WoolTest");
    EXPECT_EQ(Param(maker[1], "userid"), PlayerPrefs::GetString("TrackingGA_uniqueUserID"));
    EXPECT_EQ(Param(maker[1], "swfvisit"), "1");
    EXPECT_EQ(Param(maker[1], "url"), "file://");
    std::vector<std::string> facts;
    for (std::size_t i = 2; i < maker.size(); ++i) facts.push_back(Param(maker[i], "tag").substr(0, 8));
    EXPECT_EQ(facts, (std::vector<std::string>{"Info_App", "Info_Ver", "Info_Pla", "Info_Lan"}));
    EXPECT_EQ(mostInFlight_.load(), 1);  // one request at a time, however many were queued
}

TEST_F(TrackingTest, NothingIsSentBeforeInitOrWhereTheNetworkForbidsIt) {
    // Counted by the engine, so a request that failed before it reached the local server would
    // still show; seen_ alone would miss it.
    const long requestsBefore = engine::WebRequest::requestsMade();
    Tracking::LogPage("Title");
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Tracking: No accountID supplied"});
    struct Case {
        engine::NetworkReachability network;
        bool wifiOnly;
        const char* line;
    };
    for (const Case& c : {Case{engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, "Tracking: WiFi not available"},
                        Case{engine::NetworkReachability::NotReachable, false, "Tracking: Internet not available"}}) {
        device_.network = c.network;
        Restart();
        PointAtServer();
        Tracking::Init("UA-1", "a.example", c.wifiOnly, false, false);
        LogLines();
        Tracking::LogEvent("Menu", "Button", "Play");
        EXPECT_EQ(LogLines(), std::vector<std::string>{c.line});
        EXPECT_TRUE(Tracking::requestQueue().empty());
    }
    device_.network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Restart();
    Tracking::Init("", "a.example", false, false, false);
    Tracking::LogPage("Title");
    Tracking::Reset();
    Tracking::Init("UA-1", "", false, false, false);
    Tracking::LogPage("Title");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Tracking: No accountID supplied", "Tracking: No domain supplied"}));
    // SendAll would return at once on an empty queue, so plain frames are stepped to give a
    // request queued by mistake the chance to start.
    Step(10);
    EXPECT_EQ(engine::WebRequest::requestsMade(), requestsBefore);
    EXPECT_TRUE(Seen_().empty());
}

TEST_F(TrackingTest, AFailedRequestIsLoggedAndTheQueueGoesOn) {
    Tracking::Init("UA-1", "a.example", false, false, false);
    // A request keeps the URL it had when it was logged: "Lost" goes to this port, where the
    // connection fails, although PointAtServer changes the address before the frames run.
    Tracking::analyticsURL = "http://127.0.0.1:1";
    Tracking::LogPage("Lost");
    PointAtServer();
    Tracking::LogPage("Found");
    LogLines();
    SendAll();
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Tracking: Error:");
    EXPECT_TRUE(lines[1].starts_with("  URL=http://127.0.0.1:1/__utm.gif?utmwv=4.6.5&")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("  Err=")) << lines[2];
    // Only "Found" arrives, so the failed request ahead of it did not hold up the queue.
    ASSERT_EQ(Seen_().size(), 1u);
    EXPECT_EQ(Param(Seen_()[0], "utmp"), "Found");
}

TEST_F(TrackingTest, TheDomainHashAndEscaping) {
    EXPECT_EQ(Tracking::DomainHash(""), "1");
    EXPECT_EQ(Tracking::DomainHash("abc"), "37651568");
    // A space becomes a plus; &, = and / are percent-encoded; é goes out as its two UTF-8 bytes,
    // C3 and A9; the tilde stays as it is.
    EXPECT_EQ(Tracking::Escape("a b&c=d/é~"), "a+b%26c%3Dd%2F%C3%A9~");
}

}  // namespace

namespace {

TEST_F(TrackingTest, OnIOSEveryRequestCarriesTheUserAgentItLogged) {
    // Platform and model have to be in place before Init, which logs the user agent that depends
    // on them.
    engine::Application::SetPlatform(engine::Platform::IPhonePlayer);
    engine::SystemInfo::SetDeviceModel("iPad4,1");
    // Needs a route of its own because the shared handler does not keep headers. The User-Agent is
    // stored in the path field, which the last check compares with the logged line.
    server_.routes().Get("/agent/__utm.gif", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        seen_.push_back({req.get_header_value("User-Agent"), req.target, {}});
        res.set_content("GIF89a", "image/gif");
    });
    Tracking::analyticsURL = server_.Url("/agent");
    LogLines();
    Tracking::Init("UA-1", "a.example", false, false, false);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(Mozilla/5\.0 \(iPad; U; CPU OS [0-9_]+ like Mac OS X; en-en\) )"
                                                      R"(AppleWebKit/533\.17\.9 \(KHTML, like Gecko\) Mobile)")))
        << lines[0];
    Tracking::LogPage("Title");
    SendAll();
    ASSERT_EQ(Seen_().size(), 1u);
    EXPECT_EQ(Seen_()[0].path, lines[0]);  // the header the server saw
}

}  // namespace
