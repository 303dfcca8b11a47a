// The backup of the field: a copy of the field made before a shot, given back with the same
// bubbles where they stood, rows, leanings and names.
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "merge/BubbleControl.h"
#include "platform/TextLabel.h"

namespace twofold::testing {
namespace {

using engine::Vec3;

struct RowState {
    std::string name;
    bool rightLeaning;
    Vec3 position;
    std::vector<Vec3> bubblePositions;  // by slot; zero for an empty slot
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

class RowsBackupTest : public GameSceneFixture {
protected:
    void SetUp() override {
        StartGame();
        SetField({{".", "M:6", "8", ".", ".", ".", ".", "."},
                  {"R:2", "4", ".", "16", "E", ".", ".", "Z"},
                  {"2", "2", ".", "8192", ".", ".", ".", "."}});
    }
    std::vector<RowState> State() {
        std::vector<RowState> out;
        for (const auto& r : rows().rows) {
            RowState s{r->gameObject().name(), r->rightLeaning, r->gameObject().position(), {}};
            for (const auto& b : r->bubbles) {
                s.bubblePositions.push_back(b ? b->gameObject().position() : Vec3{});
            }
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(RowsBackupTest, TheBackupIsACopyOfTheFieldAndMakesNoObjects) {
    const size_t objects = world().FindObjectsOfType<Bubble>().size();
    rows().CreateBackupRows();
    ASSERT_TRUE(rows().backupField.has_value());
    EXPECT_EQ(*rows().backupField, rows().field());
    EXPECT_EQ(rows().backupPlaces.size(), rows().field().FilledSlots().size());
    EXPECT_EQ(rows().backupPlaces.front(), At(0, 0)->gameObject().position());
    EXPECT_EQ(world().FindObjectsOfType<Bubble>().size(), objects);
    EXPECT_EQ(world().FindObjectsOfType<Row>().size(), 3u);
    // The copy does not follow the field.
    At(0, 0)->GetComponent<BubbleControl>()->Remove(true, true);
    EXPECT_NE(*rows().backupField, rows().field());
}

TEST_F(RowsBackupTest, RestoringGivesBackTheFieldAsItWas) {
    const auto tokens = Field();
    const auto state = State();
    rows().CreateBackupRows();

    // The shot lands below row 0, the magnet goes and a new row comes in at the top.
    std::vector<engine::Ref<Bubble>> before;
    for (int r = 0; r < rows().Count(); ++r) {
        for (Bubble* b : rows().GetRowBubbles(r))
            before.emplace_back(b);
    }
    bubbles().AddBubble(bubbles().CreateBubbleFromValue(32), -1, 3, false);
    At(3, 1)->GetComponent<BubbleControl>()->Remove(true, true);
    ASSERT_TRUE(shooter().turn().StartRow());
    bubbles().AddNewRow();
    ASSERT_GT(FramesUntil([this] { return !shooter().turn().IsShooting(); }), 0);
    // The bubbles that hung on the magnet, and the lone electric one, fall away meanwhile.
    ASSERT_GE(FramesUntil([this] { return !AnyFalling(); }), 0);
    ASSERT_NE(Field(), tokens);

    bubbles().LoadBackupField();
    Frames(1);
    EXPECT_EQ(Field(), tokens);
    EXPECT_EQ(rows().field(), *rows().backupField);
    const auto restored = State();
    ASSERT_EQ(restored.size(), state.size());
    for (size_t i = 0; i < state.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(restored[i].name, state[i].name);
        EXPECT_EQ(restored[i].rightLeaning, state[i].rightLeaning);
        ExpectNear(restored[i].position, state[i].position);
        for (size_t s = 0; s < 8; ++s) {
            ExpectNear(restored[i].bubblePositions[s], state[i].bubblePositions[s]);
        }
        const Row& row = rows().GetRow(static_cast<int>(i));
        EXPECT_EQ(row.rowIndex, static_cast<int>(i));
        EXPECT_TRUE(row.gameObject().activeInHierarchy());
        EXPECT_EQ(row.gameObject().parent(), &rows().gameObject());
    }
    EXPECT_EQ(At(0, 3)->gameObject().GetComponentInChildren<engine::TextLabel>(true)->text, "8K");
    for (const auto& b : before)
        EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(world().FindObjectsOfType<Row>().size(), 3u);

    // Every neighbour is a bubble of the restored field, which has this one as its neighbour.
    int links = 0;
    for (int r = 0; r < rows().Count(); ++r) {
        for (Bubble* b : rows().GetRowBubbles(r)) {
            const auto neighbors = rows().NeighborsOf(*b);
            for (int i = 0; i < 6; ++i) {
                const Neighbor& n = neighbors[static_cast<size_t>(i)];
                Bubble* t = n.bubble.get();
                if (t == nullptr) continue;
                ++links;
                EXPECT_TRUE(rows().Holds(*t));
                EXPECT_EQ(rows().NeighborsOf(*t)[static_cast<size_t>(5 - i)].bubble.get(), b);
            }
        }
    }
    // Eleven pairs of touching bubbles, each seen from both sides.
    EXPECT_EQ(links, 22);
}

TEST_F(RowsBackupTest, RestoringTwiceWithoutANewBackupKeepsTheField) {
    rows().CreateBackupRows();
    bubbles().AddBubble(bubbles().CreateBubbleFromValue(32), -1, 3, false);
    bubbles().LoadBackupField();
    Frames(1);
    const auto tokens = Field();
    bubbles().LoadBackupField();
    Frames(1);
    EXPECT_EQ(Field(), tokens);
    EXPECT_EQ(rows().Count(), 3);
    EXPECT_EQ(world().FindObjectsOfType<Row>().size(), 3u);
}

}  // namespace
}  // namespace twofold::testing
