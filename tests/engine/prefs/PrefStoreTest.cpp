#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"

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
    PlayerPrefs::Save();
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("musicMute"), 1);
}

TEST_F(PrefStoreTest, DamagedFileIsReportedAndReadAsEmpty) {
    const std::string file = engine().prefs().file();
    std::ofstream(file) << "{\"half\": {\"int\": 3";
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("half"));
    EXPECT_TRUE(console_.Contains("damaged"));
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

// A child process saves a growing store over and over and is killed at a varying moment
// after its first save; whatever it left must read as a whole store, old or new.
TEST_F(PrefStoreTest, KilledInTheMiddleOfSavingLeavesAWholeStore) {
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
                store.Set("key" + std::to_string(i % 200), std::string(200, static_cast<char>('a' + i % 26)));
                store.Set("count", i);
                store.Save();
                if (i == 0 && write(ready[1], "s", 1) != 1) _exit(1);
            }
        }
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the child saved once";
        close(ready[0]);
        usleep(500 + round * 400);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        engine::ConsoleCapture capture;
        engine::PrefStore reread(file);
        EXPECT_FALSE(capture.Contains("damaged")) << "round " << round;
        EXPECT_NE(reread.Find("count"), nullptr) << "round " << round;
    }
}

}  // namespace
