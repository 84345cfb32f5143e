#include "lib/remote/Textures.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Textures;

class TexturesTest : public wooltest::EngineFixture {
protected:
    std::string Log() { return lib::DevPanel::component()->messages; }
};

TEST_F(TexturesTest, HelloAMissingStreamingAssetCompletesAtOnceWithNoneAndNoLoad) {
    int calls = 0;
    std::shared_ptr<engine::Texture> result = std::make_shared<engine::Texture>(1, 1);
    Textures::LoadFromStreamingAssets("nowhere.png", [&](std::shared_ptr<engine::Texture> t) {
        ++calls;
        result = std::move(t);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Textures::loadsInFlight(), 0u);
    EXPECT_NE(Log().find("0000 Textures.StreamingAssetsFileURL: File not found in StreamingAssets: nowhere.png"),
              std::string::npos);
    lib::DevPanel::component()->messages.clear();
    EXPECT_EQ(Textures::StreamingAssetsFileURL("nowhere.png", true), std::nullopt);
    EXPECT_TRUE(Log().empty());
}

TEST_F(TexturesTest, FilesThatCannotBeReadOrDecodedGiveNone) {
    const std::string notPicture = WriteResource("resources/notes.txt", "hello");
    for (const std::string& path : {dataDir() + "/no/such/file.png", notPicture}) {
        int calls = 0;
        EXPECT_EQ(Textures::LoadFromFilepath(path, [&](std::shared_ptr<engine::Texture> t) { calls += t ? 10 : 1; }), nullptr);
        EXPECT_EQ(calls, 1) << path;
        EXPECT_NE(Log().find("Textures: Could not load " + path + " ("), std::string::npos) << path;
    }
}

}  // namespace
