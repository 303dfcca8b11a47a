// The field's text form: what it reads, how it lays rows out, and what it refuses.
#include <gtest/gtest.h>

#include "FieldTestKit.h"

namespace twofold {
namespace {

TEST(FieldText, ReadsTopRowFirstAndPrintsItBack) {
    const std::string text =
        "M:7 . . . . . . 2\n"
        "4 E R:2 Z F . . 16777216\n";
    const Field field = test::FieldOf(text);
    ASSERT_EQ(field.Count(), 2);
    EXPECT_EQ(field.At({1, 0}), (Cell{BubbleTypes::MAGNET, 7}));
    EXPECT_EQ(field.At({0, 0}), (Cell{BubbleTypes::BUBBLE, 4}));
    EXPECT_EQ(field.At({0, 1}), (Cell{BubbleTypes::EMPTY, 0}));
    EXPECT_EQ(field.At({0, 2}), (Cell{BubbleTypes::ROCK, 2}));
    EXPECT_FALSE(field.Holds({0, 5}));
    EXPECT_EQ(PrintField(field),
              "M:7 . . . . . . 2\n"
              "4 E:0 R:2 Z:0 F:0 . . 16777216\n");
}

TEST(FieldText, LaysRowsOutAsAGameStart) {
    const Field field = test::FieldOf(". . . . . . . .\n. . . . . . . .\n2 . . . . . . .\n");
    ASSERT_EQ(field.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(field.rows[static_cast<size_t>(i)].y, static_cast<float>(4 + i));
        EXPECT_EQ(field.rows[static_cast<size_t>(i)].rightLeaning, i % 2 == 0);
    }
}

TEST(FieldText, RefusesMalformedRows) {
    for (const char* text : {
             "2 . . . . . .\n",           // seven tokens
             "2 . . . . . . . .\n",       // nine
             "3 . . . . . . .\n",         // not a power of two
             "1 . . . . . . .\n",         // below 2
             "33554432 . . . . . . .\n",  // above 2^24
             "M:-1 . . . . . . .\n",      // negative special
             "M7 . . . . . . .\n",        // no colon
             "X . . . . . . .\n",         // no such kind
             "2x . . . . . . .\n",        // trailing letters
         }) {
        EXPECT_FALSE(ParseField(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace twofold
