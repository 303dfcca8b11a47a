// The level map: cells numbered around the level reached, and inert cells.
#include "menus/MenuMapControl.h"

#include "menus/MenuFixture.h"
#include "platform/UIButton.h"

namespace twofold::testing {
namespace {

using LevelMap = MenuFixture;

// Checks how the five map cells follow the level reached, and that pressing a cell leads nowhere.
// The first test calls ShowLevelReached again and again on one live map, so each case must also
// overwrite what the case before it left in the cells.
TEST_F(LevelMap, NumbersTheCellsAroundTheLevelReached) {
    StartMenu();
    MenuMapControl* map = app.world().FindObjectOfType<MenuMapControl>();
    ASSERT_NE(map, nullptr);
    struct Case {
        int currentLevel;
        int firstCell;
        int reachedCell;
    };
    // Level index 9 is level 10, shown in cell 2 with 8 as the first number. Near the start the
    // row stops at 1, and near the end at 1276 to 1280, so the reached cell moves instead: 1278
    // gives cell 3, 1279 gives cell 4. Values outside the range, 5000 and -4, act like the nearest
    // end.
    for (const Case c :
         {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 1, 2}, Case{9, 8, 2}, Case{1278, 1276, 3},
          Case{1279, 1276, 4}, Case{5000, 1276, 4}, Case{-4, 1, 0}}) {
        map->ShowLevelReached(c.currentLevel);
        for (int i = 0; i < 5; ++i) {
            const MapLevelControl& cell = *map->cells[static_cast<size_t>(i)];
            EXPECT_EQ(cell.levelNumber, c.firstCell + i) << c.currentLevel;
            EXPECT_EQ(cell.textLevelNumber->text, std::to_string(c.firstCell + i));
            // Icon 0 marks a passed level, 1 the level reached and 2 a level still ahead.
            const size_t look = i < c.reachedCell ? 0 : i == c.reachedCell ? 1 : 2;
            EXPECT_EQ(cell.imageLevel->texture, cell.levelIcons[look])
                << c.currentLevel << " " << i;
            EXPECT_EQ(cell.isPlayableLevel, i <= c.reachedCell);
        }
    }
}

TEST_F(LevelMap, ACellStartsNothing) {
    StartMenu();
    MenuMapControl* map = app.world().FindObjectOfType<MenuMapControl>();
    engine::UIButton* cell = map->cells[0]->GetComponent<engine::UIButton>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Press());
    app.RunFrames(1);
    EXPECT_EQ(app.world().activeSceneIndex(), SceneIndex::MENU);
    // Reloading the menu would keep the scene index but build a new map, so the pointer is
    // compared as well.
    EXPECT_EQ(app.world().FindObjectOfType<MenuMapControl>(), map) << "no scene was loaded";
}

}  // namespace
}  // namespace twofold::testing
