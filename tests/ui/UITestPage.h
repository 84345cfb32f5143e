// The UI test page (assets/scenes/ui_test_page.json) on a 540 x 960 headless screen, with
// scripted input when a test gives one: the page's 1080 x 1920 layout at half size.
#pragma once

#include <fstream>
#include <string>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace wooltest {

class UITestPage : public EngineFixture {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr float kScale = 0.5f;  // screen pixels per virtual pixel

    // The screen pixel of a point of the page (virtual pixels from the centre), as a script
    // writes it.
    static std::string ScreenOf(float x, float y) {
        return std::to_string(static_cast<int>(kWidth / 2 + x * kScale)) + " " +
               std::to_string(static_cast<int>(kHeight / 2 + y * kScale));
    }

protected:
    engine::EngineOptions Options() override {
        engine::EngineOptions options = EngineFixture::Options();
        if (!script_.empty()) options.device.inputScript = script_;
        return options;
    }
    // Starts again with this input script, on the page.
    void LoadPage(const std::string& script = "") {
        if (!script.empty()) {
            script_ = dataDir() + "/input.txt";
            std::ofstream(script_) << script;
            Restart();
        }
        engine::Screen::SetSize(kWidth, kHeight);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("ui_test_page"));
    }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find("UI Root/" + path); }
private:
    std::string script_;
};

}  // namespace wooltest
