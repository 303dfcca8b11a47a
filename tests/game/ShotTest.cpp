// The shot on the game scene: the flight's path and duration, fireball and electric shots, and
// the row the level timer asks for during a turn or while the launcher is idle.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "game/GameSceneFixture.h"
#include "merge/BubbleControl.h"
#include "merge/ScaleObject.h"
#include "platform/Camera.h"
#include "platform/LineRenderer.h"

namespace twofold::testing {
namespace {

using engine::Vec2;

const std::vector<std::string> kEmptyRow = {".", ".", ".", ".", ".", ".", ".", "."};

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(Vec2::Dot(p - a, ab) / Vec2::Dot(ab, ab), 0.0f, 1.0f);
    return (p - (a + ab * t)).Length();
}

class ShotTest : public GameSceneFixture {
protected:
    Vec2 Gun() { return shooter().shooterGun->position().xy(); }
    float RightWall() {
        return engine::Camera::Main(world())->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x;
    }
    bool Played(const std::vector<std::string>& sounds, const std::string& name) {
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }

    // Releases the aimed touch and follows the flying bubble until it lands: its position after
    // every frame, the release frame first, and the frames from the release to the landing.
    struct Flight {
        std::vector<Vec2> positions;
        int frames = 0;
    };
    Flight ReleaseAndFollow() {
        const engine::Ref<Bubble> flying = shooter().loader->shooterBubble;
        Flight f;
        Release();
        TakeSounds();
        for (int i = 0; i < 600; ++i) {
            f.positions.push_back(flying->gameObject().position().xy());
            Frames(1);
            ++f.frames;
            if (Played(TakeSounds(), "BUBBLE_SLAP")) return f;
        }
        ADD_FAILURE() << "the bubble never landed";
        return f;
    }

