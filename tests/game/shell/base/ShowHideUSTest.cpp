/*
 * Checks that one of two named children is shown according to the device's country code.
 */
#include "game/shell/base/ShowHideUS.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace wooltest {
namespace {

class ShowHideUSTest : public EngineFixture {};

TEST_F(ShowHideUSTest, HelloTheUnitedStatesSeeTheirVariantAndEveryOtherCountryTheOther) {
    struct Case {
        const char* country;
        bool us;
    };
    // The lower-case code counts as another country, so the comparison heeds case.
    for (const Case& c : {Case{"US", true}, Case{"us", false}, Case{"GB", false}}) {
        device_.countryCode = c.country;
        Restart();
        auto* holder = engine::GameObject::Create("Prices");
        // Kept inactive until both children exist, so the component finds them when it wakes.
        holder->SetActive(false);
        holder->AddComponent<game::ShowHideUS>();
        auto* us = engine::GameObject::Create("US", holder->transform());
        auto* other = engine::GameObject::Create("NonUS", holder->transform());
        // Starts in the opposite state, so a component that did nothing would fail.
        us->SetActive(!c.us);
        holder->SetActive(true);
        Step();
        EXPECT_EQ(us->activeSelf(), c.us) << c.country;
        EXPECT_EQ(other->activeSelf(), !c.us) << c.country;
    }
}

}  // namespace
}  // namespace wooltest
