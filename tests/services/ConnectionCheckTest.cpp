// The connectivity check answers within the frame it starts and ends one frame later.
#include <gtest/gtest.h>

#include <optional>

#include "app/LiveComponent.h"
#include "services/ConnectionCheck.h"
#include "services/ServicesWorld.h"

namespace twofold::testing {
namespace {

// Runs the check as a routine on the ads control, once for each of three reachability values, and
// follows both its answer and the routine's own end; a carrier network counts as connected just as
// a local one does.
class ConnectionCheckTest : public ServicesWorld {};

TEST_F(ConnectionCheckTest, AnswersAtOnceByReachability) {
    using engine::NetworkReachability;
    struct Case {
        NetworkReachability reachability;
        bool connected;
    };
    Start();
    AdsControl& runner = Live<AdsControl>(world);
    ConnectionCheck* const connection = world.FindObjectOfType<ConnectionCheck>();
    ASSERT_NE(connection, nullptr) << "the scene's services are handed one";
    for (const Case c : {Case{NetworkReachability::NotReachable, false},
                         Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                         Case{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        world.application().SetInternetReachability(c.reachability);
        // Made anew for each case: an empty optional equals neither true nor false, so a check
        // that never answered fails even where false is expected. The routine has ended before
        // this goes out of scope.
        std::optional<bool> answer;
        const engine::RoutineHandle check = runner.StartRoutine(
            connection->Check([&answer](bool connected) { answer = connected; }));
        EXPECT_EQ(answer, c.connected) << "answered in the same frame";
        EXPECT_TRUE(world.IsRoutineRunning(check));
        Frames(1);
        EXPECT_FALSE(world.IsRoutineRunning(check));
    }
}

}  // namespace
}  // namespace twofold::testing
