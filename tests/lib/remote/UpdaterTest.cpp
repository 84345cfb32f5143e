/*
 * Checks the updater that supplies an application with JSON: its constructor hands over the cached
 * copy or the built-in default, then a fetch brings newer data or, when it fails, the last good
 * copy again. The fixture's server notes the address and body of requests, and its updaters record
 * hand-overs and failures. A test picks the starting state by writing the build version and the
 * JSON into the preferences, then steps frames until a given number of hand-overs. That number is
 * usually two, one from the constructor and one from the fetch.
 */
#include "lib/remote/Updater.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "lib/diagnostics/build/Build.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "engine/web/WebRequest.h"
#include "lib/events/Delays.h"
#include "tests/engine/web/LocalServer.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;
using lib::Updater;

// Written without spaces because it is compared with the output of dump(), which puts none in; a
// space here would make equal data look different.
constexpr const char* kDefault = R"({"colour":"shipped"})";

class UpdaterTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& routes = server_.routes();
        // Also under a folder ("/case1/data.json"), so that a test's cases each have an address
        // of their own and a late request from an earlier case is never counted in a later one.
        routes.Get(R"((/\w+)?/data\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            res.set_content(R"({"colour":"fetched"})", "application/json");
        });
        // Answers with another colour than the GET route, so the data handed over tells which
        // method was used.
        routes.Post(R"((/\w+)?/data\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            res.set_content(R"({"colour":"posted"})", "application/json");
        });
        server_.Start();
    }
    // Both lists grow under the same lock, so the same index in each belongs to the same request.
    void Note(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        targets_.push_back(req.target);
        bodies_.push_back(req.body);
    }
    std::vector<std::string> Targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    // The targets and bodies of the requests made to `path` (with or without a query).
    void RequestsTo(const std::string& path, std::vector<std::string>& targets, std::vector<std::string>& bodies) {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            // Compares only the beginning, so "/case1/data.json?r=123456" counts as a request to
            // "/case1/data.json".
            if (targets_[i].compare(0, path.size(), path) != 0) continue;
            targets.push_back(targets_[i]);
            bodies.push_back(bodies_[i]);
        }
    }
    // Makes an updater that notes every hand-over and failure.
    std::unique_ptr<Updater> Make(const std::string& url, bool cacheBuster = true,
                                  std::optional<std::string> post = std::nullopt, bool silent = false) {
        // Each updater made here is named "colours" and so shares the same stored keys; a second
        // one sees what the first has cached.
        return std::make_unique<Updater>(
            "colours", url, kDefault, [this](const nlohmann::json& data) { handed.push_back(data.dump()); },
            cacheBuster, std::move(post), silent, [this] { ++failures; });
    }
    // Makes an updater that takes only objects whose colour is text.
    std::unique_ptr<Updater> MakeChecked(const std::string& url) {
        return std::make_unique<Updater>(
            "colours", url, kDefault, [this](const nlohmann::json& data) { handed.push_back(data.dump()); }, true,
            std::nullopt, false, [this] { ++failures; }, [](const nlohmann::json& data) {
                // The check gives an empty text to accept the data and a reason to refuse it.
                // is_object() comes first because value() throws on anything but an object; a
                // missing colour reads as null, which is not text either.
                return data.is_object() && data.value("colour", nlohmann::json()).is_string() ? "" : "no colour";
            });
    }
    // Frames (that never wait) until the updater has handed over `count` times in all.
    void StepUntilHandedOver(std::size_t count) {
        // The wait ends at `count` or more and the check then asks for exactly `count`, so one
        // hand-over too many fails as well.
        StepUntil([&] { return handed.size() >= count; });
        ASSERT_EQ(handed.size(), count);
    }
    std::vector<std::string> LogLines() { return wooltest::TakeDevLogLines(); }
    std::string Cached() { return PlayerPrefs::GetString("UpdaterJSON_colours"); }

    std::mutex mutex_;
    std::vector<std::string> targets_;
    std::vector<std::string> bodies_;
    std::vector<std::string> handed;
    int failures = 0;
    // Last, so it stops (and its handlers end) before what they write to goes.
    wooltest::LocalServer server_;
};

