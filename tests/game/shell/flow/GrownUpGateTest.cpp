// The grown-up gate in the game's scene, on a 540 x 960 screen in French, touched where
// fingers land: an outside link on the info page waits behind it; a grown-up who reads the
// words taps the numbers and the link opens once; a child's taps (on the words, the card,
// the veil, the close cross, keys at random, the back key) never open it and leave the info
// page as it was.
#include "game/shell/flow/GrownUpGate.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/math/Random.h"
#include "engine/native/ChildProcesses.h"
#include "engine/native/DesktopOpener.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/shell/flow/NavigationManager.h"
#include "tests/game/shell/GrownUpReader.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/UIRoot.h"

namespace wooltest {
namespace {

using game::GrownUpGate;
using game::NavigationManager;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSettle = 40;  // frames: a transition and its fade
constexpr const char* kGate = "UI Root/GrownUpGate";

class GrownUpGateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::French);
        engine::Screen::SetSize(kWidth, kHeight);
        record_ = dir_.path() + "/opened";
        const std::string program = dir_.path() + "/opener";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << record_ << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        engine::DesktopOpener::SetProgram(program);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
        Step(2 + kSettle);  // the title page, settled
        Tap("UI Root/Title/InfoButton");
        Step(kSettle);
        ASSERT_EQ(NavigationManager::CurrentPage(), game::EP_INFO);
    }
    void TearDown() override {
        engine::DesktopOpener::Reset();
        EngineFixture::TearDown();
    }

    static engine::GameObject* Find(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // Where the UI camera draws the object's centre, in screen pixels (off the screen for
    // an object that is not there).
    static engine::Vector2 ScreenOf(const engine::GameObject* object) {
        const ui::UIRoot* root = object ? object->GetComponentInParent<ui::UIRoot>() : nullptr;
        const engine::Camera* camera = root ? root->uiCamera.Get() : nullptr;
        if (!camera) return {-1, -1};
        const engine::Vector3 s = camera->WorldToScreenPoint(object->transform()->position());
        return {s.x, s.y};
    }
    void Tap(engine::Vector2 at) {
        input().TouchDown(0, at);
        Step(2);
        input().TouchUp(0, at);
        Step(2);
    }
    void Tap(const std::string& path) { Tap(ScreenOf(Find(path))); }
    void TapKey(int digit) { Tap(std::string(kGate) + "/Key" + std::to_string(digit)); }
    static engine::InputState& input() { return engine::InputModule::Current()->state(); }

    static GrownUpGate& Gate() { return *GrownUpGate::sInst; }
    static bool CardShown() { return Gate().card && Gate().card->activeInHierarchy(); }
    void AskForTheFirstLink() {
        Tap("UI Root/Info/PellworthButton");
        ASSERT_TRUE(Gate().IsOpen());
        ASSERT_TRUE(CardShown());
    }

    // The addresses the opener was given, once every opener started has ended (they run as
    // processes of their own: waited for in real time, with a deadline).
    std::vector<std::string> Opened() {
        auto* children = engine().GetModule<engine::ChildProcesses>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (children->running() > 0 && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::ifstream in(record_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    TempDir dir_;
    std::string record_;
};

TEST_F(GrownUpGateTest, HelloAGrownUpReadsTheWordsTapsTheNumbersAndTheLinkOpensOnce) {
    AskForTheFirstLink();
    EXPECT_TRUE(Opened().empty()) << "nothing leaves the game before the gate is passed";
    const std::vector<int> digits = ReadGateAsGrownUp(Gate());
    ASSERT_EQ(digits.size(), 3u);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        ASSERT_GE(digits[i], 0) << "a word in French names a digit: " << Gate().words[i]->text;
        EXPECT_EQ(digits[i], Gate().asked()[i]);
    }
    EXPECT_EQ(Gate().words[0]->text, ui::Localization::Get("#Digit_" + std::to_string(digits[0])));
    for (int digit : digits) TapKey(digit);
    EXPECT_FALSE(Gate().IsOpen());
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://pellworth.example/games"});
    EXPECT_EQ(NavigationManager::CurrentPage(), game::EP_INFO) << "the page stays as it was";
}

// Each of a child's ways at the gate, from a fresh gate over the info page: the link never
// opens, the card goes or stays as said, and the info page underneath is never touched.
TEST_F(GrownUpGateTest, AChildsTapsAreRefusedAndTheInfoPageStaysAsItWas) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool cardStays;  // taps that miss the keys leave the gate up
    };
    const std::vector<Case> cases = {
        {"taps on the words, the picture and the prompt",
         [this] {
             for (const char* part : {"Word0", "Word1", "Word2", "Icon", "Prompt"}) Tap(std::string(kGate) + "/" + part);
         },
         true},
        {"taps on the card's rim and on the veil around it, over the info page's buttons",
         [this] {
             Tap(engine::Vector2{kWidth / 2.0f, 40.0f});
             Tap(ScreenOf(Find("UI Root/Info/CloseButton")));
             Tap(ScreenOf(Find("UI Root/Info/WatchTrailerButton")));
         },
         true},
        {"the close cross", [this] { Tap(std::string(kGate) + "/CloseButton"); }, false},
        {"the back key",
         [this] {
             input().KeyDown(engine::KeyCode::Escape);
             Step();
             input().KeyUp(engine::KeyCode::Escape);
             Step();
         },
         false},
        {"a key the first word does not name", [this] { TapKey((Gate().asked()[0] + 1) % 10); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!Gate().IsOpen()) AskForTheFirstLink();
        c.act();
        EXPECT_EQ(Gate().IsOpen(), c.cardStays);
        EXPECT_EQ(CardShown(), c.cardStays);
        EXPECT_EQ(NavigationManager::CurrentPage(), game::EP_INFO);
        EXPECT_TRUE(Find("UI Root/Info") && Find("UI Root/Info")->activeSelf());
        Step(kSettle);
    }
    EXPECT_TRUE(Opened().empty());
}

// A child at the keypad, tapping keys at random until the gate shuts, again and again: the
// first wrong key shuts it, so three lucky taps in a row are needed (one round in 720), and
// these seeded rounds have none; each time the info page comes back unchanged.
TEST_F(GrownUpGateTest, KeysTappedAtRandomNeverPassTheGate) {
    engine::Random::Seed(5);
    for (int round = 0; round < 40; ++round) {
        AskForTheFirstLink();
        for (int taps = 0; Gate().IsOpen() && taps < 3; ++taps) TapKey(engine::Random::Range(0, 10));
        EXPECT_FALSE(Gate().IsOpen()) << "round " << round;
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(NavigationManager::CurrentPage(), game::EP_INFO);
}

}  // namespace
}  // namespace wooltest
