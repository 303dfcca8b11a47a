// Back to last shot against what the undone turn left running or lacking: bubbles it cut that
// are still falling, a bonus bubble that held the row timer until it was fired, an empty
// basket.
#include <functional>
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"

namespace twofold::testing {
namespace {

// Five rows, so no turn adds one. Three 8s in a line at row 2 once an 8 lands at row 1 slot 3;
// the 64 below hangs from that slot alone and falls when the three merge.
const std::vector<std::vector<std::string>> kCutField = {
    {"R", "R", "R", "R", "R", "R", "R", "R"},  {"R", "R", "R", "R", "R", "R", "R", "R"},
    {"R", ".", "R", "8", "8", ".", ".", "."},  {"R", ".", ".", ".", ".", ".", ".", "."},
    {"R", ".", "64", ".", ".", ".", ".", "."},
};

class TurnUndoTest : public GameSceneFixture {
protected:
    void StartWithUndos(int count) {
        PlayerData data;
        data.BACK_TO_LAST_SHOOT_COUNT = count;
        SetPlayer(data);
        StartGame();
    }
    // The turn is over and the next bubble is loaded: the bonus buttons take presses again.
    bool TurnOver() {
        return FramesUntil([this] {
                   return !shooter().turn().IsShooting() && shooter().turn().IsNewBubbleReady() &&
                          !shooter().turn().IsLoading();
               }) >= 0;
    }
    bool FallsOver() {
        return FramesUntil([this] { return !AnyFalling(); }, 600) >= 0;
    }
};

TEST_F(TurnUndoTest, FallsOfTheUndoneShotAreDroppedAndScoreNothing) {
    StartWithUndos(1);
    SetField(kCutField);
    const auto before = Field();
    SetLauncher("8");
    SetBasket("2");
    ShootSlot(1, 3);
    ASSERT_TRUE(TurnOver());
    ASSERT_TRUE(AnyFalling()) << "the 64 is still on its way down";
    ASSERT_EQ(scores().levelScore, 32);

    gameControl().BackToLastShoot();
    Frames(1);
    EXPECT_FALSE(AnyFalling()) << "the undone shot's falls are gone with it";
    Frames(60 * 3);
    EXPECT_EQ(Field(), before);
    EXPECT_EQ(scores().levelScore, 0);
    EXPECT_EQ(scores().totalMergedBubble, 0);
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 0);
    EXPECT_EQ(StoredPlayer().BACK_TO_LAST_SHOOT_COUNT, 0);
}

TEST_F(TurnUndoTest, FallsOfTheShotBeforeKeepFallingAndScore) {
    StartWithUndos(1);
    SetField(kCutField);
    SetLauncher("8");
    SetBasket("2");
    ShootSlot(1, 3);
    ASSERT_TRUE(TurnOver());
    ASSERT_EQ(scores().levelScore, 32);
    // A quiet shot while the 64 falls, undone while it still falls.
    ShootSlot(0, 6);
    ASSERT_TRUE(TurnOver());
    ASSERT_TRUE(AnyFalling());
    gameControl().BackToLastShoot();
    ASSERT_TRUE(AnyFalling()) << "the 64 belongs to the shot before";
    ASSERT_TRUE(FallsOver());
    EXPECT_EQ(scores().levelScore, 32 + 64);
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 32 + 64);
}

// ---------------------------------------------------------------- the row timer

// Five rows of rocks around two free slots of row 0, so an electric bubble or a fireball has
// something to destroy and no row comes in.
const std::vector<std::vector<std::string>> kRockField = {
    {"R", "R", "R", "R", "R", "R", "R", "R"}, {"R", "R", "R", "R", "R", "R", "R", "R"},
    {"R", "R", "R", "R", "R", "R", "R", "R"}, {"R", "R", "8", "R", "R", "4", "R", "R"},
    {"R", "R", ".", ".", "R", "R", "R", "R"},
};

