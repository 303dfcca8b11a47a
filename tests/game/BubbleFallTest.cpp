// Falling on the game scene: which bubbles lose their hold on the top row and in what order
// they fall, and what a fall of each kind scores and sounds like.
#include <string>
#include <vector>

#include "field/BubbleFall.h"
#include "game/GameSceneFixture.h"
#include "merge/FloatingText.h"
#include "platform/PhysicsTypes.h"
#include "platform/Rigidbody2D.h"
#include "platform/TextLabel.h"

namespace twofold::testing {
namespace {

class BubbleFallTest : public GameSceneFixture {
protected:
    void SetUp() override { StartGame(); }
    // Runs the check directly, without a shot or a frame, and returns the falling list in its own
    // order. The raw pointers are good only until the bubbles are destroyed, so compare them
    // before running frames.
    std::vector<Bubble*> Check() {
        BubbleFall& fall = *world().FindObjectOfType<BubbleFall>();
        fall.BubbleFallControl();
        std::vector<Bubble*> out;
        for (const auto& b : fall.fallingList)
            out.push_back(b.get());
        return out;
    }
    std::vector<std::string> PointTexts() {
        std::vector<std::string> out;
        for (FloatingText* t : world().FindObjectsOfType<FloatingText>()) {
            out.push_back(t->gameObject().GetComponentInChildren<engine::TextLabel>(true)->text);
        }
        return out;
    }
};

TEST_F(BubbleFallTest, EverythingCutOffFromTheTopRowFallsRowsAscendingSlotsAscending) {
    SetField({{"2", ".", ".", ".", ".", ".", ".", "."},
              {"4", ".", ".", "8", "16", ".", ".", "."},
              {"32", "64", ".", "128", ".", ".", ".", "256"}});
    // Taken before the check, which empties these slots. The 64 stays because it holds on to the
    // 32, and that hangs on the 2 through the 4.
    const std::vector<Bubble*> expected = {At(0, 3), At(0, 7), At(1, 3), At(1, 4)};
    EXPECT_EQ(Check(), expected);
    for (Bubble* b : expected)
        EXPECT_EQ(b->bubblePosition, BubblePosition::FALL);
    // The dump lists the bottom row first, the reverse of the order SetField takes.
    EXPECT_EQ(Field(),
              (std::vector<std::vector<std::string>>{{"32", "64", ".", ".", ".", ".", ".", "."},
                                                     {"4", ".", ".", ".", ".", ".", ".", "."},
                                                     {"2", ".", ".", ".", ".", ".", ".", "."}}));
}

TEST_F(BubbleFallTest, ASingleRowNeverFalls) {
    // The only row is also the top row, so gaps between its bubbles do not matter.
    SetField({{"2", ".", "4", ".", ".", "8", ".", "16"}});
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(rows().GetRowBubbles(0).size(), 4u);
}

TEST_F(BubbleFallTest, AGroupThatMeetsTheTopRowOnlyAcrossAFreeSlotFalls) {
    SetField({{"8", ".", ".", ".", ".", ".", "2", "."}, {"16", ".", ".", "2", "4", ".", ".", "."}});
    // The 2 and 4 face the top row's free slots 3, 4 and 5; the 16 hangs on the 8; the top
    // row's lone 2 is the ceiling.
    EXPECT_EQ(Check(), (std::vector<Bubble*>{At(0, 3), At(0, 4)}));
    EXPECT_EQ(Field(),
              (std::vector<std::vector<std::string>>{{"16", ".", ".", ".", ".", ".", ".", "."},
                                                     {"8", ".", ".", ".", ".", ".", "2", "."}}));
}

TEST_F(BubbleFallTest, AFallingNumberScoresItsValueWhenItHasShrunkAway) {
    SetField({{"2", ".", ".", ".", ".", ".", ".", "."}, {".", ".", ".", "8", ".", ".", ".", "."}});
    engine::Ref<Bubble> eight = At(0, 3);
    ASSERT_EQ(Check().size(), 1u);
    // The falling bubble is handed to the physics, which moves it while its scale shrinks.
    EXPECT_EQ(eight->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::BodyType::Dynamic);
    // The scale shrinks from (1, 1, 1) to zero at 1 per second: sqrt(3) s, about 104 frames.
    const int frames = FramesUntil([this] { return scores().levelScore != 0; }, 300);
    // 1.732 s at 60 frames a second is 103.9 frames. The wait ends at the first change of the
    // score, so points given at the start of the fall would fail here.
    EXPECT_GE(frames, 103);
    EXPECT_LE(frames, 106);
    EXPECT_EQ(scores().levelScore, 8);
    EXPECT_EQ(scores().totalMergedBubble, 1);
    EXPECT_EQ(PointTexts(), std::vector<std::string>{"+8"});
    // The points are seen first; the bubble itself has to be gone one frame later.
    Frames(1);
    EXPECT_EQ(eight.get(), nullptr);
}

TEST_F(BubbleFallTest, FallingRocksAndEmptiesVanishAtOnceWithoutPoints) {
    // Both carry a value, 16 and 4, so a score of 0 at the end shows that their kind gives no
    // points, not that they were worth nothing.
    SetField(
        {{"2", ".", ".", ".", ".", ".", ".", "."}, {".", ".", ".", "R:16", ".", "E:4", ".", "."}});
    engine::Ref<Bubble> rock = At(0, 3);
    engine::Ref<Bubble> empty = At(0, 5);
    ASSERT_EQ(Check().size(), 2u);
    // One clip for two bubbles: the rock is heard and the empty one falls silently.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"BUBBLE_ROCK_DESTROY"});
    Frames(1);
    EXPECT_EQ(rock.get(), nullptr);
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_NE(world().Find("Bubble Rock Destroy Effect"), nullptr);
    EXPECT_NE(world().Find("Bubble Empty Destroy Effect"), nullptr);
    // Well past the 104 frames after which a falling number scores, so late points would show up
    // too.
    Frames(200);
    EXPECT_EQ(scores().levelScore, 0);
    EXPECT_EQ(scores().totalMergedBubble, 0);
    EXPECT_TRUE(PointTexts().empty());
}

}  // namespace
}  // namespace twofold::testing
