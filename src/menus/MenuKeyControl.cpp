// The menu's keys.
#include "menus/MenuKeyControl.h"

#include "menus/MenuControl.h"
#include "platform/Input.h"
#include "platform/ScreenOverlay.h"
#include "platform/World.h"
#include "rules/RequireWired.h"

namespace twofold {

namespace {

// Turns key presses into calls on the menu, at most one per frame. Back and enter are dropped
// while an overlay covers the view, and otherwise go first to the help, then to the quit question,
// then to the reset question. Back wins if both keys go down in the same frame.
bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel->activeInHierarchy();
}

}  // namespace

void MenuKeyControl::CheckWired() const {
    RequireWired("MenuKeyControl", {{"menu", menu}, {"closeShownHelp", closeShownHelp}});
}

void MenuKeyControl::OnUpdate() {
    const engine::Input& input = world().input();
    const bool back = input.GetKeyDown(engine::Key::Escape) || input.GetKeyDown(engine::Key::Back);
    const bool enter = input.GetKeyDown(engine::Key::Enter);
    if (!(back || enter) || engine::ScreenOverlay::CoversView(world())) return;
    // Closing the help uses up the press, so the same key can't also answer a question lying under
    // it.
    if (closeShownHelp()) return;
    const bool quitShown = Shown(menu->panelQuitConfirm);
    const bool resetShown = Shown(menu->panelResetConfirm);
    if (back) {
        if (quitShown) {
            menu->ShowPanelQuitConfirm(false);
        } else if (resetShown) {
            menu->ShowPanelResetConfirm(false);
        } else {
            menu->ShowPanelQuitConfirm(true);
        }
        return;
    }
    // Enter never says yes to the reset: losing progress takes a press of its button.
    if (quitShown) {
        menu->QuitGame();
    } else if (!resetShown) {
        menu->Play();
    }
}

}  // namespace twofold