// The preferences start without a build version, which counts as a new build: the default is
// handed over inside the constructor and the current version is stored. The fetched answer then
// replaces both the data in memory and the cached copy, and the request is let go.
TEST_F(UpdaterTest, HelloTheDefaultComesAtOnceAndTheFetchedDataASecondAfterItArrives) {
    auto updater = Make(server_.Url("/data.json"));
    ASSERT_EQ(handed, std::vector<std::string>{kDefault});  // before the constructor returned
    EXPECT_TRUE(updater->isReady());
    EXPECT_EQ(PlayerPrefs::GetString("UpdaterBuildVersion_colours"), lib::Build::majorMinorRevision());
    StepUntilHandedOver(2);
    EXPECT_EQ(handed.back(), R"({"colour":"fetched"})");
    EXPECT_EQ(Cached(), R"({"colour":"fetched"})");
    EXPECT_EQ(updater->data()["colour"], "fetched");
    EXPECT_EQ(updater->request(), nullptr);
    EXPECT_EQ(failures, 0);
    const std::vector<std::string> lines = LogLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Updater(colours): New version of app, using default data");
    // The cache buster is six digits in a query named r.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(Updater\(colours\): Checking http://127\.0\.0\.1:\d+/data\.json\?r=\d{6})")))
        << lines[1];
}

// The cached copy is trusted only while the stored build version equals the running one. On a new
// build it is not just passed over: the default is written over it.
TEST_F(UpdaterTest, ALaterStartHandsOverTheCacheButANewBuildStartsFromTheDefault) {
    PlayerPrefs::SetString("UpdaterBuildVersion_colours", lib::Build::majorMinorRevision());
    PlayerPrefs::SetString("UpdaterJSON_colours", R"({"colour":"cached"})");
    auto same = Make(server_.Url("/data.json"));
    EXPECT_EQ(handed.front(), R"({"colour":"cached"})");
    // Ends the first updater before the list is cleared, so that its own fetch cannot add to the
    // second one's hand-overs.
    same.reset();
    handed.clear();
    PlayerPrefs::SetString("UpdaterBuildVersion_colours", "0.0.1");
    PlayerPrefs::SetString("UpdaterJSON_colours", R"({"colour":"newer download"})");
    auto newBuild = Make(server_.Url("/data.json"));
    EXPECT_EQ(handed.front(), kDefault);
    EXPECT_EQ(Cached(), kDefault);
}

// Runs the same two fetches with a cache buster, without one, and with one on a posted body. The
// repeat has to make a new cache buster but send the body unchanged.
TEST_F(UpdaterTest, EveryFetchHasAFreshCacheBusterAndRepeatsPostTheSameBody) {
    struct Case {
        bool cacheBuster;
        std::optional<std::string> body;
    };
    const Case cases[] = {{true, std::nullopt}, {false, std::nullopt}, {true, std::string("who=ewe")}};
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        const std::string path = "/case" + std::to_string(n) + "/data.json";
        handed.clear();
        auto updater = Make(server_.Url(path), c.cacheBuster, c.body);
        // The interval is in minutes: 0.05 x 60 = 3 s.
        updater->CheckRepeatedly(0.05f);  // every 3 s of real time
        StepUntilHandedOver(2);
        Step(150);                         // the repeat's fetch
        // The third hand-over belongs to the repeat: the constructor's, the first fetch's, then
        // this one.
        StepUntilHandedOver(3);
        // A slow machine may already have begun the next repeat by now: at least the two.
        std::vector<std::string> targets, bodies;
        RequestsTo(path, targets, bodies);
        ASSERT_GE(targets.size(), 2u);
        for (const std::string& target : targets) {
            if (c.cacheBuster) {
                EXPECT_TRUE(std::regex_match(target, std::regex(R"(/case\d/data\.json\?r=\d{6})"))) << target;
            } else {
                // Without the cache buster the address is asked for exactly as given, with no
                // query at all.
                EXPECT_EQ(target, path);
            }
        }
        if (c.cacheBuster) {
            // The same digits twice could let a cache in between answer the repeat with its old
            // copy.
            EXPECT_NE(targets[0], targets[1]);
        }
        if (c.body) {
            for (const std::string& body : bodies) EXPECT_EQ(body, *c.body);
            EXPECT_EQ(handed.back(), R"({"colour":"posted"})");
        }
    }
}

