// A bubble's life on the game scene at 1/60 s frames: the pop-in and grow-in, the shrinking
// and the immediate death, the magnet's absorption, and the point texts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "merge/BubbleControl.h"
#include "merge/FloatingText.h"
#include "platform/TextLabel.h"

namespace twofold::testing {
namespace {

using engine::Vec3;

class BubbleControlTest : public GameSceneFixture {
protected:
    void SetUp() override {
        StartGame();
        // Rows are listed top first, so the second list is row 0. The magnet at (0, 1) therefore
        // touches the 2, the 4 and the 8 above it, while the 16 at (0, 3) stands apart from it.
        SetField({{".", "8", ".", ".", ".", ".", ".", "."},
                  {"2", "M:6", "4", "16", ".", ".", ".", "."}});
        // Drops the clips heard during the setup, because the death tests compare the whole list
        // of sounds.
        TakeSounds();
    }
    static BubbleControl& Control(Bubble* b) { return *b->GetComponent<BubbleControl>(); }
    static std::string Label(const Bubble& b) {
        return b.gameObject().GetComponentInChildren<engine::TextLabel>(true)->text;
    }
    // The texts and positions of the point texts now shown.
    std::vector<std::pair<std::string, Vec3>> PointTexts() {
        std::vector<std::pair<std::string, Vec3>> out;
        for (FloatingText* t : world().FindObjectsOfType<FloatingText>()) {
            out.emplace_back(t->gameObject().GetComponentInChildren<engine::TextLabel>(true)->text,
                             t->gameObject().position());
        }
        return out;
    }
    static bool HasCreateEffect(const Bubble& b) {
        return b.gameObject().FindChild("Bubble Create Effect") != nullptr;
    }
};

TEST_F(BubbleControlTest, CreatePopsInToTwiceTheSizeAndBackAt15PerSecond) {
    Bubble& b = *At(0, 3);
    bool done = false;
    float peak = 0.0f;
    // The routine runs up to its first wait inside StartRoutine, so the effect can be checked
    // before a frame has passed. The callback writes to a local, which must outlive the routine.
    Control(&b).StartRoutine(Control(&b).Create([&done](bool ok) { done = ok; }));
    EXPECT_TRUE(HasCreateEffect(b));
    // The peak is sampled only when the condition is checked. The bubble must therefore stand at
    // exactly 2 at the end of a step; if the way back began in the same frame, the peak would read
    // about 1.86.
    const int frames = FramesUntil([&] {
        peak = std::max(peak, b.gameObject().localScale().x);
        return done;
    });
    // 0 to (2, 2, 2) and back to (1, 1, 1), a quarter unit of length a frame: 14 + 7 steps.
    EXPECT_EQ(frames, 21);
    EXPECT_FLOAT_EQ(peak, 2.0f);
    EXPECT_EQ(b.gameObject().localScale(), Vec3::One());
}

struct BornCase {
    float speed;
    bool effect;
    // The path from zero to one on three axes is 1.732 long. At speed 5 a frame covers 0.0833,
    // which takes 20.8 and so 21 steps; at speed 20 it covers 0.333, which takes 5.2 and so 6.
    int frames;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter in
// its messages.
void PrintTo(const BornCase& c, std::ostream* os) {
    *os << "speed " << c.speed << (c.effect ? " with the effect" : "");
}

class BornTest : public BubbleControlTest, public ::testing::WithParamInterface<BornCase> {};

TEST_P(BornTest, GrowsInFromNothingAtItsSpeed) {
    Bubble& b = *At(0, 3);
    BubbleControl& control = Control(&b);
    // Born takes no callback, so the handle is the only way to see its end. At speed 5 the first
    // step adds 0.0833 / 1.732, about 0.048, to each axis.
    const engine::RoutineHandle h =
        control.StartRoutine(control.Born(GetParam().speed, GetParam().effect));
    // The first step is taken at once, along the diagonal of the scale.
    EXPECT_NEAR(b.gameObject().localScale().x, GetParam().speed / 60.0f / std::sqrt(3.0f), 1e-6f);
    EXPECT_EQ(HasCreateEffect(b), GetParam().effect);
    EXPECT_EQ(FramesUntil([&] { return !world().IsRoutineRunning(h); }), GetParam().frames);
    EXPECT_EQ(b.gameObject().localScale(), Vec3::One());
}

// sqrt(3) of scale length at speed / 60 a frame.
INSTANTIATE_TEST_SUITE_P(Speeds, BornTest,
                         ::testing::Values(BornCase{5.0f, true, 21}, BornCase{20.0f, false, 6}),
                         [](const auto& info) {
                             // Test names may not hold a dot, and to_string of a float would give
                             // "5.000000". The cast cuts the fraction, so two speeds with the same
                             // whole part would clash.
                             return "Speed" + std::to_string(static_cast<int>(info.param.speed));
                         });

struct DeathCase {
    const char* name;
    bool immediate;
    // Each frame of the shrink keeps 52/60 of the scale: about 0.101 is left after 16 frames,
    // still above 0.1, and about 0.088 after 17.
    int frames;
    std::vector<std::string> sounds;
};

void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.name;
}

class DeathTest : public BubbleControlTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, ARemovedBubbleLeavesItsSlotAtOnceAndIsGoneAfterItsShrink) {
    // The reference reads as null once the bubble is destroyed, so the test can follow the bubble
    // after its slot has let go of it.
    engine::Ref<Bubble> b = At(0, 3);
    Control(b.get()).Remove(true, GetParam().immediate);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_EQ(b->bubblePosition, BubblePosition::FALL);
    EXPECT_EQ(TakeSounds(), GetParam().sounds);
    EXPECT_EQ(FramesUntil([&] { return b.get() == nullptr; }), GetParam().frames);
    // The bubble is already gone here, so the effect has to outlive it.
    EXPECT_NE(world().Find("Bubble Death Effect"), nullptr);
}

// An ordinary death shrinks by 8 / 60 of the scale a frame until x is 0.1 or less: 17 frames.
INSTANTIATE_TEST_SUITE_P(Kinds, DeathTest,
                         ::testing::Values(DeathCase{"Shrinking", false, 17, {"BUBBLE_DESTROY"}},
                                           DeathCase{"Immediate", true, 1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BubbleControlTest, AMagnetPullsInItsNeighboursThenScoresTheirSumWithItsOwnValue) {
    Bubble& magnet = *At(0, 1);
    std::vector<engine::Ref<Bubble>> absorbed = {At(0, 0), At(0, 2), At(1, 1)};
    // No shot has landed to fill this list, so the test hands the magnet its neighbours itself.
    // They are worth 2 + 4 + 8 = 14.
    Control(&magnet).MagnetEffectedBubbles = absorbed;
    bool done = false;
    merge().StartRoutine(Control(&magnet).MagnetActivate([&done](bool ok) { done = ok; }));
    // The sum is taken before the first wait: the value is already 20 while the neighbours are
    // still to be pulled in.
    EXPECT_EQ(magnet.value, 6 + 14);

    // 0.2 s of the activate effect, then 0.5 s of pulling in.
    const int gone = FramesUntil([&] {
        return std::all_of(absorbed.begin(), absorbed.end(), [](const auto& b) { return !b; });
    });
    // 0.7 s is 42 frames; the two frames above that leave room for the rounding of the waits.
    EXPECT_GE(gone, 42);
    EXPECT_LE(gone, 44);
    EXPECT_EQ(Label(magnet), "20");
    // Absorbing alone scores nothing. The points come only when the routine reports its end, at
    // 1.05 s or 63 frames.
    EXPECT_EQ(scores().levelScore, 0);
    EXPECT_EQ(Field()[0], (std::vector<std::string>{".", "M:20", ".", "16", ".", ".", ".", "."}));

    // Then 0.35 s more before the points.
    const int scored = FramesUntil([&] { return done; });
    EXPECT_GE(gone + scored, 63);
    EXPECT_LE(gone + scored, 66);
    EXPECT_EQ(scores().levelScore, 20);
    // One more than the three absorbed bubbles.
    EXPECT_EQ(scores().totalMergedBubble, 4);
    ASSERT_EQ(PointTexts().size(), 1u);
    EXPECT_EQ(PointTexts()[0].first, "+20");
    EXPECT_EQ(At(0, 1), nullptr);
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "BUBBLE_DESTROY"), sounds.end());
}

struct PointCase {
    int value;
    const char* text;
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.value;
}

class PointTextTest : public BubbleControlTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointTextTest, ShowsThePointsAtTheBubbleForASecondAndAHalf) {
    Bubble& b = bubbles().CreateBubbleFromValue(GetParam().value);
    // A place away from the origin, so a text left at a default position would not pass.
    b.gameObject().SetPosition({1.0f, 2.0f, 0.0f});
    Control(&b).CreatePointText();
    const auto texts = PointTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].first, GetParam().text);
    EXPECT_EQ(texts[0].second, (Vec3{1.0f, 2.0f, 0.0f}));
    // 1.5 s is 90 frames. The text must still stand after 89 and be gone after 91, which leaves
    // the frame between open to rounding.
    Frames(89);
    EXPECT_EQ(PointTexts().size(), 1u);
    Frames(2);
    EXPECT_TRUE(PointTexts().empty());
}

// The K stands for a thousand and the rest is cut off: 65536 gives 65, where a division by 1024
// would give 64.
INSTANTIATE_TEST_SUITE_P(Values, PointTextTest,
                         ::testing::Values(PointCase{2048, "+2048"}, PointCase{4096, "+4K"},
                                           PointCase{16384, "+16K"}, PointCase{65536, "+65K"}),
                         [](const auto& info) { return std::to_string(info.param.value); });

}  // namespace
}  // namespace twofold::testing
