// The menu's keys.
#include "menus/MenuKeyControl.h"

#include "flow/HelpPanel.h"
#include "menus/MenuControl.h"
#include "platform/Input.h"
#include "platform/ScreenOverlay.h"
#include "platform/World.h"

namespace twofold {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

void MenuKeyControl::OnCreate() {
    menu = world().FindObjectOfType<MenuControl>();
}

void MenuKeyControl::OnUpdate() {
    const engine::Input& input = world().input();
    const bool back = input.GetKeyDown(engine::Key::Escape) || input.GetKeyDown(engine::Key::Back);
    const bool enter = input.GetKeyDown(engine::Key::Enter);
    if (!(back || enter) || !menu || engine::ScreenOverlay::CoversView(world())) return;
    if (HelpPanel* help = HelpPanel::ShownIn(world())) {
        help->Close();
        return;
    }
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
