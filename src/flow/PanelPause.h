// The pause panel: holds the launcher, and leads back to the game or to the menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class HelpPanel;
class Scores;
class Shooter;

class PanelPause : public engine::ComponentOf<PanelPause> {
public:
    // Looked up in the scene on first use.
    engine::Ref<Shooter> shooter;
    engine::Ref<Scores> scores;
    // The help its button opens over it; set by the scene.
    engine::Ref<HelpPanel> help;

    // true pauses and shows the panel, false resumes and hides it; the button's click plays.
    void ShowHidePauseMenu(bool isShow);
    // The same without the click, for a pause that no button asked for (the app left).
    void SetShown(bool isShow);
    // Keeps a new best score and leaves for the menu.
    void MenuHome();
};

}  // namespace twofold
