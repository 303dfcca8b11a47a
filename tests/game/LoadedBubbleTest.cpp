// The loaded bubble after the change-bubble bonus, the launcher command, a swap and back to
// last shot: every record of it stays in step, a restored bubble is of the kind it was,
// restored bubbles rest at their own size, and only the loaded number's bubbles are
// highlighted.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "merge/BubbleControl.h"
#include "merge/ScaleObject.h"

namespace twofold::testing {
namespace {

using engine::Vec2;

// Five rows, so a shot that merges nothing adds none. Row 0 slot 3 is a free landing slot
// with nothing equal around it for any number but a rock's.
const std::vector<std::vector<std::string>> kField = {
    {"R", "R", "R", "R", "R", "R", "R", "R"}, {"R", "R", "R", "R", "R", "R", "R", "R"},
    {"8", "R", "R", "R", "R", "R", "R", "4"}, {"R", "R", "8", "R", "R", "4", "R", "R"},
    {"R", "8", ".", ".", ".", ".", "4", "R"},
};

// A bubble's picture, the object that pulses, rests at this scale.
constexpr float kRestSize = 1.0f;

class LoadedBubbleTest : public GameSceneFixture {
protected:
    void Build(const std::string& launcher, const std::string& basketToken) {
        StartGame();
        SetField(kField);
        SetLauncher(launcher);
        SetBasket(basketToken);
        Frames(1);
    }

    static ScaleObject& Pulse(Bubble& b) { return *b.GetComponent<BubbleControl>()->scaleObject; }
    static float Size(Bubble& b) { return Pulse(b).gameObject().localScale().x; }
    // The field's number bubbles.
    std::vector<Bubble*> Numbers() {
        std::vector<Bubble*> out;
        for (int r = 0; r < rows().Count(); ++r) {
            for (Bubble* b : rows().GetRowBubbles(r)) {
                if (b->type == BubbleTypes::BUBBLE) out.push_back(b);
            }
        }
        return out;
    }

    void ShootAndSettle() {
        ShootSlot(0, 3);
        ASSERT_TRUE(Settle());
    }
    void ShootFireballAndSettle() {
        const Vec2 at = At(1, 2)->gameObject().position().xy();
        Shoot(at);
        ASSERT_TRUE(Settle());
    }

    // The launcher, the basket and the basket's record of the launcher's bubble agree, and
    // each bubble sits where it belongs.
    void ExpectInStep() {
        Bubble* loaded = shooter().loader->shooterBubble.get();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(basket().shooterBubble.get(), loaded);
        EXPECT_EQ(shooter().loader->nextBubble.get(), loaded);
        EXPECT_EQ(loaded->gameObject().parent(), shooter().shooterGun.get());
        EXPECT_TRUE(loaded->gameObject().activeInHierarchy());
        Bubble* held = basket().bubbleInBasket.get();
        ASSERT_NE(held, nullptr);
        EXPECT_NE(held, loaded);
        EXPECT_EQ(held->gameObject().parent(), basket().basketHandler.get());
    }
};

// ---------------------------------------------------------------- change-bubble bonus

// The swap after a change: while the replaced bubble still plays its death, and after it
// has gone.
class ChangeThenSwap : public LoadedBubbleTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChangeThenSwap, SwapsTheNewBubbleAndTheNextShotGoesOn) {
    Build("8", "4");
    const engine::Ref<Bubble> replaced = shooter().loader->shooterBubble;
    bubbles().ChangeBubble(16);
    Frames(GetParam());
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 16);
    const engine::Ref<Bubble> chosen = shooter().loader->shooterBubble;

    TapSwap();
    ASSERT_TRUE(Settle());
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 4);
    EXPECT_EQ(basket().bubbleInBasket.get(), chosen.get());
    EXPECT_NE(shooter().loader->shooterBubble.get(), replaced.get());

    ShootAndSettle();
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble.get(), chosen.get());
}

INSTANTIATE_TEST_SUITE_P(Waits, ChangeThenSwap, ::testing::Values(1, 60), [](const auto& info) {
    return info.param == 1 ? std::string("WhileTheOldOneDies") : std::string("AfterTheOldOneWent");
});

TEST_F(LoadedBubbleTest, ChangeDuringASwapIsCarriedByTheSwap) {
    Build("8", "4");
    TapSwap();
    Frames(2);
    ASSERT_TRUE(shooter().turn().IsSwapping());
    bubbles().ChangeBubble(16);
    EXPECT_FALSE(shooter().turn().IsNewBubbleReady()) << "no input before the swap is over";
    ASSERT_TRUE(Settle());
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 4);
    EXPECT_EQ(basket().bubbleInBasket->value, 16);
    ShootAndSettle();
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 16);
}

