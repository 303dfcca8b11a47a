// The basket on the game scene: its bubble's trip to the waiting spot after a shot, the swap
// with the launcher, the spinning swap button, and touches that must not swap a bonus bubble.
#include <algorithm>
#include <cmath>

#include "game/GameSceneFixture.h"
#include "persistence/PlayerDataControl.h"
#include "platform/SpriteRenderer.h"

namespace twofold::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

const std::vector<std::vector<std::string>> kField = {
    {"2", "4", "8", "16", "32", "64", "128", "256"},
    {"4", "8", "16", "32", "64", "128", "256", "512"},
    {"8", "16", "32", "64", "128", "256", "512", "2"},
    {"16", "32", "64", "128", "256", "512", "2", "4"},
    {"32", "64", "128", "256", "512", "2", "4", "8"},
};

// The basket's moves run at 10 units per second.
constexpr float kStep = 10.0f / 60.0f;

// Frames an object needs to follow the points from start, one step per frame, each point
// reached exactly before the next is aimed at.
int PathFrames(Vec3 start, const std::vector<Vec3>& points) {
    int frames = 0;
    for (const Vec3& p : points) {
        frames += static_cast<int>(std::ceil((p - start).Length() / kStep - 1e-4f));
        start = p;
    }
    return frames;
}

class BasketTest : public GameSceneFixture {
protected:
    void SetUp() override {
        StartGame();
        SetField(kField);
        SetLauncher("1024");
        SetBasket("2");
        Frames(1);
        TakeSounds();
    }

    std::vector<Vec3> Waypoints(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::vector<Vec3> out;
        for (const auto& o : objects)
            out.push_back(o->position());
        return out;
    }
    void TapAt(Vec2 worldPoint) {
        Tap(worldPoint);
        Frames(1);
    }
};

TEST_F(BasketTest, AfterAShotTheBasketBubbleTravelsToTheWaitingSpotAndANewOneIsBorn) {
    const engine::Ref<Bubble> travelling = basket().bubbleInBasket;
    const Vec3 start = travelling->gameObject().position();
    const std::vector<Vec3> path = Waypoints(basket().basketHandlerMovePoints);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), basket().shooterHandler->position());

    ShootSlot(0, 0);
    ASSERT_FALSE(shooter().turn().IsNewBubbleReady());
    std::vector<Vec3> seen{travelling->gameObject().position()};
    int frames = 1;
    while (basket().bubbleInBasket.get() == travelling.get() && frames < 600) {
        Frames(1);
        ++frames;
        seen.push_back(travelling->gameObject().position());
    }
    ASSERT_NE(basket().bubbleInBasket.get(), travelling.get()) << "the bubble never arrived";

    for (size_t i = 1; i < seen.size(); ++i) {
        // The handle's bob carries the bubble a little on top of its own steps.
        EXPECT_LE((seen[i] - seen[i - 1]).Length(), kStep + 0.005f) << "frame " << i;
    }
    for (const Vec3& p : path) {
        const bool visited = std::any_of(seen.begin(), seen.end(),
                                         [&](const Vec3& s) { return (s - p).Length() < 0.005f; });
        EXPECT_TRUE(visited) << "waypoint " << p.x << "," << p.y;
    }
    EXPECT_EQ(travelling->gameObject().position(), basket().shooterHandler->position());
    EXPECT_NEAR(frames, PathFrames(start, path) + 1, 1);
    EXPECT_TRUE(shooter().turn().IsNewBubbleReady());
    EXPECT_EQ(shooter().loader->nextBubble.get(), travelling.get());

    Bubble* born = basket().bubbleInBasket.get();
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->gameObject().parent(), basket().basketHandler.get());
    EXPECT_LT(born->gameObject().localScale().x, 1.0f) << "the new bubble pops in";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(shooter().loader->shooterBubble.get(), travelling.get());
    EXPECT_EQ(basket().bubbleInBasket.get(), born);
}

