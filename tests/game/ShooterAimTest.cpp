// The aim on the game scene: straight and wall-reflected aims choose the slot the bubble lands
// in; aims that drop below the gun or come from two fingers show nothing and fire nothing;
// aims that find no landing slot (up an open column, a bounce that meets no bubble, a second
// wall, a bubble past every landing target) show a dimmed line with a "no landing" mark at its
// end and fire nothing.
#include <algorithm>
#include <optional>
#include <utility>

#include "game/GameSceneFixture.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/LineRenderer.h"

namespace twofold::testing {
namespace {

using engine::Vec2;

// A full bottom row of numbers that nothing launched here merges with.
const std::vector<std::vector<std::string>> kFullBottomRow = {
    {".", ".", ".", ".", ".", ".", ".", "."},
    {".", ".", ".", ".", ".", ".", ".", "."},
    {"2", "4", "8", "16", "32", "64", "128", "256"},
    {"512", "2", "4", "8", "16", "32", "64", "128"},
};

// Four rows of four in the middle, as at a game start: the side columns are open.
const std::vector<std::vector<std::string>> kMiddleRows = {
    {".", ".", "2", "4", "8", "16", ".", "."},
    {".", ".", "4", "8", "16", "2", ".", "."},
    {".", ".", "8", "16", "2", "4", ".", "."},
    {".", ".", "16", "2", "4", "8", ".", "."},
};

class AimTest : public GameSceneFixture {
protected:
    void SetUp() override {
        StartGame();
        SetField(kFullBottomRow);
        SetLauncher("1024");
        SetBasket("2");
        Frames(1);
        TakeSounds();
    }

    std::optional<std::pair<int, int>> Target() {
        const LauncherAim& aim = *shooter().aim;
        if (!aim.isTargetEnable) return std::nullopt;
        return std::pair{aim.targetNeighbor.rowIndex, aim.targetNeighbor.bubbleIndex};
    }
    Vec2 Gun() { return shooter().shooterGun->position().xy(); }
    // The x of the right wall: the right edge of the camera's view.
    float RightWall() {
        return engine::Camera::Main(world())->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x;
    }
    bool LineShown() { return shooter().aim->lineRenderer->enabled(); }
    bool NoLandingShown() {
        const engine::GameObject* mark = shooter().aim->noLandingSignEffect.get();
        return mark != nullptr && mark->activeInHierarchy();
    }