// The cache buster follows with '&' when the address already has a query and with '?' when it has
// none. It goes before a fragment, because what follows '#' is not sent to the server:
// "/strict.json?v=2#top" is asked for as "/strict.json?v=2&r=" and six digits.
TEST_F(UpdaterTest, TheCacheBusterJoinsAQueryTheAddressAlreadyHas) {
    // A strict server: a query with a second '?' in it is a bad request.
    server_.routes().Get("/strict.json", [this](const httplib::Request& req, httplib::Response& res) {
        Note(req);
        // The first and the last '?' are at different places only when there is more than one.
        if (req.target.find('?') != req.target.rfind('?')) {
            res.status = 400;
            return;
        }
        res.set_content(R"({"colour":"strict"})", "application/json");
    });
    struct Case {
        std::string address;  // after the server's root
        std::string target;   // what the server is asked for
    };
    const Case cases[] = {
        {"/strict.json?v=2", R"(/strict\.json\?v=2&r=\d{6})"},
        {"/strict.json?v=2#top", R"(/strict\.json\?v=2&r=\d{6})"},
        {"/strict.json#top", R"(/strict\.json\?r=\d{6})"},
    };
    for (const Case& c : cases) {
        targets_.clear();
        handed.clear();
        failures = 0;
        auto updater = Make(server_.Url(c.address));
        StepUntilHandedOver(2);
        EXPECT_EQ(handed.back(), R"({"colour":"strict"})") << c.address;
        EXPECT_EQ(failures, 0) << c.address;
        ASSERT_EQ(Targets().size(), 1u) << c.address;
        EXPECT_TRUE(std::regex_match(Targets()[0], std::regex(c.target))) << c.address << " asked for " << Targets()[0];
    }
}

// CheckNow always drops the scheduled repeat, but while a fetch is running it starts no other and
// schedules nothing. Only a CheckNow made when idle fetches and starts the repetition again.
TEST_F(UpdaterTest, CheckNowDuringAFetchStartsNothingAndStopsTheRepetition) {
    server_.routes().Get("/slow.json", [this](const httplib::Request& req, httplib::Response& res) {
        Note(req);
        server_.HoldUntilReleased();
        res.set_content("{}", "application/json");
    });
    auto updater = Make(server_.Url("/slow.json"));
    updater->CheckRepeatedly(0.01f);
    const engine::WebRequest* first = updater->request();
    updater->CheckNow();
    // The same pointer means that the running request was neither cancelled nor replaced.
    EXPECT_EQ(updater->request(), first);
    EXPECT_TRUE(lib::Delays::Scheduled().empty());
    server_.Release();
    StepUntilHandedOver(2);
    Step(120);  // well past the 0.6 s the repeat would have taken
    EXPECT_EQ(Targets().size(), 1u);
    updater->CheckNow();  // idle now: fetches, and the repetition starts again
    EXPECT_NE(updater->request(), nullptr);
    EXPECT_EQ(lib::Delays::Scheduled().size(), 1u);
}

// A finished answer waits about a second before it is handed over, and a new fetch may begin in
// that time. The old answer's hand-over must let go of its own request only; if it cleared the
// newer one, the third hand-over would never come.
TEST_F(UpdaterTest, AFetchStartedWhileAResultWaitsIsNotDroppedByThatResultsHandOver) {
    auto updater = Make(server_.Url("/data.json"));
    // Stops as soon as the answer is in, which is still inside that waiting second.
    StepUntil([&] { return updater->request() && updater->request()->isDone(); });
    ASSERT_TRUE(updater->request()->isDone());  // stored; the hand-over comes a second later
    updater->RepeatCheck();
    const engine::WebRequest* second = updater->request();
    StepUntilHandedOver(3);  // the first result's hand-over, then the second's
    EXPECT_EQ(Targets().size(), 2u);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(updater->request(), nullptr);
}

