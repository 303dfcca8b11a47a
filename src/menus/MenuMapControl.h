// The level map of the menu: a short path of cells around the level the player has reached.
#pragma once

#include <vector>

#include "menus/MapLevelControl.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class MenuMapControl : public engine::ComponentOf<MenuMapControl> {
public:
    // The map's cells from left to right; set by the scene.
    std::vector<engine::Ref<MapLevelControl>> cells;

    // Throws MissingWire unless the scene handed in at least one cell, each with its picture,
    // its text and its three looks.
    void CheckWired() const;
    // Numbers the cells so that the level being played (0-based currentLevel) is among them,
    // with passed levels before it and the levels ahead after it.
    void ShowLevelReached(int currentLevel);
};

}  // namespace twofold
