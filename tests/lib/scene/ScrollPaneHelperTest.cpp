/*
 * Sets a scroll view's velocity between a press and a release and checks what the helper leaves of
 * it. Slow releases are brought to a stop and fast ones pass unchanged. A helper on an object
 * without a scroll view logs a single line with the object's full path.
 */
#include "lib/scene/ScrollPaneHelper.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"
#include "ui/scroll/UIScrollView.h"

namespace {

class ScrollPaneHelperTest : public wooltest::EngineFixture {};

TEST_F(ScrollPaneHelperTest, HelloASlowReleaseStopsAtOnceAndAFlickKeepsItsMomentum) {
    engine::GameObject* row = engine::GameObject::Create("Heads");
    auto* pane = row->AddComponent<ui::UIScrollView>();
    row->AddComponent<lib::ScrollPaneHelper>();
    Step();
    struct Case {
        float speed;  // virtual pixels per second at release
        float kept;
    };
    // Speeds of 129 and 200 lie on either side of the cut-off: the first becomes 0, the second
    // stays 200.
    const Case cases[] = {{100, 0}, {129, 0}, {200, 200}};
    for (const Case& c : cases) {
        pane->Press(true);
        pane->velocity = {c.speed, 0};
        pane->Press(false);
        EXPECT_EQ(pane->velocity.x, c.kept) << c.speed;
        pane->velocity = {};
    }
}

TEST_F(ScrollPaneHelperTest, WithoutAScrollViewOneLineNamesTheObject) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject::Create("Lost", holder->transform())->AddComponent<lib::ScrollPaneHelper>();
    Step();
    EXPECT_EQ(wooltest::DevLogCount("ScrollPaneHelper: No ScrollPane component on /Holder/Lost"), 1);
}

}  // namespace
