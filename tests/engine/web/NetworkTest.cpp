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
        arguments_ = {"--network", value};
        Restart();
        EXPECT_EQ(Network::internetReachability(), expected) << value;
    }
    arguments_ = {"--network", "wifi"};
    Restart();
    EXPECT_EQ(Network::internetReachability(), Network::FromInterfaces());
    EXPECT_TRUE(console_.Contains("Network: unknown --network value 'wifi'"));
}

}  // namespace
