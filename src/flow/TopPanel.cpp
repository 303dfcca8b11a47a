// The game scene's topmost panel.
#include "flow/TopPanel.h"

#include "flow/BonusWheel.h"
#include "flow/GameControl.h"
#include "flow/HelpPanel.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "platform/World.h"

namespace twofold {

TopPanel FindTopPanel(const GameControl& control) {
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o->activeInHierarchy(); };
    // The help opened from the pause panel lies over it. The first game's help lies under
    // the rating prompt, and is found in its place below.
    const PanelPause& pause = *control.panelPause;
    if (pause.help->IsShown()) return TopPanel::Help;
    if (pause.gameObject().activeInHierarchy()) return TopPanel::Pause;
    if (shown(control.panelGameOver)) return TopPanel::GameOver;
    if (control.panelChangeBubbleSelect->IsShown()) return TopPanel::Choice;
    if (control.bonusWheel->IsShown()) return TopPanel::Wheel;
    if (shown(control.panelRateUsScreen)) return TopPanel::Rate;
    if (shown(control.panelHelpScreen)) return TopPanel::Help;
    return TopPanel::None;
}

}  // namespace twofold
