// Merge resolution on the game scene: groups and where their result goes, chains and their
// multiplier, big numbers, magnets, empty bubbles, and the row check that ends the turn.
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

#include "game/GameSceneFixture.h"
#include "merge/BubbleControl.h"
#include "platform/TextLabel.h"

namespace twofold::testing {
namespace {

using Tokens = std::vector<std::string>;

// A row of rocks: value 0, which no launched number equals.
const Tokens kRocks(8, "R");

// Four rows of rocks over the given bottom row: five rows, so a turn that keeps the bottom row
// adds none. override(row, slot, token) rows count from the bottom, as in the dump.
std::vector<Tokens> FiveRows(const Tokens& bottom,
                             const std::vector<std::tuple<int, int, std::string>>& overrides = {}) {
    std::vector<Tokens> field{kRocks, kRocks, kRocks, kRocks, bottom};
    for (const auto& [row, slot, token] : overrides) {
        field[static_cast<size_t>(4 - row)][static_cast<size_t>(slot)] = token;
    }
    return field;
}

class MergeTest : public GameSceneFixture {
protected:
    void Build(const std::vector<Tokens>& field, const std::string& launcher) {
        StartGame();
        SetField(field);
        SetLauncher(launcher);
        SetBasket("2");
        Frames(1);
        TakeSounds();
    }

    // Aims at the centre of a free slot, checks the aim chose it, and lifts the finger.
    void ShootInto(int row, int slot) {
        const engine::Vec2 at = FieldEditor(world()).SlotCenter(row, slot);
        Touch(at);
        Move(at);
        ASSERT_TRUE(shooter().aim->isTargetEnable);
        ASSERT_EQ(std::pair(shooter().aim->targetNeighbor.rowIndex,
                            shooter().aim->targetNeighbor.bubbleIndex),
                  std::pair(row, slot));
        Release();
        heard_ = TakeSounds();
    }

    // Runs frames until the shot lands; false if it never does.
    bool Land() {
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            const Tokens sounds = TakeSounds();
            heard_.insert(heard_.end(), sounds.begin(), sounds.end());
            if (std::find(sounds.begin(), sounds.end(), "BUBBLE_SLAP") != sounds.end()) return true;
        }
        return false;
    }
    // Runs the turn to its end; the clips heard since the shot, in order.
    Tokens FinishTurn() {
        EXPECT_TRUE(Settle());
        const Tokens sounds = TakeSounds();
        heard_.insert(heard_.end(), sounds.begin(), sounds.end());
        return std::exchange(heard_, {});
    }