    // The landing targets the launcher keeps are the free slots of the field as it is now, each
    // on its slot's centre.
    void ExpectHelpersMatchTheField() {
        std::set<std::pair<int, int>> kept;
        for (const auto& [helper, info] : shooter().aim->targetNeighborInfos) {
            kept.emplace(info.rowIndex, info.bubbleIndex);
            const Vec2 c = FieldEditor(world()).SlotCenter(info.rowIndex, info.bubbleIndex);
            EXPECT_NEAR(info.center.x, c.x, 1e-3f) << info.rowIndex << "," << info.bubbleIndex;
            EXPECT_NEAR(info.center.y, c.y, 1e-3f) << info.rowIndex << "," << info.bubbleIndex;
        }
        std::set<std::pair<int, int>> free;
        for (const Neighbor& n : rows().GetAvailableNeighbors())
            free.emplace(n.rowIndex, n.bubbleIndex);
        EXPECT_FALSE(free.empty());
        EXPECT_EQ(kept, free);
    }
};

// ---------------------------------------------------------------- flight

TEST_F(ShotTest, StraightShotFliesFromTheGunToTheLandingCentreAtFortyUnitsPerSecond) {
    StartGame();
    SetField({kEmptyRow,
              kEmptyRow,
              {"2", "4", "8", "16", "32", "64", "128", "256"},
              {"512", "2", "4", "8", "16", "32", "64", "128"}});
    SetLauncher("1024");
    Frames(1);
    // Aimed past the slot's centre, so the aim's hit on the row above is not the end point.
    const Vec2 slot = FieldEditor(world()).SlotCenter(-1, 2);
    const Vec2 gun = Gun();
    const Vec2 aim = gun + (slot - gun) * 1.1f;
    Touch(aim);
    Move(aim);
    ASSERT_TRUE(shooter().aim->isTargetEnable);
    const Vec2 landing = shooter().aim->targetNeighbor.center;
    const Flight f = ReleaseAndFollow();

    for (const Vec2& p : f.positions)
        EXPECT_LT(DistanceToSegment(p, gun, landing), 1e-3f);
    EXPECT_EQ(f.positions.back(), landing);
    const float length = (landing - gun).Length();
    const float seconds = static_cast<float>(f.frames) / 60.0f;
    EXPECT_GE(seconds, length / shooter().flight->moveSpeed - 1e-4f);
    EXPECT_LE(seconds, length / shooter().flight->moveSpeed + 1.0f / 60.0f + 1e-4f);
}

TEST_F(ShotTest, WallShotFliesThroughTheLiftedWallPointToTheLandingCentre) {
    StartGame();
    SetField({kEmptyRow,
              kEmptyRow,
              {"2", "4", "8", "16", "32", "64", "128", "256"},
              {"512", "2", "4", "8", "16", "32", "64", "128"}});
    SetLauncher("1024");
    Frames(1);
    const Vec2 gun = Gun();
    const Vec2 wallAim{RightWall(), gun.y + 6.0f};
    Touch(wallAim);
    Move(wallAim);
    ASSERT_TRUE(shooter().aim->isTargetEnable);
    ASSERT_EQ(shooter().aim->points.size(), 3u);
    const Vec2 wall = shooter().aim->points[1].xy();
    EXPECT_NEAR(wall.x, RightWall() - shooter().aim->lineSensitivity, 1e-4f);
    const Vec2 landing = shooter().aim->targetNeighbor.center;
    const Flight f = ReleaseAndFollow();

    EXPECT_NE(std::find(f.positions.begin(), f.positions.end(), wall), f.positions.end())
        << "the bubble passes the wall point itself";
    for (const Vec2& p : f.positions) {
        EXPECT_LT(std::min(DistanceToSegment(p, gun, wall), DistanceToSegment(p, wall, landing)),
                  1e-3f);
    }
    EXPECT_EQ(f.positions.back(), landing);
    const float length = (wall - gun).Length() + (landing - wall).Length();
    const float seconds = static_cast<float>(f.frames) / 60.0f;
    EXPECT_GE(seconds, length / shooter().flight->moveSpeed - 1e-4f);
    EXPECT_LE(seconds, length / shooter().flight->moveSpeed + 2.0f / 60.0f + 1e-4f);
}

// ---------------------------------------------------------------- fireball and electric

// Five rows; the bottom row holds one 8 under a row of numbers, none equal to a neighbour.
const std::vector<std::vector<std::string>> kFiveRows = {
    {"2", "4", "8", "16", "32", "64", "128", "256"},
    {"4", "8", "16", "32", "64", "128", "256", "512"},
    {"8", "16", "32", "64", "128", "256", "512", "2"},
    {"16", "32", "64", "128", "256", "512", "2", "4"},
    {".", ".", ".", "8", ".", ".", ".", "."},
};

struct FireballLoader {
    const char* name;
    void (*load)(GameSceneFixture& f);
};

void PrintTo(const FireballLoader& c, std::ostream* os) {
    *os << c.name;
}

class FireballShot : public ShotTest, public ::testing::WithParamInterface<FireballLoader> {
protected:
    void LoadFireball() { GetParam().load(*this); }
    friend struct FireballLoaders;
};

struct FireballLoaders {
    static void Token(GameSceneFixture& f) { static_cast<FireballShot&>(f).SetLauncher("F"); }
    static void Bonus(GameSceneFixture& f) {
        static_cast<FireballShot&>(f).bubbles().CreateBubbleFireball();
    }
};

TEST_P(FireballShot, LeavesTheBasketAloneExplodesTheTargetAndGivesTheNumberBubbleBack) {
    StartGame();
    // The 2 far from the target keeps the bottom row, so no row is added after the blast.
    std::vector<std::vector<std::string>> field = kFiveRows;
    field.back()[0] = "2";
    SetField(field);
    SetLauncher("64");
    SetBasket("2");
    Frames(1);
    const engine::Ref<Bubble> hidden = shooter().loader->shooterBubble;
    const engine::Ref<Bubble> basketBubble = basket().bubbleInBasket;
    LoadFireball();
    Frames(1);
    ASSERT_EQ(shooter().loader->shooterBubble->type, BubbleTypes::FIREBALL);
    TakeSounds();

    Bubble* target = At(0, 3);
    std::vector<engine::Ref<Bubble>> doomed{target};
    for (const Neighbor& n : rows().NeighborsOf(*target)) {
        if (n.bubble) doomed.emplace_back(n.bubble);
    }
    ASSERT_EQ(doomed.size(), 3u) << "the 8 and the two numbers above it";
    std::vector<engine::Ref<Bubble>> others;
    for (Bubble* b : world().FindObjectsOfType<Bubble>()) {
        if (rows().Holds(*b) && std::none_of(doomed.begin(), doomed.end(),
                                             [b](const auto& d) { return d.get() == b; })) {
            others.emplace_back(b);
        }
    }
    const Vec2 aim = target->gameObject().position().xy();
    Touch(aim);
    Move(aim);
    ASSERT_TRUE(shooter().aim->isTargetEnable);
    EXPECT_EQ(shooter().aim->targetBubble.get(), target);
    Release();
    EXPECT_TRUE(shooter().turn().IsNewBubbleReady())
        << "a fireball shot leaves the next bubble where it is";
    ASSERT_TRUE(Settle());

    for (const auto& d : doomed)
        EXPECT_EQ(d.get(), nullptr);
    for (const auto& o : others)
        EXPECT_NE(o.get(), nullptr);
    EXPECT_EQ(basket().bubbleInBasket.get(), basketBubble.get());
    EXPECT_EQ(basketBubble->gameObject().parent(), basket().basketHandler.get());
    ASSERT_EQ(shooter().loader->shooterBubble.get(), hidden.get());
    EXPECT_TRUE(hidden->gameObject().activeSelf());
    EXPECT_EQ(hidden->gameObject().parent(), shooter().shooterGun.get());
    EXPECT_EQ(hidden->gameObject().position().xy(), Gun());
    ExpectHelpersMatchTheField();
    // The 64s of the field are highlighted for the reloaded 64.
    for (Bubble* b : rows().GetRowBubbles(rows().Count() - 1)) {
        if (b->value == 64) {
            EXPECT_TRUE(b->GetComponent<BubbleControl>()->scaleObject->enabled());
        }
    }
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"FIRE", "BUBBLE_SLAP", "EXPLOSION"}));
}