TEST_F(LoadedBubbleTest, ChangeOverAFireballReplacesItAndTheNumberBehindIt) {
    Build("8", "4");
    const engine::Ref<Bubble> hidden = shooter().loader->shooterBubble;
    bubbles().CreateBubbleFireball();
    shooter().turn().HoldRowTimer();  // as the fireball reward leaves it
    Frames(1);
    bubbles().ChangeBubble(16);
    Frames(60);
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 16);
    EXPECT_EQ(shooter().loader->shooterBubbleHide.get(), nullptr);
    EXPECT_EQ(hidden.get(), nullptr);
    EXPECT_FALSE(shooter().turn().IsRowTimerHeld())
        << "no fireball is left to land and start the timer again";
    TapSwap();
    ASSERT_TRUE(Settle());
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 4);
}

// ---------------------------------------------------------------- the launcher command

// A number loaded by the launcher command over a bonus bubble that holds the row timer loads
// as the change-bubble bonus does: the timer runs again and the basket swaps again.
struct OverBonusCase {
    const char* name;
    std::function<void(LoadedBubbleTest&)> bonus;
};

void PrintTo(const OverBonusCase& c, std::ostream* os) {
    *os << c.name;
}

class LauncherOverBonus : public LoadedBubbleTest,
                          public ::testing::WithParamInterface<OverBonusCase> {
public:
    static void Electric(LoadedBubbleTest& t) {
        static_cast<LauncherOverBonus&>(t).bubbles().CreateBonusBubble();
    }
    static void Fireball(LoadedBubbleTest& t) {
        auto& self = static_cast<LauncherOverBonus&>(t);
        self.bubbles().CreateBubbleFireball();
        self.shooter().turn().HoldRowTimer();  // as the fireball reward leaves it
    }
};

TEST_P(LauncherOverBonus, LetsTheRowTimerRunAgain) {
    Build("8", "4");
    GetParam().bonus(*this);
    Frames(1);
    ASSERT_TRUE(shooter().turn().IsRowTimerHeld());
    SetLauncher("16");
    Frames(1);
    EXPECT_FALSE(shooter().turn().IsRowTimerHeld());
    EXPECT_FALSE(shooter().turn().IsBonusUsing());
    EXPECT_EQ(shooter().loader->shooterBubbleHide.get(), nullptr);
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 16);
    const float fill = scores().imageTimeBar->fillAmount;
    Frames(60);
    EXPECT_LT(scores().imageTimeBar->fillAmount, fill);

    TapSwap();
    ASSERT_TRUE(Settle());
    ExpectInStep();
    EXPECT_EQ(shooter().loader->shooterBubble->value, 4);
}

