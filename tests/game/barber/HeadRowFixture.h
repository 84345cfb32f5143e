// The barber page's row of heads built in code for the barber tests: a game manager with its
// blank texture, a scroll view with its centring component and the avatar selector, heads
// made from a small template (a face quad at the root, a picture child, an ear, a drawn
// face) whose pictures are tiny files of the test's own resources folder.
#pragma once

#include <string>
#include <vector>

#include "tests/game/GroomingFixture.h"
#include "engine/image/PngCodec.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Texture.h"
#include "game/barber/AvatarSelector.h"
#include "game/shell/flow/TextureManager.h"
#include "ui/scroll/UICenterOnChild.h"
#include "ui/scroll/UIDragScrollView.h"
#include "ui/scroll/UIScrollView.h"

namespace wooltest {

inline constexpr const char* kTestHeadTemplate = R"({"name": "Head", "scale": [0.5, 0.5, 1],
  "components": [{"type": "UIDragScrollView"}, {"type": "QuadRenderer"}],
  "children": [{"name": "Picture", "scale": [1, 1, 1],
                "components": [{"type": "QuadRenderer"}, {"type": "TextureManager"}, {"type": "UIDragScrollView"}]},
               {"name": "Ear", "components": [{"type": "UIDragScrollView"}]},
               {"name": "DrawnFace", "components": [{"type": "QuadRenderer"}]}]})";

class HeadRowFixture : public GroomingFixture {
protected:
    static constexpr int kMaxHeads = 5;

    void SetUp() override {
        GroomingFixture::SetUp();
        WriteResource("resources/Prefabs/TestHead.json", kTestHeadTemplate);
        const std::vector<std::uint8_t> png = engine::PngCodec::Encode(engine::Image(8, 8, engine::PixelFormat::RGBA32));
        for (int i = 0; i < kMaxHeads; ++i) {
            WriteResource("resources/Heads/test_" + std::to_string(i) + ".png", std::string(png.begin(), png.end()));
        }
    }
    // The game manager (unless one exists) with a blank texture.
    void MakeGameManager() {
        game::GameManager* game = game::GameManager::sInst;
        if (!game) game = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        game->blankTexture = std::make_shared<engine::Texture>(1, 1);
    }
    // A row of n heads, markers at local x 0 and `spacing`; built at the end of the next frame.
    game::AvatarSelector* MakeRow(int n, float spacing = 400.0f) {
        MakeGameManager();
        auto* markers = engine::GameObject::Create("Markers");
        auto* row = engine::GameObject::Create("Row");
        row->SetActive(false);
        view = row->AddComponent<ui::UIScrollView>();
        centring = row->AddComponent<ui::UICenterOnChild>();
        selector = row->AddComponent<game::AvatarSelector>();
        for (float x : {0.0f, spacing}) {
            auto* marker = engine::GameObject::Create("Marker", markers->transform());
            marker->transform()->SetLocalPosition({x, 0, 0});
            selector->markers.emplace_back(marker);
        }
        for (int i = 0; i < n; ++i) {
            selector->avatarResourceList.push_back("Heads/test_" + std::to_string(i));
            selector->faceBlueprint.emplace_back(engine::Resources::LoadTemplate("Prefabs/TestHead"));
        }
        row->SetActive(true);
        return selector;
    }
    std::vector<bool> Loaded() const {
        std::vector<bool> out;
        for (const auto& tm : selector->facesTM) out.push_back(tm->loaded());
        return out;
    }

    ui::UIScrollView* view = nullptr;
    ui::UICenterOnChild* centring = nullptr;
    game::AvatarSelector* selector = nullptr;
};

}  // namespace wooltest
