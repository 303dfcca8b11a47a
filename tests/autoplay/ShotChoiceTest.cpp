// The bot's one-shot look-ahead on small fields: the points it expects, and the shot it takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/ShotChoice.h"
#include "autoplay/ShotPreview.h"
#include "grid/FieldTestKit.h"
#include "grid/FieldText.h"

namespace twofold {
namespace {

// Shorthand for a numbered bubble, so the cases read as the values they hold.
constexpr Cell Number(int value) {
    return Cell{BubbleTypes::BUBBLE, value};
}
// The specials carry 0 as their number; the points they score come from the bubbles already on the
// field.
constexpr Cell kFireball{BubbleTypes::FIREBALL, 0};
constexpr Cell kElectric{BubbleTypes::ELECTRIC, 0};

// The last text line is row 0, so {0, 2} is the free slot beside the 4.
TEST(ShotPreview, ScoresTheChainTimesItsStepsAndTheFallsOnce) {
    // 4 + 4 make 8 and 8 + 8 make 16: (8 + 16) x 2, then the 16, 32 and 64 fall: 112.
    const ShotPreview p = PreviewShot(test::FieldOf(". . . 2 . . . .\n"
                                                    ". . . 8 . . . .\n"
                                                    ". . . 4 16 32 64 .\n"),
                                      {0, 2}, Number(4), 1.0f);
    EXPECT_EQ(p.points, 48 + 112);
    // The 16 stands where the 8 was, and the bottom row, emptied by the falls, is gone from the
    // printed field.
    EXPECT_EQ(PrintField(p.field),
              ". . . 2 . . . .\n"
              ". . . 16 . . . .\n");
}

// The fireball is previewed on the 8's own slot and scores 2 + 8 = 10; the R goes too but adds
// nothing. The electric bubble needs a free slot, {0, 3}, and there removes only itself and the R,
// for no points.
TEST(ShotPreview, BlastsScoreTheirNumbersAndLeaveNoEmptyRows) {
    const Field field = test::FieldOf("2 8 R . . . . .\n");
    const ShotPreview fire = PreviewFireball(field, {0, 1});
    EXPECT_EQ(fire.points, 10);
    EXPECT_EQ(fire.field.Count(), 0);
    const ShotPreview electric = PreviewShot(field, {0, 3}, kElectric, 1.0f);
    EXPECT_EQ(electric.points, 0);
    EXPECT_EQ(PrintField(electric.field), "2 8 . . . . . .\n");
}

struct ChoiceCase {
    const char* name;
    std::string field;
    Cell loaded;
    // nullopt means there is no bubble to swap in.
    std::optional<Cell> basket;
    // Row -1 is the row a shot would open below row 0.
    std::vector<Slot> targets;
    Slot expected;
    bool swap;
};

// Where a case offers two targets the expected one comes second, so a chooser that simply kept the
// first would fail. The single-target cases decide only the swap: the basket's 4 merges beside the
// 4, while 8 and 16 both score nothing beside the 2.
TEST(ShotChoice, TakesTheShotThatScoresMostElseTheLowestField) {
    const std::vector<ChoiceCase> cases = {
        {"the merge wins over a plain placing",
         "4 . . . . . 2 .\n",
         Number(2),
         std::nullopt,
         {{0, 1}, {0, 5}},
         {0, 5},
         false},
        {"three of a kind beat a pair",
         "2 2 . . . . 2 .\n",
         Number(2),
         std::nullopt,
         {{0, 5}, {0, 2}},
         {0, 2},
         false},
        {"the basket's bubble merges where the loaded one cannot",
         "4 . . . . . . .\n",
         Number(8),
         Number(4),
         {{0, 1}},
         {0, 1},
         true},
        {"at equal points the loaded bubble is kept",
         "2 . . . . . . .\n",
         Number(8),
         Number(16),
         {{0, 1}},
         {0, 1},
         false},
        {"at no points the shot that opens no row",
         "2 . . . . . . .\n",
         Number(8),
         std::nullopt,
         {{-1, 0}, {0, 1}},
         {0, 1},
         false},
        {"at no points the shot that leaves fewer bubbles",
         "R R . . . . . .\n",
         kElectric,
         std::nullopt,
         {{0, 5}, {0, 2}},
         {0, 2},
         false},
        {"a fireball burns where it scores most, never swapped",
         "2 . . 64 . . . .\n",
         kFireball,
         Number(2),
         {{0, 0}, {0, 3}},
         {0, 3},
         false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ShotChoice> choice =
            ChooseShot(test::FieldOf(c.field), c.loaded, c.basket, c.targets, 1.0f);
        // Must stop here when empty, since the next lines read through the optional.
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->target, c.expected);
        EXPECT_EQ(choice->swap, c.swap);
    }
}

// Both bubbles would merge with the 2, so only the empty target list can be the reason for no
// shot.
TEST(ShotChoice, NothingInReachGivesNoShot) {
    EXPECT_FALSE(ChooseShot(test::FieldOf("2 . . . . . . .\n"), Number(2), Number(4), {}, 1.0f));
}

}  // namespace
}  // namespace twofold
