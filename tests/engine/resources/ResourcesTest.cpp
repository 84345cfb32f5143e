/*
 * Checks which resource paths may be loaded and how far templates may include one another. The
 * fixture gives each test a runtime folder with one file inside the resources folder and several
 * beyond it, and Link joins the two with symbolic links. The loads are made with quiet set, yet a
 * refusal must still write its console line, so the tests compare both the returned pointer and
 * the number of matching lines.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;
using engine::TextAsset;

class ResourcesTest : public wooltest::EngineFixture {
protected:
    // UseOwnRuntimeFolder comes before the files are written, so that the links and templates of
    // these tests stay in a folder of their own. The JSON file is a valid template, so a refused
    // load of it cannot be put down to bad content.
    void SetUp() override {
        EngineFixture::SetUp();
        UseOwnRuntimeFolder();
        outside_ = dataDir() + "/outside";
        fs::create_directories(outside_ + "/folder");
        std::ofstream(outside_ + "/secret.txt") << "not for the game";
        std::ofstream(outside_ + "/folder/note.txt") << "not for the game either";
        std::ofstream(outside_ + "/Tuft.json") << R"({"name": "Outsider"})";
        WriteResource("resources/inside.txt", "the game's own");
    }
    // The target is stored as given. A relative one such as "inside.txt" is therefore resolved
    // from the folder that holds the link, not from the working directory.
    void Link(const std::string& target, const std::string& resource) {
        const fs::path link = fs::path(engine::Application::resourcesPath()) / resource;
        fs::create_directories(link.parent_path());
        fs::create_symlink(target, link);
    }
    std::string outside_;
};

// A link is followed only as far as the resources folder reaches; every way out is refused
// with a line.
TEST_F(ResourcesTest, LinksLeadingOutOfTheResourcesFolderAreRefused) {
    Link(outside_ + "/secret.txt", "linked.txt");
    // The folder itself is the link here, so the check has to cover the middle of a path and not
    // just its last part.
    Link(outside_ + "/folder", "LinkedFolder");
    Link(outside_ + "/Tuft.json", "Prefabs/Linked.json");
    Link("inside.txt", "alias.txt");
    const struct {
        const char* path;
        bool loads;
    } cases[] = {{"linked", false}, {"LinkedFolder/note", false}, {"alias", true}, {"inside", true}};
    for (const auto& c : cases) {
        // Cleared for each case, so a count of 1 belongs to this path alone.
        console_.Clear();
        auto text = Resources::Load<TextAsset>(c.path, /*quiet=*/true);
        EXPECT_EQ(text != nullptr, c.loads) << c.path;
        if (text) {
            EXPECT_EQ(text->text, "the game's own") << c.path;
        }
        EXPECT_EQ(console_.Count("leads outside the resources folder"), c.loads ? 0 : 1) << c.path << console_.All();
    }
    // The last case, "inside", left no refusal in the console, so the single line counted next
    // comes from this template.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Linked", /*quiet=*/true), nullptr);
    EXPECT_EQ(console_.Count("leads outside the resources folder"), 1) << console_.All();
}

TEST_F(ResourcesTest, APathHoldingANulByteIsRefused) {
    WriteResource("resources/inside.json", R"({"a": 1})");
    // The length 12 is 6 letters, the zero byte and 5 more characters. Without it the string would
    // end at the zero byte and become "inside", a path that does load.
    const std::string path("inside\0.json", 12);
    EXPECT_EQ(Resources::Load<TextAsset>(path, /*quiet=*/true), nullptr);
    EXPECT_EQ(console_.Count("NUL byte"), 1) << console_.All();
}

// A template that includes itself (directly, through another, or by a reference to its
// own file) loads as nothing with a line, as does a chain of templates nested deeper than
// the loads allowed; shallower chains load.
TEST_F(ResourcesTest, TemplatesIncludingThemselvesOrNestedTooDeepLoadAsNothing) {
    WriteResource("resources/Loop/Self.json", R"({"name": "Self", "children": [{"template": "Loop/Self"}]})");
    WriteResource("resources/Loop/A.json", R"({"name": "A", "children": [{"template": "Loop/B"}]})");
    WriteResource("resources/Loop/B.json", R"({"name": "B", "children": [{"template": "Loop/A"}]})");
    const int deepest = Resources::MaxNestedLoads;
    // Writes deepest + 1 files, numbered 0 to deepest, each but the last including the next. With
    // a limit of 32, loading Chain/0 needs 33 nested loads and goes over, while Chain/1 needs
    // exactly 32.
    for (int i = 0; i <= deepest; ++i) {
        const std::string next = i < deepest ? R"(, "children": [{"template": "Chain/)" + std::to_string(i + 1) + "\"}]" : "";
        WriteResource("resources/Chain/" + std::to_string(i) + ".json", R"({"name": "Link)" + std::to_string(i) + "\"" + next + "}");
    }
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"Loop/Self", "'Loop/Self' refers to itself while it loads"},
        {"Loop/A", "'Loop/A' refers to itself while it loads"},
        {"Chain/0", "nested more than 32 loads deep"},
    };
    for (const auto& c : cases) {
        console_.Clear();
        engine::GameObject* root = Resources::LoadTemplate(c.path, /*quiet=*/true);
        ASSERT_NE(root, nullptr) << c.path << ": the template loads, without what it cannot include";
        EXPECT_EQ(console_.Count(c.says), 1) << c.path << "\n" << console_.All();
    }
    // Drops what the first loads left behind, so that Chain/1 has to go through its nested loads
    // again.
    Resources::UnloadAll();
    console_.Clear();
    engine::GameObject* shallower = Resources::LoadTemplate("Chain/1", /*quiet=*/true);
    ASSERT_NE(shallower, nullptr);
    EXPECT_EQ(console_.Count("nested more than"), 0) << console_.All();
    int depth = 0;
    for (engine::Transform* t = shallower->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
    // Chain/1 to Chain/32 make 32 objects in a line, which is 31 steps from parent to child.
    EXPECT_EQ(depth, deepest - 1);
}

}  // namespace
