#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
// The folders flushed to disk so far, as the program asks for them.
std::vector<std::string>& FlushedFolders() {
    static std::vector<std::string> folders;
    return folders;
}
}  // namespace

// Stands in for the C library's fsync in this test program, noting every folder flushed and
// passing every call on.
extern "C" int fsync(int fd) {
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        // readlink writes no terminator, so the zeroed buffer and the byte held back keep the path
        // a valid string.
        char path[PATH_MAX] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        if (readlink(link.c_str(), path, sizeof path - 1) > 0) FlushedFolders().push_back(path);
    }
    // RTLD_NEXT finds the next definition of fsync after this one; calling it by name here would
    // recurse without end. The lookup is done once and kept.
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

using engine::PlayerPrefs;

class PrefStoreTest : public wooltest::EngineFixture {};

TEST_F(PrefStoreTest, HelloValuesSurviveARestart) {
    PlayerPrefs::SetInt("audioMute", 1);
    PlayerPrefs::SetFloat("musicVolume", 0.5f);
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::SetString("LanguageCode", "fr");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("audioMute"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f) << "a whole float stays a float";
    EXPECT_EQ(PlayerPrefs::GetString("LanguageCode"), "fr");
    EXPECT_EQ(PlayerPrefs::GetInt("LanguageCode", 7), 7) << "another kind reads as the default";
    PlayerPrefs::DeleteKey("audioMute");
    EXPECT_FALSE(PlayerPrefs::HasKey("audioMute"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("musicVolume"));
}

TEST_F(PrefStoreTest, WipingTheSavedFilesLeavesThePreferences) {
    PlayerPrefs::SetInt("musicMute", 1);
    // Saving first puts the value on disk before the folder is removed.
    PlayerPrefs::Save();
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("musicMute"), 1);
}

TEST_F(PrefStoreTest, DamagedFileIsReportedAndReadAsEmpty) {
    const std::string file = engine().prefs().file();
    // Both braces are left open, so the JSON is cut short. The temporary stream closes at the end
    // of the statement, which puts the text in the file before the restart.
    std::ofstream(file) << "{\"half\": {\"int\": 3";
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("half"));
    EXPECT_TRUE(console_.Contains("damaged"));
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

// Numbers the store's kinds cannot hold, and entries of no kind the store keeps, are dropped
// with a line each, not wrapped, turned into infinity or lost without a word; the rest of the
// store loads.
TEST_F(PrefStoreTest, NumbersOutOfRangeAreDroppedWithALine) {
    struct Case {
        const char* entry;
        bool kept;
    };
    const Case cases[] = {
        {R"({"int": 99999999999})", false},
        {R"({"int": -2147483649})", false},
        {R"({"int": 18446744073709551615})", false},
        {R"({"float": 1e300})", false},
        {R"({"float": -1e39})", false},
        {R"({"int": 2147483647})", true},
        {R"({"int": -2147483648})", true},
        {R"({"float": 3.4e38})", true},
        {R"({"int": "7"})", false},
        {R"({"string": 7})", false},
        {R"({"bool": true})", false},
        {R"({"int": 1, "float": 2.0})", false},
        {R"(5)", false},
        {R"([{"int": 1}])", false},
    };
    for (const Case& c : cases) {
        std::ofstream(engine().prefs().file()) << R"({"fine": {"int": 4}, "odd": )" << c.entry << "}";
        console_.Clear();
        engine::PrefStore store(engine().prefs().file());
        EXPECT_EQ(store.Has("odd"), c.kept) << c.entry;
        EXPECT_EQ(console_.Count("'odd'"), c.kept ? 0 : 1) << c.entry << "\n" << console_.All();
        ASSERT_NE(store.Find("fine"), nullptr) << c.entry;
        EXPECT_EQ(std::get<int>(*store.Find("fine")), 4);
    }
}

// A store of many bad entries says so in a few lines, not one a key.
TEST_F(PrefStoreTest, ManyDroppedEntriesTakeAFewLines) {
    std::string text = R"({"fine": {"int": 4})";
    for (int i = 0; i < 1000; ++i) text += ",\"bad" + std::to_string(i) + R"(": {"bool": 1})";
    std::ofstream(engine().prefs().file()) << text << "}";
    console_.Clear();
    engine::PrefStore store(engine().prefs().file());
    EXPECT_EQ(console_.Count("; dropped"), engine::PrefStore::kMaxDroppedLines) << console_.All();
    EXPECT_EQ(console_.Count("PlayerPrefs: 992 more entries in"), 1) << console_.All();
    EXPECT_TRUE(store.Has("fine"));
}

TEST_F(PrefStoreTest, AFolderWhereTheFileShouldBeIsReportedAndTheRunGoesOn) {
    const std::string file = dataDir() + "/folder-prefs.json";
    // Creating a folder at the file's own path makes both the load and the later save fail.
    std::filesystem::create_directories(file);
    engine::PrefStore store(file);
    EXPECT_EQ(console_.Count("a folder, not a file"), 1) << console_.All();
    store.Set("count", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(console_.Count("could not write"), 1) << console_.All();
}

// The rename that puts the new store in place is itself flushed to disk.
TEST_F(PrefStoreTest, SavingFlushesTheFolderAfterTheRename) {
    const std::string folder = dataDir() + "/flushed";
    engine::PrefStore store(folder + "/prefs.json");
    store.Set("count", 1);
    // Cleared after the store is built, so only flushes made by Save are compared.
    FlushedFolders().clear();
    ASSERT_TRUE(store.Save());
    // The recorded path comes from /proc with links resolved, so the expected one is made
    // canonical too. Exactly one folder flush is accepted.
    EXPECT_EQ(FlushedFolders(), std::vector<std::string>{std::filesystem::canonical(folder).string()});
}

// A child process saves a growing store over and over and is killed at a varying moment
// after its first save; whatever it left must read as a whole store, old or new.
TEST_F(PrefStoreTest, KilledInTheMiddleOfSavingLeavesAWholeStore) {
    // All rounds share this file, so each later child starts from what the killed one before it
    // left.
    const std::string file = dataDir() + "/crash-prefs.json";
    for (int round = 0; round < 25; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            engine::PrefStore store(file);
            for (int i = 0;; ++i) {
                // Keys repeat after 200, so the store grows to 200 long strings and then has its
                // values overwritten.
                store.Set("key" + std::to_string(i % 200), std::string(200, static_cast<char>('a' + i % 26)));
                store.Set("count", i);
                store.Save();
                // One byte tells the parent that a whole store exists. On failure _exit leaves
                // without running the test program's exit handlers in the child; otherwise the
                // loop ends only by the kill.
                if (i == 0 && write(ready[1], "s", 1) != 1) _exit(1);
            }
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early,
        // instead of blocking forever.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the child saved once";
        close(ready[0]);
        // The delay grows from 500 to 10100 microseconds over the 25 rounds, so the kill lands at
        // different points of a save.
        usleep(500 + round * 400);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure it has stopped writing before the file is read
        // again.
        waitpid(child, &status, 0);
        engine::ConsoleCapture capture;
        engine::PrefStore reread(file);
        EXPECT_FALSE(capture.Contains("damaged")) << "round " << round;
        // The first save already holds "count", so any whole store must have it, whichever save
        // was last to finish.
        EXPECT_NE(reread.Find("count"), nullptr) << "round " << round;
    }
}

}  // namespace
