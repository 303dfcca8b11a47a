// Script commands for the platform the app runs on and its services: the platform reported,
// the network's reachability and how the stand-in ads SDK's next rewarded video ends.
#include "app/HeadlessApp.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "platform/Application.h"
#include "platform/ads/TestAdsSdk.h"

namespace twofold {

namespace {

using Args = ScriptRunner::Args;
using When = ScriptRunner::When;

// Registers three commands that change the surroundings the app sees, not the game itself. Each
// one checks its word count, turns its word into an enum value and hands that to the world's
// application or ads SDK. The ads command goes through a cast that succeeds only for the test SDK,
// since only that one can be told how a video ends; with another SDK the script line fails.
engine::ads::TestAdsSdk& StandInAds(HeadlessApp& app) {
    auto* sdk = dynamic_cast<engine::ads::TestAdsSdk*>(&app.world().ads());
    if (sdk == nullptr) throw ScriptError("ad: the ads SDK in use is not the stand-in");
    return *sdk;
}

}  // namespace

void AddServiceCommands(ScriptRunner& runner) {
    // The lambdas keep a reference to the runner that stores them, so they last no longer than it
    // does. The platform can't be changed once the app has started, as RunLine refuses it.
    runner.Add("platform", When::BeforeStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        const auto platform = engine::ParsePlatformName(a[1]);
        if (!platform) throw ScriptError("platform takes android or desktop, not '" + a[1] + "'");
        runner.app().world().application().SetPlatform(*platform);
    });
    runner.Add("network", When::Any, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        if (a[1] != "on" && a[1] != "off") {
            throw ScriptError("network takes on or off, not '" + a[1] + "'");
        }
        runner.app().world().application().SetInternetReachability(
            a[1] == "on" ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                         : engine::NetworkReachability::NotReachable);
    });
    runner.Add("ad", When::Any, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        using engine::ads::RewardedOutcome;
        RewardedOutcome outcome;
        if (a[1] == "rewarded") {
            outcome = RewardedOutcome::Rewarded;
        } else if (a[1] == "closed") {
            outcome = RewardedOutcome::Closed;
        } else if (a[1] == "failed") {
            outcome = RewardedOutcome::Failed;
        } else if (a[1] == "left") {
            outcome = RewardedOutcome::Left;
        } else {
            throw ScriptError("ad takes rewarded, closed, failed or left, not '" + a[1] + "'");
        }
        StandInAds(runner.app()).SetNextRewardedOutcome(outcome);
    });
}

}  // namespace twofold
