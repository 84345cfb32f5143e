#include "app/examples/ExampleServer.h"

#include <gtest/gtest.h>

namespace {

// A server stopped at once after it starts (an example scene that ends in the frame it began)
// stops: a stop that came before the server ran was lost, and the end waited for ever.
TEST(ExampleServerTest, AServerEndedAsSoonAsItStartsStops) {
    for (int round = 0; round < 200; ++round) {
        examples::ExampleServer server;
        ASSERT_TRUE(server.Start()) << round;
    }
}

}  // namespace
