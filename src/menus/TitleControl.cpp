// Leaving the title screen for the game.
#include "menus/TitleControl.h"

#include "persistence/AspectRatio.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace twofold {

// Loads the game scene that fits the screen at the first key press other than Escape; loading_
// then keeps later presses from requesting it again.
void TitleControl::OnUpdate() {
    if (loading_ || !world().input().anyKeyDown()) return;
    if (world().input().GetKeyDown(engine::Key::Escape)) return;
    loading_ = true;
    world().LoadScene(GameSceneIndexForScreen(engine::Screen::width(), engine::Screen::height()));
}

}  // namespace twofold
