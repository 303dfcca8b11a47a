// The game scene builds on every layout and starts a game: four start rows, a loaded
// launcher, a filled basket.
#include "game/GameSceneFixture.h"

namespace twofold::testing {
namespace {

class GameStart : public GameSceneFixture,
                  public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GameStart, StartsWithFourRowsALoadedLauncherAndABasketBubble) {
    StartGame(GetParam().first, GetParam().second);
    EXPECT_EQ(rows().Count(), 4);
    ASSERT_NE(shooter().loader->shooterBubble.get(), nullptr);
    EXPECT_EQ(shooter().loader->shooterBubble->type, BubbleTypes::BUBBLE);
    ASSERT_NE(basket().bubbleInBasket.get(), nullptr);
    EXPECT_TRUE(shooter().turn().IsNewBubbleReady());
    EXPECT_FALSE(shooter().turn().IsShooting());
}

INSTANTIATE_TEST_SUITE_P(Layouts, GameStart,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2160},
                                           std::pair{1080, 2220}, std::pair{1080, 2280}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace twofold::testing