INSTANTIATE_TEST_SUITE_P(Bonuses, LauncherOverBonus,
                         ::testing::Values(OverBonusCase{"Electric", &LauncherOverBonus::Electric},
                                           OverBonusCase{"Fireball", &LauncherOverBonus::Fireball}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- back to last shot

struct RestoreCase {
    const char* name;
    std::string launcher;
    std::string basket;
    // Loads a bonus bubble over the launcher's number before the shot.
    std::function<void(LoadedBubbleTest&)> bonus;
    BubbleTypes launcherType;
    int launcherValue;
    BubbleTypes basketType;
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoreKind : public LoadedBubbleTest, public ::testing::WithParamInterface<RestoreCase> {
public:
    static void Fireball(LoadedBubbleTest& t) {
        static_cast<RestoreKind&>(t).bubbles().CreateBubbleFireball();
    }
    static void Electric(LoadedBubbleTest& t) {
        static_cast<RestoreKind&>(t).bubbles().CreateBonusBubble();
    }
};

TEST_P(RestoreKind, GivesBackTheBubblesOfTheSameKindAndValue) {
    const RestoreCase& c = GetParam();
    Build(c.launcher, c.basket);
    if (c.bonus) c.bonus(*this);
    Frames(1);
    if (shooter().loader->shooterBubble->type == BubbleTypes::FIREBALL) {
        ShootFireballAndSettle();
    } else {
        ShootAndSettle();
    }
    bubbles().LoadBackupBubbles();
    Frames(30);
    Bubble& loaded = *shooter().loader->shooterBubble;
    EXPECT_EQ(loaded.type, c.launcherType);
    EXPECT_EQ(loaded.value, c.launcherValue);
    EXPECT_EQ(loaded.gameObject().parent(), shooter().shooterGun.get());
    EXPECT_EQ(basket().bubbleInBasket->type, c.basketType);
    // The basket names the bubble a swap would take: behind a fireball, the hidden one.
    const bool fireball = loaded.type == BubbleTypes::FIREBALL;
    EXPECT_EQ(basket().shooterBubble.get(),
              fireball ? shooter().loader->shooterBubbleHide.get() : &loaded);

    // The restored bubble plays as the original did; a fireball gives its number back after.
    if (fireball) {
        ASSERT_NE(shooter().loader->shooterBubbleHide.get(), nullptr);
        EXPECT_EQ(shooter().loader->shooterBubbleHide->value, 16);
        ShootFireballAndSettle();
        ASSERT_NE(shooter().loader->shooterBubble.get(), nullptr);
        EXPECT_EQ(shooter().loader->shooterBubble->type, BubbleTypes::BUBBLE);
        EXPECT_EQ(shooter().loader->shooterBubble->value, 16);
    } else {
        ShootAndSettle();
        EXPECT_NE(shooter().loader->shooterBubble.get(), nullptr);
    }
    EXPECT_TRUE(Settle());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RestoreKind,
    ::testing::Values(RestoreCase{"Number", "16", "4", nullptr, BubbleTypes::BUBBLE, 16,
                                  BubbleTypes::BUBBLE},
                      RestoreCase{"FireballInTheLauncher", "16", "4", &RestoreKind::Fireball,
                                  BubbleTypes::FIREBALL, 0, BubbleTypes::BUBBLE},
                      RestoreCase{"ElectricInTheLauncher", "16", "4", &RestoreKind::Electric,
                                  BubbleTypes::ELECTRIC, 0, BubbleTypes::BUBBLE},
                      RestoreCase{"ElectricInTheBasket", "16", "Z", nullptr, BubbleTypes::BUBBLE,
                                  16, BubbleTypes::ELECTRIC}),
    [](const auto& info) { return std::string(info.param.name); });

// The backup is copied while the loaded number's bubbles pulse; the restored copies rest at
// their own size and pulse from there.
TEST_F(LoadedBubbleTest, RestoredBubblesRestAtTheirOwnSizeAndPulseFromIt) {
    Build("8", "4");
    Bubble& eight = *At(0, 1);
    const float rest = kRestSize;
    const float amount = Pulse(eight).scaleAmount;
    ASSERT_GE(FramesUntil([&] { return Size(eight) > rest * 1.04f; }), 0);
    ShootAndSettle();
    bubbles().LoadBackupBubbles();

    std::vector<engine::Ref<Bubble>> eights;
    for (Bubble* b : Numbers()) {
        if (b->value == 8) eights.emplace_back(b);
    }
    ASSERT_EQ(eights.size(), 3u);
    for (const auto& b : eights)
        EXPECT_NEAR(Size(*b), rest, 1e-4f) << "restored at rest";
    float largest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        for (const auto& b : eights)
            largest = std::max(largest, Size(*b));
    }
    EXPECT_GT(largest, rest * 1.05f) << "the restored 8s are highlighted for the restored 8";
    EXPECT_LE(largest, rest * amount + 1e-3f);
}

// ---------------------------------------------------------------- highlights

struct HighlightCase {
    const char* name;
    std::function<void(LoadedBubbleTest&)> act;
    int loaded;
};

void PrintTo(const HighlightCase& c, std::ostream* os) {
    *os << c.name;
}

class Highlights : public LoadedBubbleTest, public ::testing::WithParamInterface<HighlightCase> {
public:
    static void Swap(LoadedBubbleTest& t) {
        auto& self = static_cast<Highlights&>(t);
        self.TapSwap();
        ASSERT_TRUE(self.Settle());
    }
    static void Change(LoadedBubbleTest& t) {
        auto& self = static_cast<Highlights&>(t);
        self.bubbles().ChangeBubble(4);
        self.Frames(30);
    }
    static void Restore(LoadedBubbleTest& t) {
        auto& self = static_cast<Highlights&>(t);
        self.ShootAndSettle();
        // The basket's 4 is loaded now, and its equals pulse.
        ASSERT_EQ(self.shooter().loader->shooterBubble->value, 4);
        self.bubbles().LoadBackupBubbles();
        self.Frames(30);
    }
};

TEST_P(Highlights, OnlyTheLoadedNumbersBubblesPulse) {
    Build("8", "4");
    Frames(30);
    GetParam().act(*this);
    ASSERT_EQ(shooter().loader->shooterBubble->value, GetParam().loaded);
    int pulsing = 0;
    for (Bubble* b : Numbers()) {
        const bool equal = b->value == GetParam().loaded;
        EXPECT_EQ(Pulse(*b).enabled(), equal) << "a " << b->value;
        if (equal) {
            ++pulsing;
        } else {
            EXPECT_NEAR(Size(*b), kRestSize, 1e-4f) << "a " << b->value;
        }
    }
    EXPECT_EQ(pulsing, 3);
}

INSTANTIATE_TEST_SUITE_P(Acts, Highlights,
                         ::testing::Values(HighlightCase{"AfterASwap", &Highlights::Swap, 4},
                                           HighlightCase{"AfterAChange", &Highlights::Change, 4},
                                           HighlightCase{"AfterARestore", &Highlights::Restore, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twofold::testing
