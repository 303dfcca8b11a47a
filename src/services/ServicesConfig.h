// The app's identifiers for the outside services: the three ad units, the leaderboard, the
// store page and the game's web page. Defaults are the test identifiers; the app's settings
// may replace them at start.
#pragma once

#include <string>

namespace twofold {

struct ServicesConfig {
    std::string bannerAdUnitId = "twofold-test-banner";
    std::string interstitialAdUnitId = "twofold-test-interstitial";
    std::string rewardedAdUnitId = "twofold-test-rewarded";
    std::string leaderboardId = "twofold.high-score";
    std::string storeUrl = "market://details?id=com.twofold.game";
    // The page a desktop's rate button opens; empty when the game has none, which hides it.
    std::string pageUrl;

    // The values in use, for the whole process.
    static ServicesConfig& Current();
};

}  // namespace twofold
