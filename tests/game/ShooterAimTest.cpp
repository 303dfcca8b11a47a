// The aim on the game scene: straight and wall-reflected aims choose the slot the bubble lands
// in; aims that drop below the gun, meet a second wall, reach a bubble past every landing
// target or come from two fingers fire nothing.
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
        const Shooter& s = shooter();
        if (!s.isTargetEnable) return std::nullopt;
        return std::pair{s.targetNeighbor.rowIndex, s.targetNeighbor.bubbleIndex};
    }
    Vec2 Gun() { return shooter().shooterGun->position().xy(); }
    // The x of the right wall: the right edge of the camera's view.
    float RightWall() {
        return engine::Camera::Main(world())->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x;
    }
    bool LineShown() { return shooter().lineRenderer->enabled(); }

    // Nothing was fired: the launcher is ready with the same bubble, the field unchanged.
    void ExpectNothingFired(const Bubble* loaded) {
        const auto before = Field();
        Frames(30);
        EXPECT_FALSE(shooter().IsShooting);
        EXPECT_TRUE(shooter().isNewBubbleReady);
        EXPECT_EQ(shooter().shooterBubble.get(), loaded);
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
    ASSERT_EQ(shooter().points.size(), 2u) << "gun and the hit on the bottom row";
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
    ASSERT_EQ(shooter().points.size(), 3u) << "gun, lifted wall point, bubble";
    EXPECT_NEAR(shooter().points[1].x, wall - shooter().lineSensitivity, 1e-3f);
    EXPECT_NEAR(shooter().points[1].y, wallPoint.y, 1e-3f);
    EXPECT_NEAR(shooter().borderHitPoint.x, wall, 1e-3f);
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
    const Bubble* loaded = shooter().shooterBubble.get();
    const float gunAngle = shooter().shooterGun->rotation();
    const Vec2 at = GetParam().point(RightWall(), Gun());
    Touch(at);
    Move(at);
    EXPECT_EQ(Target(), std::nullopt);
    EXPECT_FALSE(LineShown());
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
                                     }},
                             // Off the right wall 2 units above the gun, so flat that the
                             // reflection meets the left wall below the field.
                             DeadAim{"SecondWall",
                                     [](float wall, Vec2 gun) {
                                         return Vec2{wall, gun.y + 2.0f};
                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reflected off the left wall just below the lowest row, the aim reaches the blocker that closes
// the gap beside the edge bubble, and no landing target lies on the short way back.
TEST_F(AimTest, AimThatReachesTheFieldPastEveryTargetDrawsTheLineButFiresNothing) {
    const Bubble* loaded = shooter().shooterBubble.get();
    const float wall = -RightWall();
    const float y = rows().GetRow(0).gameObject().position().y - 0.45f;
    const Vec2 wallPoint{wall, y};
    Touch(wallPoint);
    Move(wallPoint);
    ASSERT_TRUE(shooter().hit.has_value());
    EXPECT_EQ(shooter().hit->collider->gameObject().tag(), "Bubble");
    EXPECT_EQ(shooter().hit->collider->gameObject().name(), "Shooter Blocker");
    EXPECT_EQ(shooter().points.size(), 3u);
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(Target(), std::nullopt);
    Release();
    ExpectNothingFired(loaded);
}

TEST_F(AimTest, TwoFingersNeitherAimNorFire) {
    const Bubble* loaded = shooter().shooterBubble.get();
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
