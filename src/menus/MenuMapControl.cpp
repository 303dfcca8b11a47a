// Numbering the map's cells around the level reached.
#include "menus/MenuMapControl.h"

#include <algorithm>
#include <string>

#include "rules/LevelConstants.h"

namespace twofold {

namespace {
enum Look { kPassed = 0, kReached = 1, kAhead = 2 };
}  // namespace

void MenuMapControl::ShowLevelReached(int currentLevel) {
    const int count = static_cast<int>(cells.size());
    if (count == 0) return;
    const int reached = std::clamp(currentLevel, 0, LevelConstants::LEVEL_COUNT - 1) + 1;
    // The reached level sits in the middle cell unless the map's ends are near.
    const int first =
        std::clamp(reached - count / 2, 1, std::max(1, LevelConstants::LEVEL_COUNT - count + 1));
    for (int i = 0; i < count; ++i) {
        MapLevelControl* cell = cells[static_cast<size_t>(i)].get();
        if (cell == nullptr) continue;
        cell->levelNumber = first + i;
        const int look = cell->levelNumber < reached    ? kPassed
                         : cell->levelNumber == reached ? kReached
                                                        : kAhead;
        cell->isPlayableLevel = cell->levelNumber <= reached;
        if (cell->textLevelNumber) cell->textLevelNumber->text = std::to_string(cell->levelNumber);
        if (cell->imageLevel && static_cast<size_t>(look) < cell->levelIcons.size()) {
            cell->imageLevel->texture = cell->levelIcons[static_cast<size_t>(look)];
        }
    }
}

}  // namespace twofold