// Should the basket be empty at a shot (a fireball shot leaves it alone), the restore fills it
// with a drawn bubble, not one of the kind an older backup recorded.
TEST_F(TurnUndoTest, AShotWithAnEmptyBasketComesBackWithADrawnBasketBubble) {
    StartWithUndos(1);
    SetField(kRockField);
    SetLauncher("16");
    SetBasket("Z");
    Frames(1);
    // This shot's backup records an electric bubble in the basket.
    ShootSlot(0, 3);
    ASSERT_TRUE(Settle());
    world().DestroyImmediate(&basket().bubbleInBasket->gameObject());
    SetLauncher("F");
    Shoot(At(1, 2)->gameObject().position().xy());
    ASSERT_TRUE(Settle());

    gameControl().BackToLastShoot();
    ASSERT_TRUE(Settle());
    const Bubble* held = basket().bubbleInBasket.get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->type, BubbleTypes::BUBBLE);
    EXPECT_GE(held->value, 2);
}

struct HoldCase {
    const char* name;
    // Loads the bubble the undone shot fires.
    std::function<void(TurnUndoTest&)> load;
    BubbleTypes type;
    // Whether that bubble held the row timer until it was fired.
    bool holds;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoneBubbleHold : public TurnUndoTest, public ::testing::WithParamInterface<HoldCase> {
public:
    static void ElectricBonus(TurnUndoTest& t) {
        static_cast<UndoneBubbleHold&>(t).gameControl().UseBonusElectric();
    }
    static void FireballBonus(TurnUndoTest& t) {
        static_cast<UndoneBubbleHold&>(t).gameControl().Fireball();
    }
    // A fireball at the 8 of row 1, anything else into row 0's free slots.
    void FireLoaded() {
        if (shooter().loader->shooterBubble->type == BubbleTypes::FIREBALL) {
            Shoot(At(1, 2)->gameObject().position().xy());
        } else {
            ShootSlot(0, 3);
        }
    }
    static void DrawnElectric(TurnUndoTest& t) {
        static_cast<UndoneBubbleHold&>(t).SetLauncher("Z");
    }
};

TEST_P(UndoneBubbleHold, ComesBackHoldingTheRowTimerAsItWasLoaded) {
    const HoldCase& c = GetParam();
    PlayerData data;
    data.BACK_TO_LAST_SHOOT_COUNT = 1;
    data.BONUS_BUBBLE = 1;
    data.FIREBALL_COUNT = 1;
    SetPlayer(data);
    StartGame();
    SetField(kRockField);
    SetLauncher("16");
    Frames(1);
    c.load(*this);
    ASSERT_EQ(shooter().loader->shooterBubble->type, c.type);
    ASSERT_EQ(shooter().turn().IsRowTimerHeld(), c.holds);
    FireLoaded();
    ASSERT_TRUE(TurnOver());
    ASSERT_FALSE(shooter().turn().IsRowTimerHeld()) << "the landing starts the timer again";

    gameControl().BackToLastShoot();
    Frames(1);
    ASSERT_EQ(shooter().loader->shooterBubble->type, c.type);
    EXPECT_EQ(shooter().turn().IsRowTimerHeld(), c.holds);
    EXPECT_EQ(shooter().turn().IsBonusUsing(), c.holds && c.type == BubbleTypes::ELECTRIC);
    const float fill = scores().imageTimeBar->fillAmount;
    Frames(120);
    if (c.holds) {
        EXPECT_FLOAT_EQ(scores().imageTimeBar->fillAmount, fill);
    } else {
        EXPECT_LT(scores().imageTimeBar->fillAmount, fill);
    }
    // Fired again, it lands and lets the timer run.
    FireLoaded();
    ASSERT_TRUE(TurnOver());
    EXPECT_FALSE(shooter().turn().IsRowTimerHeld());
}

INSTANTIATE_TEST_SUITE_P(
    Loads, UndoneBubbleHold,
    ::testing::Values(
        HoldCase{"ElectricBonus", &UndoneBubbleHold::ElectricBonus, BubbleTypes::ELECTRIC, true},
        HoldCase{"FireballBonus", &UndoneBubbleHold::FireballBonus, BubbleTypes::FIREBALL, true},
        HoldCase{"DrawnElectric", &UndoneBubbleHold::DrawnElectric, BubbleTypes::ELECTRIC, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twofold::testing
