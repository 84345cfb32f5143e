#include "app/examples/RemoteExampleData.h"

#include <gtest/gtest.h>

namespace {

using examples::RemoteExampleData;

// Data of any other shape than an object with a text title and a list of text ids is refused
// with its reason and reads as the defaults, where it used to throw out of the example; data
// of the right shape reads whole.
TEST(RemoteExampleDataTest, OnlyTheShapeTheExampleShowsIsRead) {
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {"[1, 2, 3]", "not an object"},
        {"5", "not an object"},
        {"null", "not an object"},
        {R"({"title": 5})", "the title is not text"},
        {R"({"title": null})", "the title is not text"},
        {R"({"images": "a.png"})", "the images are not a list"},
        {R"({"images": ["a.png", 7]})", "an image id is not text"},
        {R"({"images": [["a.png"]]})", "an image id is not text"},
    };
    for (const auto& c : cases) {
        const auto json = nlohmann::json::parse(c.json);
        EXPECT_EQ(RemoteExampleData::Problem(json), c.problem) << c.json;
        const RemoteExampleData data = RemoteExampleData::From(json);
        EXPECT_EQ(data.title, RemoteExampleData::kNoTitle) << c.json;
        EXPECT_TRUE(data.images.empty()) << c.json;
    }
    nlohmann::json many = {{"images", nlohmann::json::array()}};
    for (std::size_t i = 0; i <= RemoteExampleData::kMaxImages; ++i) many["images"].push_back("p.png");
    EXPECT_EQ(RemoteExampleData::Problem(many), "more than 64 images");

    const auto good = nlohmann::json::parse(R"({"title": "Sheep", "images": ["a.png", "b.jpg"], "extra": 1})");
    EXPECT_EQ(RemoteExampleData::Problem(good), "");
    const RemoteExampleData data = RemoteExampleData::From(good);
    EXPECT_EQ(data.title, "Sheep");
    EXPECT_EQ(data.images, (std::vector<std::string>{"a.png", "b.jpg"}));
    EXPECT_EQ(RemoteExampleData::From(nlohmann::json::object()).title, RemoteExampleData::kNoTitle);
}

}  // namespace