TEST_F(BasketTest, SwapMovesBothBubblesAtOnceAndEndsOneFrameAfterTheShorterPath) {
    const engine::Ref<Bubble> formerBasket = basket().bubbleInBasket;
    const engine::Ref<Bubble> formerLauncher = shooter().loader->shooterBubble;
    const Vec3 basketStart = formerBasket->gameObject().position();
    const Vec3 launcherStart = formerLauncher->gameObject().position();
    const int shorter =
        std::min(PathFrames(basketStart, Waypoints(basket().basketHandlerMovePoints)),
                 PathFrames(launcherStart, Waypoints(basket().shooterHandlerMovePoints)));

    TapSwap();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"BUBBLE_SWAP"}));
    EXPECT_TRUE(shooter().turn().IsSwapping());
    EXPECT_FALSE(shooter().turn().IsNewBubbleReady());
    EXPECT_NE(formerBasket->gameObject().position(), basketStart);
    EXPECT_NE(formerLauncher->gameObject().position(), launcherStart);

    int frames = 1;
    while (shooter().turn().IsSwapping() && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, shorter + 1);
    // Both bubbles are put in their places at once.
    EXPECT_EQ(basket().bubbleInBasket.get(), formerLauncher.get());
    EXPECT_EQ(formerLauncher->gameObject().parent(), basket().basketHandler.get());
    EXPECT_EQ(formerLauncher->gameObject().position(), basket().basketHandler->position());
    EXPECT_EQ(formerLauncher->gameObject().localRotation(), 0.0f);
    EXPECT_EQ(formerBasket->gameObject().position(), basket().shooterHandler->position());
    // The launcher loads the former basket bubble itself, on its next wait step.
    EXPECT_TRUE(shooter().turn().IsNewBubbleReady());
    EXPECT_EQ(shooter().loader->nextBubble.get(), formerBasket.get());
    Frames(1);
    EXPECT_EQ(shooter().loader->shooterBubble.get(), formerBasket.get());
    EXPECT_EQ(formerBasket->gameObject().parent(), shooter().shooterGun.get());
    EXPECT_EQ(formerBasket->gameObject().position().xy(), shooter().shooterGun->position().xy());
    EXPECT_EQ(basket().shooterBubble.get(), formerBasket.get());
}

TEST_F(BasketTest, FingerKeptDownAfterTheSwapAimsOnceTheSwappedBubbleIsLoaded) {
    const engine::Ref<Bubble> formerBasket = basket().bubbleInBasket;
    Touch(basket().gameObject().position().xy());
    ASSERT_TRUE(shooter().turn().IsSwapping());
    const Vec2 aim = FieldEditor(world()).SlotCenter(-1, 4);
    const Vec2 s = app.WorldToScreen(aim);
    int frames = 0;
    for (; frames < 120 && shooter().loader->shooterBubble.get() != formerBasket.get(); ++frames) {
        app.RunFrame([s](engine::Input& in) { in.TouchMove(0, s); });
        EXPECT_FALSE(shooter().aim->isTargetEnable) << "no aim while the bubbles travel";
    }
    ASSERT_EQ(shooter().loader->shooterBubble.get(), formerBasket.get());
    app.RunFrame([s](engine::Input& in) { in.TouchMove(0, s); });
    EXPECT_TRUE(shooter().aim->isTargetEnable);
    EXPECT_EQ(shooter().aim->targetNeighbor.rowIndex, -1);
    EXPECT_EQ(shooter().aim->targetNeighbor.bubbleIndex, 4);
}

TEST_F(BasketTest, SwapButtonTurnsOnceInFourTenthsOfASecondAndEndsWhereItStarted) {
    engine::GameObject& button = *basket().swapButton;
    const float start = button.localRotation();
    TapSwap();
    float lowest = start;
    int frames = 1;
    for (; frames < 60 && std::fabs(button.localRotation() - start + 360.0f) > 1e-3f; ++frames) {
        lowest = std::min(lowest, button.localRotation());
        EXPECT_LT(button.localRotation(), start) << "it turns clockwise";
        Frames(1);
    }
    EXPECT_EQ(frames, 24) << "a full turn at 900 degrees per second";
    Frames(10);
    EXPECT_NEAR(std::remainder(button.localRotation() - start, 360.0f), 0.0f, 1e-3f);
    EXPECT_LT(lowest, start - 180.0f);
}

// A point of the swap button's picture, as fractions of its half size from its centre.
struct TapPoint {
    const char* name;
    Vec2 fraction;
};

void PrintTo(const TapPoint& c, std::ostream* os) {
    *os << c.name;
}

// A tap anywhere on the swap button's picture swaps, as a tap on the basket does.
class SwapButtonTap : public BasketTest, public ::testing::WithParamInterface<TapPoint> {};

TEST_P(SwapButtonTap, StartsASwap) {
    const engine::GameObject& button = *basket().swapButton;
    const auto* picture = button.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    const Vec3 scale = button.lossyScale();
    const Vec2 half{picture->size.x * scale.x / 2.0f, picture->size.y * scale.y / 2.0f};
    const Vec2 f = GetParam().fraction;
    const Vec2 at = button.position().xy() + Vec2{f.x * half.x, f.y * half.y};
    TapAt(at);
    EXPECT_TRUE(shooter().turn().IsSwapping());
}

