// Bonuses pressed while the launcher's next bubble is on its way (a swap, or a bubble arrived
// but not yet loaded): none is taken, and the launcher and the basket keep a bubble each.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "game/GameSceneFixture.h"

namespace twofold::testing {
namespace {

// Five rows of rocks but for two free slots of row 0, so no turn merges or adds a row.
const std::vector<std::vector<std::string>> kField = {
    {"R", "R", "R", "R", "R", "R", "R", "R"}, {"R", "R", "R", "R", "R", "R", "R", "R"},
    {"R", "R", "R", "R", "R", "R", "R", "R"}, {"R", "R", "R", "R", "R", "R", "R", "R"},
    {"R", "R", ".", ".", ".", ".", "R", "R"},
};

class BonusWhileBubbleTravels : public GameSceneFixture {
protected:
    void Build() {
        PlayerData data;
        data.FIREBALL_COUNT = 1;
        data.CHANGE_BUBBLE_COUNT = 1;
        data.BACK_TO_LAST_SHOOT_COUNT = 1;
        data.BONUS_BUBBLE = 1;
        SetPlayer(data);
        StartGame();
        SetField(kField);
        SetLauncher("8");
        SetBasket("4");
        Frames(1);
    }
    // Every bonus a player can press, by button or on the bonus basket.
    void PressEveryBonus() {
        gameControl().Fireball();
        gameControl().ChangeBubble();
        gameControl().BackToLastShoot();
        gameControl().UseBonusElectric();
    }
    // The launcher holds its own bubble in the gun, the basket another on its handle.
    void ExpectBothHoldABubble() {
        Bubble* loaded = shooter().loader->shooterBubble.get();
        Bubble* held = basket().bubbleInBasket.get();
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(held, nullptr);
        EXPECT_NE(loaded, held);
        EXPECT_EQ(loaded->gameObject().parent(), shooter().shooterGun.get());
        EXPECT_EQ(held->gameObject().parent(), basket().basketHandler.get());
        EXPECT_TRUE(held->gameObject().activeInHierarchy());
        EXPECT_EQ(basket().shooterBubble.get(), loaded);
    }
};

struct Moment {
    const char* name;
    // Brings the game to the moment; false when it cannot be reached.
    std::function<bool(BonusWhileBubbleTravels&)> reach;
};

void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.name;
}

class BonusMoment : public BonusWhileBubbleTravels, public ::testing::WithParamInterface<Moment> {
public:
    static bool DuringASwap(BonusWhileBubbleTravels& t) {
        auto& s = static_cast<BonusMoment&>(t);
        s.TapSwap();
        s.Frames(2);
        return s.shooter().turn().IsSwapping();
    }
    // The swap has put the basket's bubble beside the gun; the launcher loads it next.
    static bool SwappedButNotLoaded(BonusWhileBubbleTravels& t) {
        auto& s = static_cast<BonusMoment&>(t);
        s.TapSwap();
        return s.FramesUntil([&s] {
            return !s.shooter().turn().IsSwapping() && s.shooter().turn().IsLoading();
        }) >= 0;
    }
};

TEST_P(BonusMoment, NoBonusIsTakenAndTheNextShotsGoOn) {
    Build();
    ASSERT_TRUE(GetParam().reach(*this)) << "the moment was not reached";
    TakeSounds();
    PressEveryBonus();
    EXPECT_TRUE(TakeSounds().empty()) << "no press is taken";
    const PlayerData stored = StoredPlayer();
    EXPECT_EQ(stored.FIREBALL_COUNT, 1);
    EXPECT_EQ(stored.CHANGE_BUBBLE_COUNT, 1);
    EXPECT_EQ(stored.BACK_TO_LAST_SHOOT_COUNT, 1);
    EXPECT_EQ(stored.BONUS_BUBBLE, 1);
    ASSERT_TRUE(Settle());
    ExpectBothHoldABubble();

    // Once the launcher is ready the bonuses are taken, and shots go on.
    gameControl().Fireball();
    ASSERT_EQ(shooter().loader->shooterBubble->type, BubbleTypes::FIREBALL);
    Shoot(At(1, 3)->gameObject().position().xy());
    ASSERT_TRUE(Settle());
    ExpectBothHoldABubble();
    ShootSlot(0, 4);
    ASSERT_TRUE(Settle());
    ExpectBothHoldABubble();
}

INSTANTIATE_TEST_SUITE_P(Moments, BonusMoment,
                         ::testing::Values(Moment{"DuringASwap", &BonusMoment::DuringASwap},
                                           Moment{"SwappedButNotLoaded",
                                                  &BonusMoment::SwappedButNotLoaded}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player's own steps: a swap, a fireball as the swapped bubble arrives, a change of
// bubble over it, a shot.
TEST(BonusWhileBubbleTravelsScript, AFireballAndAChangeAfterASwapLeaveTheBasketFull) {
    const RunResult r = RunTwofold({"--headless", "--script", "-", "--seed", "1"},
                                   "pref isHelpScreenShowed 1\n"
                                   "start game\n"
                                   "tap swap\n"
                                   "touch 0.001 0.001\n"
                                   "shoot 2.193 -0.844\n"
                                   "shoot 1.997 -2.023\n"
                                   "shoot-slot 3 0\n"
                                   "move -7 9999\n"
                                   "tap any-key\n"
                                   "tap fireball\n"
                                   "tap change-bubble\n"
                                   "tap choose 2\n"
                                   "wait 1\n"
                                   "shoot-slot 3 3\n"
                                   "settle\n"
                                   "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = DumpLines(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_TRUE(dumps[0]["launcher"].is_string());
    EXPECT_TRUE(dumps[0]["basket"].is_string());
}

}  // namespace
}  // namespace twofold::testing
