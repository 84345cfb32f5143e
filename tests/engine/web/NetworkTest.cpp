/*
 * Checks that the reported reachability follows the machine's interfaces unless the device's
 * network option fixes it.
 */
#include "engine/web/Network.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::Network;
using engine::NetworkReachability;

class NetworkTest : public wooltest::EngineFixture {};

TEST_F(NetworkTest, HelloTheAnswerFollowsTheMachinesInterfaces) {
    EXPECT_EQ(Network::internetReachability(), Network::FromInterfaces());
    EXPECT_NE(Network::FromInterfaces(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(NetworkTest, TheNetworkOptionFixesTheAnswer) {
    const std::pair<const char*, NetworkReachability> cases[] = {
        {"none", NetworkReachability::NotReachable},
        {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"lan", NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& [value, expected] : cases) {
        // The option is set before Restart so that the restarted engine runs with it.
        device_.network = Network::FromOption(value);
        ASSERT_TRUE(device_.network.has_value()) << value;
        Restart();
        EXPECT_EQ(Network::internetReachability(), expected) << value;
    }
    // A word that is not an option gives no value at all, which keeps a misspelling apart from
    // "none".
    EXPECT_EQ(Network::FromOption("wifi"), std::nullopt);
}

}  // namespace