    // Nothing was fired: the launcher is ready with the same bubble, the field unchanged.
    void ExpectNothingFired(const Bubble* loaded) {
        const auto before = Field();
        Frames(30);
        EXPECT_FALSE(shooter().turn().IsShooting());
        EXPECT_TRUE(shooter().turn().IsNewBubbleReady());
        EXPECT_EQ(shooter().loader->shooterBubble.get(), loaded);
        EXPECT_EQ(Field(), before);
        for (const std::string& s : TakeSounds())
            EXPECT_NE(s, "BUBBLE_SHOOT");
    }
};

class StraightAim : public AimTest, public ::testing::WithParamInterface<int> {};

TEST_P(StraightAim, AimAtAFreeSlotChoosesItAndTheBubbleLandsThere) {
    const int slot = GetParam();
    Touch(FieldEditor(world()).SlotCenter(-1, slot));
    Move(FieldEditor(world()).SlotCenter(-1, slot));
    EXPECT_EQ(Target(), (std::pair{-1, slot}));
    ASSERT_EQ(shooter().aim->points.size(), 2u) << "gun and the hit on the bottom row";
    EXPECT_TRUE(LineShown());
    Release();
    ASSERT_TRUE(Settle());
    // The landing made a new bottom row.
    ASSERT_NE(At(0, slot), nullptr);
    EXPECT_EQ(BubbleTokenText(*At(0, slot)), "1024");
    EXPECT_EQ(rows().GetRowBubbles(0).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Slots, StraightAim, ::testing::Values(0, 3, 7),
                         [](const auto& info) { return "Slot" + std::to_string(info.param); });

class ReflectedAim : public AimTest, public ::testing::WithParamInterface<int> {};

// The point of the right wall that the mirror image of a slot's centre is seen through: a bubble
// aimed there reflects once and reaches the slot.
TEST_P(ReflectedAim, AimOffTheRightWallChoosesTheMirroredSlotAndLandsThere) {
    const int slot = GetParam();
    const Vec2 goal = FieldEditor(world()).SlotCenter(-1, slot);
    const float wall = RightWall();
    const Vec2 mirror{2.0f * wall - goal.x, goal.y};
    const Vec2 gun = Gun();
    const float t = (wall - gun.x) / (mirror.x - gun.x);
    const Vec2 wallPoint = gun + (mirror - gun) * t;

    Touch(wallPoint);
    Move(wallPoint);
    EXPECT_EQ(Target(), (std::pair{-1, slot}));
    ASSERT_EQ(shooter().aim->points.size(), 3u) << "gun, lifted wall point, bubble";
    EXPECT_NEAR(shooter().aim->points[1].x, wall - shooter().aim->lineSensitivity, 1e-3f);
    EXPECT_NEAR(shooter().aim->points[1].y, wallPoint.y, 1e-3f);
    EXPECT_NEAR(shooter().aim->borderHitPoint.x, wall, 1e-3f);
    Release();
    ASSERT_TRUE(Settle());
    ASSERT_NE(At(0, slot), nullptr);
    EXPECT_EQ(BubbleTokenText(*At(0, slot)), "1024");
}

INSTANTIATE_TEST_SUITE_P(Slots, ReflectedAim, ::testing::Values(2, 5, 7),
                         [](const auto& info) { return "Slot" + std::to_string(info.param); });

// Aims that show no line, choose nothing and do not turn the gun.
struct DeadAim {
    const char* name;
    Vec2 (*point)(float wall, Vec2 gun);
};

void PrintTo(const DeadAim& c, std::ostream* os) {
    *os << c.name;
}

class DeadAimTest : public AimTest, public ::testing::WithParamInterface<DeadAim> {};

TEST_P(DeadAimTest, ShowsNoLineAndReleasingFiresNothing) {
    const Bubble* loaded = shooter().loader->shooterBubble.get();
    const float gunAngle = shooter().shooterGun->rotation();
    const Vec2 at = GetParam().point(RightWall(), Gun());
    Touch(at);
    Move(at);
    EXPECT_EQ(Target(), std::nullopt);
    EXPECT_FALSE(LineShown());
    EXPECT_FALSE(NoLandingShown());
    EXPECT_EQ(shooter().shooterGun->rotation(), gunAngle);
    Release();
    ExpectNothingFired(loaded);
}

INSTANTIATE_TEST_SUITE_P(Aims, DeadAimTest,
                         ::testing::Values(
                             // Down to the bottom edge of the border.
                             DeadAim{"Downwards",
                                     [](float, Vec2 gun) {
                                         return gun + Vec2{1.0f, -2.0f};
                                     }},
                             // The wall is met 0.55 above the gun: not high enough to count.
                             DeadAim{"NearlySideways",
                                     [](float wall, Vec2 gun) {
                                         return Vec2{wall + 0.5f, gun.y + 0.6f};
                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Aims that find no landing slot: the gun turns, the line is drawn dimmed as far as the aim
// reaches, with the "no landing" mark at its end, and releasing fires nothing.
struct MissedAim {
    const char* name;
    const std::vector<std::vector<std::string>>* field;
    // Where the finger aims, from the right wall's x, the gun and the lowest row's height.
    Vec2 (*point)(float wall, Vec2 gun, float rowY);
    // Vertices of the line: gun, then the wall point when it bounces, then its end.
    size_t vertices;
    // The line ends where the aim leaves the field at its top.
    bool leavesAtTheTop;
};

void PrintTo(const MissedAim& c, std::ostream* os) {
    *os << c.name;
}

class MissedAimTest : public AimTest, public ::testing::WithParamInterface<MissedAim> {};

TEST_P(MissedAimTest, DrawsADimmedLineWithTheNoLandingMarkAndReleasingFiresNothing) {
    const MissedAim& c = GetParam();
    SetField(*c.field);
    Frames(1);
    const Bubble* loaded = shooter().loader->shooterBubble.get();
    const float gunAngle = shooter().shooterGun->rotation();
    const Vec2 at = c.point(RightWall(), Gun(), rows().GetRow(0).gameObject().position().y);
    Touch(at);
    Move(at);
    EXPECT_EQ(Target(), std::nullopt);
    ASSERT_TRUE(LineShown());
    EXPECT_LT(shooter().aim->lineRenderer->color.a, 0.7f) << "the line is dimmed";
    const std::vector<engine::Vec3>& line = shooter().aim->points;
    ASSERT_EQ(line.size(), c.vertices);
    if (c.leavesAtTheTop) {
        EXPECT_NEAR(line.back().y, shooter().aim->fieldTop, 1e-3f);
    }
    ASSERT_TRUE(NoLandingShown());
    // On the last piece of the line, just short of its end.
    const Vec2 mark = shooter().aim->noLandingSignEffect->position().xy();
    const Vec2 end = line.back().xy();
    const Vec2 before = line[line.size() - 2].xy();
    EXPECT_NEAR(Vec2::Distance(mark, end),
                std::min(shooter().aim->noLandingSignInset, Vec2::Distance(before, end)), 1e-3f);
    EXPECT_NEAR(Vec2::Distance(before, mark) + Vec2::Distance(mark, end),
                Vec2::Distance(before, end), 1e-3f);
    EXPECT_NE(shooter().shooterGun->rotation(), gunAngle) << "the gun follows the aim";
    Release();
    EXPECT_FALSE(NoLandingShown());
    EXPECT_FALSE(LineShown());
    ExpectNothingFired(loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Aims, MissedAimTest,
    ::testing::Values(
        // Straight up past the right of the rows, where nothing is met.
        MissedAim{"UpAnOpenColumn", &kMiddleRows,
                  [](float, Vec2 gun, float) {
                      return gun + Vec2{5.8f, 20.0f};
                  },
                  2, true},
        // Off the right wall high up: the reflection rises out of the field.
        MissedAim{"BounceThatMeetsNothing", &kMiddleRows,
                  [](float wall, Vec2, float rowY) {
                      return Vec2{wall, rowY + 1.0f};
                  },
                  3, true},
        // Off the right wall 2 units above the gun, so flat that the reflection meets the
        // left wall below the field.
        MissedAim{"SecondWall", &kMiddleRows,
                  [](float wall, Vec2 gun, float) {
                      return Vec2{wall, gun.y + 2.0f};
                  },
                  3, false},
        // Off the left wall just below the lowest row, the aim reaches the blocker that closes
        // the gap beside the edge bubble, and no landing target lies on the short way back.
        MissedAim{"BubblePastEveryTarget", &kFullBottomRow,
                  [](float wall, Vec2, float rowY) {
                      return Vec2{-wall, rowY - 0.45f};
                  },
                  3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimTest, AnAimThatLandsAfterOneThatDoesNotIsDrawnFullWithoutTheMark) {
    SetField(kMiddleRows);
    Frames(1);
    Touch(Gun() + Vec2{5.8f, 20.0f});
    Move(Gun() + Vec2{5.8f, 20.0f});
    ASSERT_TRUE(NoLandingShown());
    Move(FieldEditor(world()).SlotCenter(-1, 3));
    EXPECT_EQ(Target(), (std::pair{-1, 3}));
    EXPECT_TRUE(LineShown());
    EXPECT_FALSE(NoLandingShown());
    EXPECT_EQ(shooter().aim->lineRenderer->color.a, 1.0f);
}

TEST_F(AimTest, TwoFingersNeitherAimNorFire) {
    const Bubble* loaded = shooter().loader->shooterBubble.get();
    const Vec2 a = app.WorldToScreen(FieldEditor(world()).SlotCenter(-1, 3));
    const Vec2 b = app.WorldToScreen(FieldEditor(world()).SlotCenter(-1, 5));
    app.RunFrame([&](engine::Input& in) {
        in.TouchDown(0, a);
        in.TouchDown(1, b);
    });
    app.RunFrame([&](engine::Input& in) {
        in.TouchMove(0, a);
        in.TouchMove(1, b);
    });
    EXPECT_EQ(Target(), std::nullopt);
    EXPECT_FALSE(LineShown());
    Release();
    ExpectNothingFired(loaded);
}

}  // namespace
}  // namespace twofold::testing
