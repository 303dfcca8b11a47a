// The title screen.
#include "scenes/TitleScene.h"

namespace twofold {

void BuildTitleScene(engine::World& world) { world.CreateObject("Title"); }

}  // namespace twofold
