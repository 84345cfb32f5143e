/*
 * Checks the loading of animation clips from JSON files through the resource system, for a
 * complete file and for broken ones that must give nothing but a reason in the log.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/resources/Resources.h"

namespace wooltest {
namespace {

using namespace engine;

class AnimationClipTest : public EngineFixture {};

TEST_F(AnimationClipTest, HelloAClipFileLoadsWithItsCurvesEventsAndLength) {
    // The events are listed out of order, and no length is given, so both the sorting and the
    // length have to come from the loader: the last curve key is at 0.5 and the last event at
    // 0.75.
    WriteResource("resources/Anim/Squirt.anim", R"({
      "wrapMode": "Loop",
      "curves": [{"path": "Bubbles", "property": "Transform.localScale.x", "curve": [[0, 0], [0.5, 1]]}],
      "events": [{"time": 0.75, "function": "Pop", "parameter": 3},
                 {"time": 0.25, "function": "Fizz", "parameter": "small"}]
    })");

    auto clip = Resources::Load<AnimationClip>("Anim/Squirt");

    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Squirt");
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    EXPECT_EQ(clip->length, 0.75f);  // the last key or event
    ASSERT_EQ(clip->curves.size(), 1u);
    EXPECT_EQ(clip->curves[0].path, "Bubbles");
    EXPECT_NEAR(clip->curves[0].curve.Evaluate(0.5f), 1.0f, 1e-5f);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].functionName, "Fizz");  // sorted by time
    EXPECT_EQ(std::get<std::string>(clip->events[0].parameter), "small");
    // The parameter keeps its JSON type. std::get throws if the variant holds another one.
    EXPECT_EQ(std::get<int>(clip->events[1].parameter), 3);
}

TEST_F(AnimationClipTest, BrokenClipFilesLoadAsNothingAndSayWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"{not json", "not valid JSON"},
        {R"({"curves": [{"path": "A"}]})", "expected a curve"},
        {R"({"events": [{"function": "Pop"}]})", "expected an event"},
        {R"({"wrapMode": "Sideways"})", "unknown value 'Sideways'"},
    };
    int n = 0;
    for (const auto& [text, reason] : cases) {
        // Every case gets its own path, Broken0 to Broken3, so no result can come from an earlier
        // load.
        const std::string path = "Anim/Broken" + std::to_string(n++);
        WriteResource("resources/" + path + ".anim", text);
        // Emptied per case, so the single line counted below belongs to this file.
        console_.Clear();
        EXPECT_FALSE(Resources::Load<AnimationClip>(path)) << text;
        EXPECT_EQ(console_.Count(reason), 1) << console_.All();
    }
}

}  // namespace
}  // namespace wooltest
