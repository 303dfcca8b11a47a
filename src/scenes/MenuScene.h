// The main menu (scene 1).
#pragma once

#include "platform/World.h"

namespace twofold {

void BuildMenuScene(engine::World& world);

}  // namespace twofold