// BeginSafeBoot leaves a key in the preferences and EndSafeBoot removes it, so a key still there
// at the next BeginSafeBoot means that the start before it never finished. The cached copy is then
// passed over although it is valid JSON of the running build, since it may be what stopped the
// start.
TEST_F(UpdaterTest, AStartAfterAnInterruptedStartHandsOverTheDefaultToEveryUpdater) {
    Updater::BeginSafeBoot();
    EXPECT_FALSE(Updater::lastBootFailed);
    Updater::EndSafeBoot();
    EXPECT_FALSE(PlayerPrefs::HasKey("Updater_SafeBootDetect"));
    Updater::BeginSafeBoot();  // this start is cut short: no EndSafeBoot
    PlayerPrefs::SetString("UpdaterBuildVersion_colours", lib::Build::majorMinorRevision());
    PlayerPrefs::SetString("UpdaterJSON_colours", R"({"colour":"crashes the game"})");
    PlayerPrefs::SetString("UpdaterBuildVersion_other", lib::Build::majorMinorRevision());
    Restart();
    Updater::BeginSafeBoot();
    EXPECT_TRUE(Updater::lastBootFailed);
    LogLines();
    auto first = Make(server_.Url("/data.json"));
    // The second updater shows that the mark holds for the whole start and is not used up by the
    // first one to read it.
    Updater other("other", server_.Url("/data.json"), "[]", {});
    EXPECT_EQ(handed.front(), kDefault);
    const std::vector<std::string> lines = LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Updater(colours): Previous boot failed, using safe data"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Updater(other): Previous boot failed, using safe data"), 1);
}

// Silence concerns the log only: a failed fetch still hands over the data again and still calls
// the failure callback once.
TEST_F(UpdaterTest, SilentWritesNoLineButCallsBack) {
    auto updater = Make("http://127.0.0.1:1/refused", true, std::nullopt, true);
    StepUntilHandedOver(2);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(UpdaterTest, ADamagedCachedCopyReadsAsAbsentWithOneLine) {
    // The build version matches, so the updater does try the cached copy; otherwise it would take
    // the default without reading the damage.
    PlayerPrefs::SetString("UpdaterBuildVersion_colours", lib::Build::majorMinorRevision());
    PlayerPrefs::SetString("UpdaterJSON_colours", R"({"colour": "cut sh)");
    LogLines();
    auto updater = Make("http://127.0.0.1:1/refused");
    EXPECT_EQ(handed.front(), kDefault);
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].starts_with("Updater(colours): Parse error in JSON (")) << lines[0];
}

