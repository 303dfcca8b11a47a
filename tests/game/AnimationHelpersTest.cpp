// The decoration helpers on the game scene: the scale pulse and its reset, and bobbing in the
// parent's or the world's coordinates.
#include <algorithm>
#include <string>

#include "game/GameSceneFixture.h"
#include "merge/BubbleControl.h"
#include "merge/MoveAndRotateControl.h"
#include "merge/ScaleObject.h"
#include "platform/MathUtil.h"

namespace twofold::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class AnimationHelpersTest : public GameSceneFixture {
protected:
    // Each test begins in a started game, since the helpers are driven by the scene's frames.
    void SetUp() override { StartGame(); }
};

struct PulseCase {
    // low and high are the expected ends of the local x scale, not factors: a start size of 0.5
    // with amount 1.2 gives 0.5 to 0.6.
    float scaleAmount;
    float low;
    float high;
};

// GoogleTest finds this by overload and prints the amount in failure messages instead of raw
// bytes.
void PrintTo(const PulseCase& c, std::ostream* os) {
    *os << "amount " << c.scaleAmount;
}

class ScalePulseTest : public AnimationHelpersTest,
                       public ::testing::WithParamInterface<PulseCase> {};

TEST_P(ScalePulseTest, PulsesBetweenTheStartSizeAndScaleAmountTimesIt) {
    // The speed and amount are set on the template before it is instantiated, so the copy has them
    // from its first frame.
    GameObject& pulse = world().CreateTemplate("Pulse");
    pulse.SetLocalScale({0.5f, 0.5f, 1.0f});
    auto& scale = pulse.AddComponent<ScaleObject>();
    scale.scaleSpeed = 6.0f;
    scale.scaleAmount = GetParam().scaleAmount;
    GameObject& object = world().Instantiate(pulse, Vec3{});
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const Vec3 s = object.localScale();
        ASSERT_FLOAT_EQ(s.y, s.x);
        // The start size has z at twice x, and the pulse must scale all axes by one factor: at x =
        // 0.6, z is 1.2.
        ASSERT_FLOAT_EQ(s.z, s.x * 2.0f);
        // The extremes start outside the possible range, so the first sampled frame replaces both.
        if (i >= 60) {  // past the first climb
            low = std::min(low, s.x);
            high = std::max(high, s.x);
        }
    }
    // It turns within 0.01 of each end.
    EXPECT_GE(low, GetParam().low - 1e-6f);
    // Frames sample the pulse in steps, so the exact end may be missed: for amount 1.2 the lowest
    // x may be up to about 0.51 and the highest down to about 0.59.
    EXPECT_LE(low, GetParam().low + 0.0101f);
    EXPECT_LE(high, GetParam().high + 1e-6f);
    EXPECT_GE(high, GetParam().high - 0.0101f);
}

// scaleAmount 1 does not pulse at all.
INSTANTIATE_TEST_SUITE_P(Amounts, ScalePulseTest,
                         ::testing::Values(PulseCase{1.0f, 0.5f, 0.5f},
                                           PulseCase{1.2f, 0.5f, 0.6f}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so 1.2 becomes Amount12.
                             return "Amount" +
                                    std::to_string(static_cast<int>(info.param.scaleAmount * 10));
                         });

TEST_F(AnimationHelpersTest, SwitchingAHighlightOffRestoresTheSizeAtOnceAndOnStartsAFreshPulse) {
    SetField({{"2", ".", ".", ".", ".", ".", ".", "."}});
    BubbleControl& control = *At(0, 0)->GetComponent<BubbleControl>();
    GameObject& body = control.scaleObject->gameObject();
    const Vec3 rest = body.localScale();
    control.SetActivate(true);
    Frames(10);
    ASSERT_GT(body.localScale().x, rest.x * 1.05f);
    control.SetActivate(false);
    // Checked before another frame runs: the reset must happen inside SetActivate itself. The
    // frames after it show that no leftover pulse moves the size again.
    EXPECT_EQ(body.localScale(), rest);
    Frames(5);
    EXPECT_EQ(body.localScale(), rest);
    control.SetActivate(true);
    Frames(3);
    EXPECT_GT(body.localScale().x, rest.x);
    // After ten frames the first pulse was past 1.05 times the rest size; three frames into a
    // fresh one it must have grown, but still be under 1.08.
    EXPECT_LT(body.localScale().x, rest.x * 1.08f);
}

struct BobCase {
    const char* name;
    bool isChild;
};

void PrintTo(const BobCase& c, std::ostream* os) {
    *os << c.name;
}

class BobbingTest : public AnimationHelpersTest, public ::testing::WithParamInterface<BobCase> {};

// The parent moves after the bobbing has begun, so the two modes part: with an offset of 0.3, y is
// 4 + 2 + 0.3 = 6.3 for the child and 2.3 for the world. x does not bob and follows the parent in
// both, 3 + 1 = 4.
TEST_P(BobbingTest, BobsInTheParentsCoordinatesOnlyWhenIsChild) {
    GameObject& bob = world().CreateTemplate("Bob");
    bob.SetPosition({1.0f, 2.0f, 0.0f});
    auto& move = bob.AddComponent<MoveAndRotateControl>();
    move.moveDirection = MoveAndRotateControl::MoveRotateDirections::YAxis;
    move.moveSpeed = 1.0f;
    move.upLenght = 0.5f;
    move.isChild = GetParam().isChild;
    GameObject& parent = world().CreateObject("Holder");
    GameObject& object = world().Instantiate(bob, &parent);
    Frames(10);
    parent.SetPosition({3.0f, 4.0f, 0.0f});
    Frames(17);
    // The expected offset comes from the world's clock, not from the 27 frames run here, because
    // the game was already running before the object was made.
    const float o = engine::PingPong(static_cast<float>(world().clock().time()), 0.5f);
    // An offset near zero would let an object that never bobs pass.
    ASSERT_GT(o, 0.05f);
    const Vec3 p = object.position();
    EXPECT_NEAR(p.x, 4.0f, 1e-5f);
    EXPECT_NEAR(p.y, (GetParam().isChild ? 4.0f : 0.0f) + 2.0f + o, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Coordinates, BobbingTest,
                         ::testing::Values(BobCase{"Child", true}, BobCase{"World", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twofold::testing