    std::string Token(int row, int slot) {
        Bubble* b = At(row, slot);
        return b ? BubbleTokenText(*b) : ".";
    }
    int Count(const Tokens& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    bool TextShown(const std::string& text) {
        for (auto* label : world().FindObjectsOfType<engine::TextLabel>()) {
            if (label->text == text) return true;
        }
        return false;
    }

private:
    Tokens heard_;
};

// ---------------------------------------------------------------- no merge

TEST_F(MergeTest, ShotWithNothingEqualBanksNothingAndEndsTheTurnInItsLandingFrame) {
    Build(FiveRows({"R", ".", ".", ".", ".", ".", ".", "8"}, {{1, 6, "."}, {1, 7, "."}}), "2");
    // Points gathered earlier and not banked yet stay pending: the turn banks with 0.
    scores().bubblePoints = 7;
    const int score = scores().levelScore;
    const engine::Ref<Bubble> floating = At(0, 7);
    ShootInto(0, 2);
    ASSERT_TRUE(Land());
    EXPECT_FALSE(shooter().turn().IsShooting()) << "the row check runs in the landing frame";
    EXPECT_EQ(FinishTurn(), (Tokens{"BUBBLE_SHOOT", "BUBBLE_SLAP"}));
    EXPECT_EQ(Token(0, 2), "2");
    EXPECT_EQ(scores().levelScore, score);
    EXPECT_EQ(scores().bubblePoints, 7);
    // No fall check: the bubble that hangs on nothing is still in the field.
    ASSERT_NE(floating.get(), nullptr);
    EXPECT_TRUE(rows().Holds(*floating));
}

TEST_F(MergeTest, AMergeRunsTheFallCheck) {
    Build(FiveRows({"R", ".", "4", ".", ".", ".", ".", "8"}, {{1, 6, "."}, {1, 7, "."}}), "4");
    const engine::Ref<Bubble> floating = At(0, 7);
    ShootInto(0, 1);
    FinishTurn();
    EXPECT_EQ(Token(0, 2), "8");
    EXPECT_EQ(Token(0, 7), ".");
    EXPECT_TRUE(floating.get() == nullptr || !rows().Holds(*floating)) << "the 8 fell";
}

// ---------------------------------------------------------------- groups and result slots

struct LineCase {
    const char* name;
    int landing;
    int resultSlot;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ThreeInALine : public MergeTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ThreeInALine, MakeOneResultOfFourTimesTheValueAtTheFarEnd) {
    Build(FiveRows({"R", ".", ".", "4", "4", ".", ".", "R"}), "4");
    const int score = scores().levelScore;
    ShootInto(0, GetParam().landing);
    EXPECT_EQ(FinishTurn(), (Tokens{"BUBBLE_SHOOT", "BUBBLE_SLAP", "BUBBLE_DESTROY",
                                    "BUBBLE_DESTROY", "BUBBLE_DESTROY", "BUBBLE_MERGE"}));
    Tokens expected{"R:0", ".", ".", ".", ".", ".", ".", "R:0"};
    expected[static_cast<size_t>(GetParam().resultSlot)] = "16";
    EXPECT_EQ(Field()[0], expected);
    EXPECT_EQ(scores().levelScore, score + 16);
}

INSTANTIATE_TEST_SUITE_P(Ends, ThreeInALine,
                         ::testing::Values(LineCase{"FromTheLeft", 2, 4},
                                           LineCase{"FromTheRight", 5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two members equally far from the shot: the one the depth-first search finds first (the lower
// neighbour slot of the shot) receives the result.
struct TieCase {
    const char* name;
    std::vector<std::tuple<int, int, std::string>> fours;
    std::pair<int, int> result;
};

void PrintTo(const TieCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultSlotTie : public MergeTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(ResultSlotTie, GoesToTheMemberFoundFirst) {
    Build(FiveRows({"R", ".", ".", ".", ".", ".", ".", "R"}, GetParam().fours), "4");
    ShootInto(0, 3);
    FinishTurn();
    const auto [row, slot] = GetParam().result;
    EXPECT_EQ(Token(row, slot), "16");
    for (const auto& [r, s, t] : GetParam().fours) {
        if (std::pair(r, s) != GetParam().result) {
            EXPECT_EQ(Token(r, s), ".") << r << "," << s;
        }
    }
    EXPECT_EQ(Token(0, 3), ".");
}

// Row 0 leans right: slot 3's upper neighbours are slots 3 (upper left) and 4 (upper right) of
// row 1.
INSTANTIATE_TEST_SUITE_P(
    Ties, ResultSlotTie,
    ::testing::Values(TieCase{"RightBeforeLeft", {{0, 2, "4"}, {0, 4, "4"}}, {0, 4}},
                      TieCase{"UpperRightBeforeUpperLeft", {{1, 3, "4"}, {1, 4, "4"}}, {1, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 2 fired between two lone 2s one diameter away, across the row: the 8 goes to the member
// the search finds first whatever noise the landing position carries.
struct SpreadTieCase {
    std::string name;
    // The landing slot; row -1 is the free row under row 0.
    int row;
    int slot;
    std::vector<std::pair<int, int>> twos;
    // Where the 8 stands once the turn is over.
    std::pair<int, int> result;
};

void PrintTo(const SpreadTieCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<SpreadTieCase> SpreadTies() {
    std::vector<SpreadTieCase> out;
    // Row 0 leans right, row 1 left: above slot s lie slots s (upper left) and s + 1 (upper
    // right). Under row 0 lies a left-leaning row: above its slot s lie slots s - 1 and s; the
    // landing makes it a new row 0, which the row check removes again once the shot is gone.
    for (int s = 1; s <= 6; ++s) {
        const std::string at = std::to_string(s);
        out.push_back({"RightBeforeLeftAt" + at, 0, s, {{0, s - 1}, {0, s + 1}}, {0, s + 1}});
    }
    for (int s = 1; s <= 6; ++s) {
        const std::string at = std::to_string(s);
        out.push_back({"UpperRightBeforeUpperLeftAt" + at, 0, s, {{1, s}, {1, s + 1}}, {1, s + 1}});
    }
    for (int s = 1; s <= 6; ++s) {
        const std::string at = std::to_string(s);
        out.push_back({"FromTheFreeRowAt" + at, -1, s, {{0, s - 1}, {0, s}}, {0, s}});
    }
    return out;
}

class ResultSlotSpreadTie : public MergeTest,
                            public ::testing::WithParamInterface<SpreadTieCase> {};

TEST_P(ResultSlotSpreadTie, GoesToTheMemberFoundFirst) {
    const SpreadTieCase& c = GetParam();
    std::vector<std::tuple<int, int, std::string>> twos;
    for (const auto& [r, s] : c.twos)
        twos.emplace_back(r, s, "2");
    Build(FiveRows({"R", ".", ".", ".", ".", ".", ".", "R"}, twos), "2");
    ShootInto(c.row, c.slot);
    FinishTurn();
    const auto [row, slot] = c.result;
    EXPECT_EQ(Token(row, slot), "8");
    int eights = 0;
    for (const auto& r : Field()) {
        eights += static_cast<int>(std::count(r.begin(), r.end(), "8"));
    }
    EXPECT_EQ(eights, 1);
}

INSTANTIATE_TEST_SUITE_P(Ties, ResultSlotSpreadTie, ::testing::ValuesIn(SpreadTies()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- chains

TEST_F(MergeTest, ChainOfTwoStepsBanksTwiceItsPointsWithAMultiplierText) {
    Build(FiveRows({"R", ".", "4", "8", ".", ".", ".", "R"}), "4");
    const int score = scores().levelScore;
    ShootInto(0, 1);
    bool multiplierShown = false;
    for (int i = 0; i < 600 && !multiplierShown; ++i) {
        Frames(1);
        multiplierShown = TextShown("x2");
    }
    EXPECT_TRUE(multiplierShown);
    const Tokens sounds = FinishTurn();
    EXPECT_EQ(sounds, (Tokens{"BUBBLE_SHOOT", "BUBBLE_SLAP", "BUBBLE_DESTROY", "BUBBLE_DESTROY",
                              "BUBBLE_MERGE", "BUBBLE_DESTROY", "BUBBLE_DESTROY", "BUBBLE_MERGE",
                              "MULTIPLE_MERGE"}));
    EXPECT_EQ(Field()[0], (Tokens{"R:0", ".", ".", "16", ".", ".", ".", "R:0"}));
    EXPECT_EQ(scores().levelScore, score + 2 * (8 + 16));
    EXPECT_EQ(scores().bubblePoints, 0);
    Frames(130);
    EXPECT_FALSE(TextShown("x2")) << "the text goes after 2 s";
}

struct BigCase {
    int value;
    const char* result;
    const char* label;
    bool bigEffect;
};

void PrintTo(const BigCase& c, std::ostream* os) {
    *os << c.value;
}

class BigNumbers : public MergeTest, public ::testing::WithParamInterface<BigCase> {};

TEST_P(BigNumbers, ShowTheBigNumberEffectFrom1024AndDoubleWithoutACap) {
    const std::string v = std::to_string(GetParam().value);
    Build(FiveRows({"R", ".", v, ".", ".", ".", ".", "R"}), v);
    const std::string effect = merge().templateBigNumberEffect->name();
    ShootInto(0, 1);
    const Tokens sounds = FinishTurn();
    EXPECT_EQ(Token(0, 2), GetParam().result);
    EXPECT_EQ(Count(sounds, "MERGE_BIG_NUMGER"), GetParam().bigEffect ? 1 : 0);
    EXPECT_EQ(world().Find(effect) != nullptr, GetParam().bigEffect);
    auto* label = At(0, 2)->gameObject().GetComponentInChildren<engine::TextLabel>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Values, BigNumbers,
                         ::testing::Values(BigCase{256, "512", "512", false},
                                           BigCase{512, "1024", "1024", true},
                                           BigCase{4096, "8192", "8K", true},
                                           BigCase{8192, "16384", "16K", true}),
                         [](const auto& info) { return std::to_string(info.param.value); });

// ---------------------------------------------------------------- magnets and empties

TEST_F(MergeTest, MagnetBesideTheShotAbsorbsItAndNoMergeIsSearched) {
    // The 4 on the shot's right would merge with it; the magnet on its left comes first.
    Build(FiveRows({"R", ".", "M", ".", "4", ".", ".", "R"}), "4");
    const int score = scores().levelScore;
    ShootInto(0, 3);
    ASSERT_TRUE(Land());
    ASSERT_EQ(merge().magnetBubbles.size(), 1u);
    const auto& absorbed =
        merge().magnetBubbles[0]->GetComponent<BubbleControl>()->MagnetEffectedBubbles;
    const engine::Ref<Bubble> shot = At(0, 3);
    EXPECT_TRUE(std::any_of(absorbed.begin(), absorbed.end(),
                            [&](const auto& b) { return b.get() == shot.get(); }));
    const Tokens sounds = FinishTurn();
    EXPECT_EQ(Count(sounds, "BUBBLE_MAGNET_EXPLODE"), 1);
    EXPECT_EQ(Count(sounds, "BUBBLE_MERGE"), 0);
    EXPECT_EQ(shot.get(), nullptr);
    EXPECT_EQ(Token(0, 2), ".");
    EXPECT_EQ(Token(0, 3), ".");
    EXPECT_EQ(Token(0, 4), "4");
    // The magnet scores the shot 4 and the two rocks above it, worth 0.
    EXPECT_EQ(scores().levelScore, score + 4);
}

TEST_F(MergeTest, TwoMagnetsBesideTheShotTheFirstTakesTheShotAndTheBubbleTheyShare) {
    // Shot into row 0 slot 3: its upper right (record 1, row 1 slot 4) is a magnet before its
    // left (record 5, row 0 slot 2). The 8 in row 1 slot 3 touches both.
    Build(FiveRows({"R", ".", "M", ".", ".", ".", ".", "R"}, {{1, 4, "M"}, {1, 3, "8"}}), "4");
    const engine::Ref<Bubble> upper = At(1, 4);
    const engine::Ref<Bubble> left = At(0, 2);
    const engine::Ref<Bubble> shared = At(1, 3);
    const int score = scores().levelScore;
    ShootInto(0, 3);
    ASSERT_TRUE(Land());
    const engine::Ref<Bubble> shot = At(0, 3);
    ASSERT_EQ(merge().magnetBubbles.size(), 2u);
    EXPECT_EQ(merge().magnetBubbles[0].get(), upper.get());
    EXPECT_EQ(merge().magnetBubbles[1].get(), left.get());
    auto holds = [](const engine::Ref<Bubble>& magnet, const engine::Ref<Bubble>& b) {
        const auto& list = magnet->GetComponent<BubbleControl>()->MagnetEffectedBubbles;
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& x) { return x.get() == b.get(); });
    };
    EXPECT_TRUE(holds(upper, shot));
    EXPECT_TRUE(holds(upper, shared));
    EXPECT_FALSE(holds(left, shot));
    EXPECT_FALSE(holds(left, shared));
    EXPECT_FALSE(holds(upper, left));
    EXPECT_FALSE(holds(left, upper));
    FinishTurn();
    EXPECT_EQ(At(1, 4), nullptr);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(shared.get(), nullptr);
    // The magnets leave the field with the turn and shrink away after it.
    EXPECT_GE(FramesUntil([&] { return !upper && !left; }, 30), 0);
    // Each magnet scores its own bubbles: 4 + 8 for the first, rocks only for the second.
    EXPECT_EQ(scores().levelScore, score + 12);
}

TEST_F(MergeTest, EmptyBubblesBesideTheShotStayWhenAMagnetIsThere) {
    Build(FiveRows({"R", ".", "M", ".", "E", "E", ".", "R"}), "2");
    ShootInto(0, 3);
    const Tokens sounds = FinishTurn();
    EXPECT_EQ(Count(sounds, "BUBBLE_MAGNET_EXPLODE"), 1);
    EXPECT_EQ(Count(sounds, "BUBBLE_MERGE"), 0);
    EXPECT_EQ(Token(0, 4), "E:0");
    EXPECT_EQ(Token(0, 5), "E:0");
}

TEST_F(MergeTest, ClusterOfThreeEmptiesIsFilledEveryTenthOfASecondThenMerged) {
    Build(FiveRows({"R", ".", "E", "E", "E", ".", ".", "R"}), "2");
    ShootInto(0, 1);
    std::array<int, 3> filledAt{-1, -1, -1};
    for (int frame = 0; frame < 120 && filledAt[2] < 0; ++frame) {
        for (int s = 0; s < 3; ++s) {
            if (filledAt[static_cast<size_t>(s)] < 0 && Token(0, 2 + s) == "2") {
                filledAt[static_cast<size_t>(s)] = frame;
            }
        }
        Frames(1);
    }
    ASSERT_GE(filledAt[0], 0);
    EXPECT_EQ(filledAt[1] - filledAt[0], 6);
    EXPECT_EQ(filledAt[2] - filledAt[1], 6);
    const Tokens sounds = FinishTurn();
    EXPECT_EQ(Field()[0], (Tokens{"R:0", ".", ".", ".", "16", ".", ".", "R:0"}));
    EXPECT_EQ(Count(sounds, "BUBBLE_MERGE"), 1);
}

// ---------------------------------------------------------------- a bubble gone mid-animation

// The chain waits for each new bubble's pop-in and each magnet's absorption; a bubble destroyed
// before it ends (its scene going during a chain) ends that wait all the same, and the turn
// with it.
TEST_F(MergeTest, AResultDestroyedWhileItPopsInStillEndsTheTurn) {
    Build(FiveRows({"R", ".", "4", "8", ".", ".", ".", "R"}), "4");
    const int score = scores().levelScore;
    ShootInto(0, 1);
    ASSERT_GE(FramesUntil([&] { return merge().resultBubble.get() != nullptr; }), 0);
    Frames(5);
    const engine::Ref<Bubble> result = merge().resultBubble;
    ASSERT_NE(result.get(), nullptr);
    ASSERT_NE(result->gameObject().localScale(), engine::Vec3::One()) << "still popping in";
    world().Destroy(&result->gameObject());
    ASSERT_GE(FramesUntil([&] { return !shooter().turn().IsShooting(); }, 120), 0)
        << "the turn ends";
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Field()[0], (Tokens{"R:0", ".", ".", "8", ".", ".", ".", "R:0"}));
    EXPECT_EQ(scores().levelScore, score + 8) << "the one step done is banked";
}

TEST_F(MergeTest, AFilledEmptyDestroyedWhileItPopsInStillEndsTheTurn) {
    Build(FiveRows({"R", ".", "E", ".", ".", ".", ".", "R"}), "2");
    ShootInto(0, 1);
    ASSERT_GE(FramesUntil([&] { return Token(0, 2) == "2"; }), 0);
    Frames(3);
    world().Destroy(&At(0, 2)->gameObject());
    ASSERT_GE(FramesUntil([&] { return !shooter().turn().IsShooting(); }, 120), 0)
        << "the turn ends";
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Field()[0], (Tokens{"R:0", "2", ".", ".", ".", ".", ".", "R:0"}));
}

TEST_F(MergeTest, AMagnetDestroyedWhileItPullsInStillEndsTheTurnAndTakesWhatItPulled) {
    Build(FiveRows({"R", ".", "M", ".", ".", ".", ".", "R"}), "4");
    const int score = scores().levelScore;
    ShootInto(0, 3);
    ASSERT_TRUE(Land());
    const engine::Ref<Bubble> magnet = At(0, 2);
    const engine::Ref<Bubble> shot = At(0, 3);
    ASSERT_GE(FramesUntil([&] { return shot->bubblePosition == BubblePosition::FALL; }), 0);
    Frames(5);
    ASSERT_NE(shot.get(), nullptr) << "still being pulled in";
    world().Destroy(&magnet->gameObject());
    ASSERT_GE(FramesUntil([&] { return !shooter().turn().IsShooting(); }, 120), 0)
        << "the turn ends";
    EXPECT_TRUE(Settle());
    EXPECT_EQ(shot.get(), nullptr);
    EXPECT_EQ(Field()[0], (Tokens{"R:0", ".", ".", ".", ".", ".", ".", "R:0"}));
    EXPECT_EQ(scores().levelScore, score) << "the magnet went before it scored";
}

TEST_F(MergeTest, AMagnetDestroyedBeforeItPullsStillEndsTheTurnAndLeavesTheField) {
    Build(FiveRows({"R", ".", "M", ".", ".", ".", ".", "R"}), "4");
    ShootInto(0, 3);
    ASSERT_TRUE(Land());
    Frames(2);
    world().Destroy(&At(0, 2)->gameObject());
    ASSERT_GE(FramesUntil([&] { return !shooter().turn().IsShooting(); }, 120), 0)
        << "the turn ends";
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Field()[0], (Tokens{"R:0", ".", ".", "4", ".", ".", ".", "R:0"}));
}

// ---------------------------------------------------------------- the row check

class RowCheck : public MergeTest, public ::testing::WithParamInterface<int> {};

TEST_P(RowCheck, FieldWithTooFewRowsGetsOneRowAndTheLauncherWaitsForItsSlide) {
    const int count = GetParam();
    std::vector<Tokens> field(static_cast<size_t>(count - 1), kRocks);
    field.push_back({"R", ".", ".", ".", ".", ".", ".", "R"});
    Build(field, "2");
    ShootInto(0, 1);
    int added = -1;
    int rowsAdded = 0;
    int released = -1;
    for (int frame = 0; frame < 600 && released < 0; ++frame) {
        Frames(1);
        const Tokens sounds = TakeSounds();
        if (Count(sounds, "ADD_NEW_ROW") > 0) {
            rowsAdded += Count(sounds, "ADD_NEW_ROW");
            added = frame;
        }
        if (added >= 0 && !shooter().turn().IsShooting()) released = frame;
    }
    ASSERT_GE(added, 0);
    EXPECT_GE(released - added, static_cast<int>(Rows::RowPitch() / 2.5f * 60.0f));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(TakeSounds(), "ADD_NEW_ROW") + rowsAdded, 1);
    EXPECT_EQ(rows().Count(), count + 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowCheck, ::testing::Values(4, 2),
                         [](const auto& info) { return std::to_string(info.param) + "Rows"; });

}  // namespace
}  // namespace twofold::testing
