// The bot in the real game scene: its aims land where the launcher's aim said, it swaps when
// the basket's bubble scores, and it plays through a game over into a new game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AimSweep.h"
#include "autoplay/AutoPlayer.h"
#include "game/GameSceneFixture.h"
#include "platform/LineRenderer.h"

namespace twofold::testing {
namespace {

class AutoPlayerTest : public GameSceneFixture {
protected:
    // Three rows of numbers no 2 merges with, leaving free slots beside and below them.
    void SetUnmergeableField() {
        SetField({{"64", "128", ".", ".", "256", "512", ".", "1024"},
                  {".", "16", "32", ".", "64", ".", "128", "."},
                  {".", ".", "8", "16", ".", "32", ".", "."}});
    }
    // Runs frames with the bot's touches until done() holds; false after limit frames.
    bool PlayUntil(AutoPlayer& bot, const std::function<bool()>& done, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            app.RunFrame([&](engine::Input& input) { bot.Act(world(), input); });
        }
        return done();
    }
};

TEST_F(AutoPlayerTest, EveryAimOfTheSweepLandsInItsTarget) {
    StartGame();
    SetUnmergeableField();
    SetLauncher("2");
    const std::vector<AimAt> aims = SweepAims(*shooter().aim);
    // The sweep leaves no aim behind it.
    EXPECT_FALSE(shooter().aim->isTargetEnable);
    EXPECT_FALSE(shooter().aim->lineRenderer->enabled());
    ASSERT_GE(aims.size(), 8u);
    bool below = false;
    for (const AimAt& aim : aims) {
        SCOPED_TRACE("target " + std::to_string(aim.target.row) + "," +
                     std::to_string(aim.target.slot));
        SetUnmergeableField();
        SetLauncher("2");
        Shoot(aim.point);
        ASSERT_TRUE(Settle());
        // A shot below row 0 opens a new row 0 under the others.
        const int row = aim.target.row < 0 ? 0 : aim.target.row;
        below = below || aim.target.row < 0;
        const Bubble* placed = At(row, aim.target.slot);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->value, 2);
    }
    EXPECT_TRUE(below);
}

TEST_F(AutoPlayerTest, SwapsWhenOnlyTheBasketsBubbleScores) {
    StartGame();
    SetField({{"4", ".", ".", ".", ".", ".", ".", "."}});
    SetLauncher("8");
    SetBasket("4");
    AutoPlayer bot;
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return bot.figures().shots == 1; }, 600));
    ASSERT_TRUE(Settle());
    // 4 and 4 merged: the 8 they make scores once.
    EXPECT_EQ(scores().levelScore, 8);
}

TEST_F(AutoPlayerTest, PlaysThroughAGameOverIntoANewGame) {
    StartGame();
    std::vector<std::vector<std::string>> full(8, {"R", "2", "R", "8", "R", "32", "R", "128"});
    SetField(full);
    AutoPlayer bot;
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return bot.figures().games == 2 && app.IsSettled(); }, 200 * 60));
    EXPECT_GE(bot.figures().shots, 1);
    EXPECT_FALSE(shooter().turn().IsGameOver());
}

}  // namespace
}  // namespace twofold::testing
