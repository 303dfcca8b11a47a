// Numbering the map's cells around the level reached.
#include "menus/MenuMapControl.h"

#include <algorithm>
#include <string>

#include "rules/LevelConstants.h"
#include "rules/RequireWired.h"

namespace twofold {

namespace {
// Numbers a row of map cells around the level reached and gives each its look. The first three
// values index a cell's levelIcons, and kLooks is their count, which the wiring check demands so
// that the lookup stays in range.
enum Look { kPassed = 0, kReached = 1, kAhead = 2, kLooks = 3 };
}  // namespace

void MenuMapControl::CheckWired() const {
    bool everyCell = !cells.empty();
    bool everyPicture = true;
    bool everyText = true;
    bool everyLook = true;
    for (const engine::Ref<MapLevelControl>& cell : cells) {
        everyCell = everyCell && cell;
        // A missing cell is reported under "cells" alone, and its fields can't be read.
        if (!cell) continue;
        everyPicture = everyPicture && cell->imageLevel;
        everyText = everyText && cell->textLevelNumber;
        everyLook = everyLook && cell->levelIcons.size() == kLooks;
    }
    RequireWired("MenuMapControl", {{"cells", everyCell},
                                    {"cells' imageLevel", everyPicture},
                                    {"cells' textLevelNumber", everyText},
                                    {"cells' levelIcons", everyLook}});
}

void MenuMapControl::ShowLevelReached(int currentLevel) {
    const int count = static_cast<int>(cells.size());
    // Turns the 0-based level into a 1-based one within the map's range. With 5 cells,
    // currentLevel 11 gives reached 12 and first 10, the middle cell; currentLevel 1 gives 2 - 2 =
    // 0, raised to 1. The inner max keeps the clamp's bounds in order when cells outnumber levels.
    const int reached = std::clamp(currentLevel, 0, LevelConstants::LEVEL_COUNT - 1) + 1;
    // The reached level sits in the middle cell unless the map's ends are near.
    const int first =
        std::clamp(reached - count / 2, 1, std::max(1, LevelConstants::LEVEL_COUNT - count + 1));
    for (int i = 0; i < count; ++i) {
        MapLevelControl& cell = *cells[static_cast<size_t>(i)];
        cell.levelNumber = first + i;
        const int look = cell.levelNumber < reached    ? kPassed
                         : cell.levelNumber == reached ? kReached
                                                       : kAhead;
        cell.isPlayableLevel = cell.levelNumber <= reached;
        cell.textLevelNumber->text = std::to_string(cell.levelNumber);
        cell.imageLevel->texture = cell.levelIcons[static_cast<size_t>(look)];
    }
}

}  // namespace twofold