// The centre and four points near the picture's edges.
INSTANTIATE_TEST_SUITE_P(Points, SwapButtonTap,
                         ::testing::Values(TapPoint{"Centre", {0.0f, 0.0f}},
                                           TapPoint{"Right", {0.8f, 0.0f}},
                                           TapPoint{"Left", {-0.8f, 0.0f}},
                                           TapPoint{"Top", {0.0f, 0.8f}},
                                           TapPoint{"Bottom", {0.0f, -0.8f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch on the basket or the bonus basket while a bonus bubble is loaded leaves everything
// as it was: the bonus bubble has to be fired.
struct BonusTouch {
    const char* name;
    bool fireball;     // a fireball is loaded, else an electric bonus bubble
    bool bonusBasket;  // the touch is on the bonus basket, else on the basket
};

void PrintTo(const BonusTouch& c, std::ostream* os) {
    *os << c.name;
}

class BonusLoadedTouch : public BasketTest, public ::testing::WithParamInterface<BonusTouch> {};

TEST_P(BonusLoadedTouch, DoesNothing) {
    app.playerData().PlayerData()->BONUS_BUBBLE = 2;
    const Vec2 bonusBasket = world().Find("Bonus Basket")->position().xy();
    if (GetParam().fireball) {
        bubbles().CreateBubbleFireball();
        Frames(1);
    } else {
        TapAt(bonusBasket);
        ASSERT_TRUE(shooter().turn().IsBonusUsing());
    }
    TakeSounds();
    const engine::Ref<Bubble> loaded = shooter().loader->shooterBubble;
    const engine::Ref<Bubble> inBasket = basket().bubbleInBasket;
    const Bubble* basketRecord = basket().shooterBubble.get();

    const Vec2 at = GetParam().bonusBasket ? bonusBasket : basket().gameObject().position().xy();
    TapAt(at);
    Frames(30);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{});
    EXPECT_EQ(shooter().loader->shooterBubble.get(), loaded.get());
    EXPECT_EQ(loaded->gameObject().parent(), shooter().shooterGun.get());
    EXPECT_EQ(basket().bubbleInBasket.get(), inBasket.get());
    EXPECT_EQ(inBasket->gameObject().parent(), basket().basketHandler.get());
    EXPECT_EQ(basket().shooterBubble.get(), basketRecord);
    EXPECT_FALSE(shooter().turn().IsSwapping());
    EXPECT_TRUE(shooter().turn().IsNewBubbleReady());
    EXPECT_FALSE(shooter().turn().IsShooting());
    EXPECT_EQ(app.playerData().PlayerData()->BONUS_BUBBLE, GetParam().fireball ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Touches, BonusLoadedTouch,
                         ::testing::Values(BonusTouch{"FireballOnBasket", true, false},
                                           BonusTouch{"ElectricOnBasket", false, false},
                                           BonusTouch{"FireballOnBonusBasket", true, true},
                                           BonusTouch{"ElectricOnBonusBasket", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The controls that the bonus bubbles block do work with a number bubble loaded.
TEST_F(BasketTest, WithANumberLoadedTheBonusBasketLoadsAnElectricBubble) {
    app.playerData().PlayerData()->BONUS_BUBBLE = 1;
    TapAt(world().Find("Bonus Basket")->position().xy());
    EXPECT_EQ(shooter().loader->shooterBubble->type, BubbleTypes::ELECTRIC);
    EXPECT_TRUE(shooter().turn().IsBonusUsing());
    EXPECT_EQ(app.playerData().PlayerData()->BONUS_BUBBLE, 0);
}

// A fireball loaded over an electric bonus bubble brings the electric bubble back after its
// shot; the basket then swaps with that bubble, not with the number the bonus replaced.
TEST_F(BasketTest, TheElectricBubbleBackFromUnderAFireballSwapsWithTheBasket) {
    app.playerData().PlayerData()->BONUS_BUBBLE = 1;
    TapAt(world().Find("Bonus Basket")->position().xy());
    const engine::Ref<Bubble> electric = shooter().loader->shooterBubble;
    ASSERT_EQ(electric->type, BubbleTypes::ELECTRIC);
    bubbles().CreateBubbleFireball();
    Frames(1);
    Shoot({0.0f, 3.0f});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(shooter().loader->shooterBubble.get(), electric.get());
    EXPECT_EQ(basket().shooterBubble.get(), electric.get());
    const engine::Ref<Bubble> inBasket = basket().bubbleInBasket;
    TapSwap();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(shooter().loader->shooterBubble.get(), inBasket.get());
    EXPECT_EQ(basket().bubbleInBasket.get(), electric.get());
}

}  // namespace
}  // namespace twofold::testing
