// One cell of the level map: its level number, its picture and text. The map shows where the
// player stands; a cell's button starts nothing.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Texture.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"

namespace twofold {

class MapLevelControl : public engine::ComponentOf<MapLevelControl> {
public:
    // 1-based, as the player counts levels.
    int levelNumber = 1;
    // The cell's pictures: a level passed, the level reached, a level ahead.
    std::vector<engine::TexturePtr> levelIcons;
    engine::Ref<engine::UIImage> imageLevel;
    engine::Ref<engine::UIText> textLevelNumber;
    bool isPlayableLevel = true;

    // Bound to the cell's button; levels are played from the menu's play button only.
    void StartLevel() {}
};

}  // namespace twofold