INSTANTIATE_TEST_SUITE_P(Loaders, FireballShot,
                         ::testing::Values(FireballLoader{"Token", &FireballLoaders::Token},
                                           FireballLoader{"Bonus", &FireballLoaders::Bonus}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotTest, ElectricBonusShotPlacesWithoutMergeDestroysItsNeighboursAndLoadsTheBasketBubble) {
    StartGame();
    // The landing slot, row 0 slot 2, lies between a 4 and the 8 of row 1 and the 4 beside it;
    // a launched 4 would merge there, the electric bubble does not.
    std::vector<std::vector<std::string>> field = kFiveRows;
    field[3][1] = "4";
    field[3][2] = "8";
    field.back() = {"2", ".", ".", "4", ".", ".", ".", "."};
    SetField(field);
    SetLauncher("4");
    SetBasket("32");
    Frames(1);
    const engine::Ref<Bubble> basketBubble = basket().bubbleInBasket;
    bubbles().CreateBonusBubble();
    Frames(1);
    ASSERT_EQ(shooter().loader->shooterBubble->type, BubbleTypes::ELECTRIC);
    EXPECT_TRUE(shooter().turn().IsBonusUsing());
    EXPECT_TRUE(shooter().turn().IsRowTimerHeld())
        << "the level timer stands still while the electric is loaded";
    const engine::Ref<Bubble> electric = shooter().loader->shooterBubble;
    TakeSounds();

    const Vec2 aim = FieldEditor(world()).SlotCenter(0, 2);
    Touch(aim);
    Move(aim);
    ASSERT_TRUE(shooter().aim->isTargetEnable);
    ASSERT_EQ(shooter().aim->targetNeighbor.rowIndex, 0);
    ASSERT_EQ(shooter().aim->targetNeighbor.bubbleIndex, 2);
    std::vector<engine::Ref<Bubble>> doomed;
    for (Bubble* b : rows().GetEmptyNeighborBubbles(0, 2))
        doomed.emplace_back(b);
    ASSERT_EQ(doomed.size(), 3u) << "the 4 beside the slot and the two above it";
    std::vector<std::pair<engine::Ref<Bubble>, int>> others;
    for (int r = 0; r < rows().Count(); ++r) {
        for (Bubble* b : rows().GetRowBubbles(r)) {
            if (std::none_of(doomed.begin(), doomed.end(),
                             [b](const auto& d) { return d.get() == b; })) {
                others.emplace_back(b, b->value);
            }
        }
    }
    Release();
    ASSERT_TRUE(Settle());

    for (const auto& d : doomed)
        EXPECT_EQ(d.get(), nullptr);
    for (const auto& [o, value] : others) {
        ASSERT_NE(o.get(), nullptr);
        EXPECT_TRUE(rows().Holds(*o));
        EXPECT_EQ(o->value, value) << "nothing merged";
    }
    EXPECT_EQ(electric.get(), nullptr) << "the electric bubble goes with its neighbours";
    EXPECT_EQ(shooter().loader->shooterBubble.get(), basketBubble.get());
    EXPECT_FALSE(shooter().turn().IsBonusUsing());
    EXPECT_FALSE(shooter().turn().IsRowTimerHeld());
    const auto sounds = TakeSounds();
    EXPECT_TRUE(Played(sounds, "BUBBLE_ELECTRIC_EXPLODE"));
    EXPECT_FALSE(Played(sounds, "BUBBLE_MERGE"));
}

// ---------------------------------------------------------------- the timed row

TEST_F(ShotTest, TimedRowDuringAFlightIsAddedOnceAfterTheTurnAndBeforeTheNextLoad) {
    StartGame();
    SetField(kFiveRows);
    // The 8 lands beside the 8 of row 0: the turn runs a merge before it ends.
    SetLauncher("8");
    SetBasket("2");
    Frames(1);
    const engine::Ref<Bubble> next = basket().bubbleInBasket;
    ShootSlot(0, 2);
    ASSERT_TRUE(shooter().turn().IsShooting());
    TakeSounds();
    shooter().AddTimeUpRow();
    Frames(3);
    shooter().AddTimeUpRow();

    int merged = -1;
    int rowAdded = -1;
    int rowsAdded = 0;
    int loaded = -1;
    for (int frame = 0; frame < 60 * 20 && loaded < 0; ++frame) {
        Frames(1);
        for (const std::string& sound : TakeSounds()) {
            if (sound == "BUBBLE_MERGE") merged = frame;
            if (sound == "ADD_NEW_ROW") {
                ++rowsAdded;
                rowAdded = frame;
            }
        }
        if (shooter().loader->shooterBubble.get() == next.get()) loaded = frame;
    }
    ASSERT_GE(merged, 0);
    EXPECT_GT(rowAdded, merged) << "the row waits for the turn's resolution";
    EXPECT_EQ(rowsAdded, 1);
    // The row slides one pitch at 2.5 units per second before the next bubble is loaded.
    EXPECT_GE(loaded - rowAdded, static_cast<int>(Rows::RowPitch() / 2.5f * 60.0f));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(rows().Count(), 6) << "five rows and one timed row";
    EXPECT_FALSE(shooter().turn().IsNewRowAddFromTime());
    ExpectHelpersMatchTheField();
}

TEST_F(ShotTest, TimedRowWhileIdleAddsARowAtOnceAndReloadsTheSameBubble) {
    StartGame();
    SetField(kFiveRows);
    SetLauncher("1024");
    Frames(1);
    const engine::Ref<Bubble> loaded = shooter().loader->shooterBubble;
    const float rowY = rows().GetRow(0).gameObject().position().y;
    // An aim in progress is ended by the row.
    Touch(FieldEditor(world()).SlotCenter(-1, 3));
    Move(FieldEditor(world()).SlotCenter(-1, 3));
    ASSERT_TRUE(shooter().aim->isTargetEnable);
    TakeSounds();
    shooter().AddTimeUpRow();
    EXPECT_TRUE(shooter().turn().IsShooting());
    EXPECT_FALSE(shooter().aim->isTargetEnable);
    EXPECT_FALSE(shooter().aim->lineRenderer->enabled());
    EXPECT_TRUE(Played(TakeSounds(), "ADD_NEW_ROW"));
    Release();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(rows().Count(), 6);
    EXPECT_NEAR(rows().GetRow(0).gameObject().position().y, rowY - Rows::RowPitch(), 1e-4f);
    EXPECT_EQ(shooter().loader->shooterBubble.get(), loaded.get());
    ExpectHelpersMatchTheField();
    EXPECT_EQ(Field()[0], (std::vector<std::string>{".", ".", ".", "8", ".", ".", ".", "."}));
}

// ---------------------------------------------------------------- a finger held through a turn

// The finger comes down during the turn and stays: the launcher takes it as an aim once the
// turn is over. That first aim, and a release right after it, must use the landing targets of
// the field as the turn left it.
const std::vector<std::string> kRocks(8, "R");
// Four rows: the turn ends with a new row sliding in.
const std::vector<std::vector<std::string>> kAddsARow = {
    kRocks, kRocks, kRocks, {"R", ".", ".", ".", ".", ".", ".", "R"}};

class HeldFingerTest : public ShotTest {
protected:
    // Shoots into row 0 slot 3, puts a finger down at row 0 slot 2 during the turn and keeps it
    // there until the launcher takes it as an aim.
    void HoldThroughTheTurn(const std::vector<std::vector<std::string>>& field,
                            const char* launcher) {
        StartGame();
        SetField(field);
        SetLauncher(launcher);
        SetBasket("512");
        Frames(1);
        ShootSlot(0, 3);
        ASSERT_TRUE(shooter().turn().IsShooting());
        finger = app.WorldToScreen(FieldEditor(world()).SlotCenter(0, 2));
        app.RunFrame([this](engine::Input& in) { in.TouchDown(0, finger); });
        for (int i = 0; i < 600 && !shooter().aim->isTargetEnable; ++i)
            Frames(1);
        ASSERT_TRUE(shooter().aim->isTargetEnable) << "the held finger never aimed";
    }
    Vec2 finger;
};

struct HeldTurn {
    const char* name;
    std::vector<std::vector<std::string>> field;
    const char* launcher;
};

void PrintTo(const HeldTurn& c, std::ostream* os) {
    *os << c.name;
}

class FirstAimAfterATurn : public HeldFingerTest, public ::testing::WithParamInterface<HeldTurn> {};

TEST_P(FirstAimAfterATurn, ChoosesWhatAnAimAtTheFieldAsItIsNowChooses) {
    HoldThroughTheTurn(GetParam().field, GetParam().launcher);
    const TargetNeighborInfo first = shooter().aim->targetNeighbor;
    shooter().CreateShooterLine({finger.x, finger.y, 0.0f});
    ASSERT_TRUE(shooter().aim->isTargetEnable);
    EXPECT_EQ(first.rowIndex, shooter().aim->targetNeighbor.rowIndex);
    EXPECT_EQ(first.bubbleIndex, shooter().aim->targetNeighbor.bubbleIndex);
    EXPECT_FLOAT_EQ(first.center.x, shooter().aim->targetNeighbor.center.x);
    EXPECT_FLOAT_EQ(first.center.y, shooter().aim->targetNeighbor.center.y);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, FirstAimAfterATurn,
    ::testing::Values(
        HeldTurn{"AddingARow", kAddsARow, "1024"},
        // A merge that outlasts the basket bubble's trip to the launcher and
        // frees row 0 slot 2.
        HeldTurn{"Merging",
                 {kRocks, kRocks, kRocks, kRocks, {"R", ".", "8", ".", "8", ".", ".", "R"}},
                 "8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeldFingerTest, ReleaseRightAfterARowSlidInLandsTheBubbleOnItsSlot) {
    HoldThroughTheTurn(kAddsARow, "1024");
    Release();
    ASSERT_TRUE(Settle());
    for (int r = 0; r < rows().Count(); ++r) {
        for (int s = 0; s < 8; ++s) {
            if (Bubble* b = At(r, s)) {
                const Vec2 c = FieldEditor(world()).SlotCenter(r, s);
                EXPECT_LT((b->gameObject().position().xy() - c).Length(), 1e-3f)
                    << BubbleTokenText(*b) << " off its slot " << r << "," << s;
            }
        }
    }
}

}  // namespace
}  // namespace twofold::testing