// Whatever the network does, the last good copy stays cached and is handed over again, the
// failure is reported, and the frames go on.
TEST_F(UpdaterTest, HostileAnswersKeepTheLastGoodCopy) {
    auto& routes = server_.routes();
    routes.Get("/404", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // The body is good JSON, so only the status can keep it out of the cache.
    routes.Get("/500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(R"({"colour":"error page"})", "application/json");
    });
    routes.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("\x89PNG\r\n\x1a\n not json at all", "application/json");
    });
    routes.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"colour":"half)", "application/json");
    });
    // The brackets match, so this is correct JSON and only its depth is the reason to refuse it.
    routes.Get("/deep", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100000, '[') + std::string(100000, ']'), "application/json");
    });
    // The brackets and quotes add four bytes to a text as long as the limit, so the answer is four
    // bytes over and otherwise readable.
    routes.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[\"" + std::string(Updater::kMaxResponseBytes, 'w') + "\"]", "application/json");
    });
    routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    routes.Get("/stalled", [this](const httplib::Request&, httplib::Response& res) {
        server_.HoldUntilReleased();
        res.set_content("{}", "application/json");
    });
    // Sends 40 spaces 50 ms apart, about 2 s in all against the limit of 0.5 s. Spaces before a
    // value are allowed in JSON, so an updater that waited for the end would accept "{}" and lose
    // the good copy.
    routes.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
            for (int i = 0; i < 40 && sink.is_writable(); ++i) {
                sink.write(" ", 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            sink.write("{}", 2);
            sink.done();
            return true;
        });
    });
    Updater::fetchTimeoutSeconds = 0.5f;
    const std::string good = R"({"colour":"last good"})";
    for (const char* path : {"/404", "/500", "/garbage", "/truncated", "/deep", "/huge", "/to-file", "/stalled", "/trickle",
                             "refused"}) {
        // Stored again for each case, so that every round starts from the good copy with a
        // matching build version.
        PlayerPrefs::SetString("UpdaterBuildVersion_colours", lib::Build::majorMinorRevision());
        PlayerPrefs::SetString("UpdaterJSON_colours", good);
        handed.clear();
        failures = 0;
        LogLines();
        // "refused" is not a path but a mark for the one case that goes to a local port where no
        // connection is expected to be taken.
        const std::string url = std::string(path) == "refused" ? "http://127.0.0.1:1/" : server_.Url(path);
        auto updater = Make(url);
        StepUntilHandedOver(2);
        // The first is the cached copy from the constructor, the second the same copy handed over
        // again after the failure.
        EXPECT_EQ(handed, (std::vector<std::string>{good, good})) << path;
        EXPECT_EQ(Cached(), good) << path;
        EXPECT_EQ(failures, 1) << path;
        const std::vector<std::string> lines = LogLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Updater(colours): Using previous cached data"), lines.end())
            << path;
    }
}

// An answer that is JSON of a shape the application does not read is neither cached nor
// handed over, whatever it is; a cached copy of that shape (stored before the check, or by
// hand) reads as absent with one line, at every start, and the default goes in its place.
TEST_F(UpdaterTest, DataOfTheWrongShapeIsNotCachedOrHandedOver) {
    const std::string good = R"({"colour":"last good"})";
    // All four are correct JSON, so parsing lets them through and only the updater's check can
    // refuse them: two are not objects, one has a number for its colour, and null holds nothing.
    for (const char* answer : {"[1,2,3]", "5", R"({"colour":5})", "null"}) {
        server_.routes().Get("/shape", [answer](const httplib::Request&, httplib::Response& res) {
            res.set_content(answer, "application/json");
        });
        PlayerPrefs::SetString("UpdaterBuildVersion_colours", lib::Build::majorMinorRevision());
        PlayerPrefs::SetString("UpdaterJSON_colours", good);
        handed.clear();
        failures = 0;
        LogLines();
        auto updater = MakeChecked(server_.Url("/shape"));
        StepUntilHandedOver(2);
        EXPECT_EQ(handed, (std::vector<std::string>{good, good})) << answer;
        EXPECT_EQ(Cached(), good) << answer;
        EXPECT_EQ(failures, 1) << answer;
        const std::vector<std::string> lines = LogLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "Updater(colours): Error: the answer is not data this application reads (no colour)"),
                  lines.end())
            << answer;
        updater.reset();

        // Puts the refused answer in the cache itself, with the build version still matching, to
        // show that the check is also made on what is read at the start.
        PlayerPrefs::SetString("UpdaterJSON_colours", answer);
        handed.clear();
        updater = MakeChecked("http://127.0.0.1:1/refused");
        // No frame has been stepped since the updater was made, so the single hand-over is the
        // constructor's and the refused connection plays no part in it.
        ASSERT_EQ(handed.size(), 1u) << answer;
        EXPECT_EQ(handed[0], kDefault) << answer;
        const std::vector<std::string> startLines = LogLines();
        EXPECT_EQ(std::count(startLines.begin(), startLines.end(), "Updater(colours): Parse error in JSON (no colour)"), 1)
            << answer;
    }
}

}  // namespace
