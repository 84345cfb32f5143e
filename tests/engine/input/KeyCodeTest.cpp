/*
 * Checks that key codes and their names convert into each other, and that unknown names give
 * nothing.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

namespace wooltest {
namespace {

using engine::KeyCode;

TEST(KeyCode, HelloNamesGoBothWays) {
    for (int i = 1; i < engine::kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
    }
    // The lookup ignores case: this all-lowercase spelling still finds the key.
    EXPECT_EQ(engine::KeyCodeFromName("keypadminus"), KeyCode::KeypadMinus);
    EXPECT_FALSE(engine::KeyCodeFromName("None"));
    EXPECT_FALSE(engine::KeyCodeFromName("Hyper"));
}

}  // namespace
}  // namespace wooltest
