// The pause panel: holds the launcher, and leads back to the game or to the menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class GameControl;
class HelpPanel;
class PlayerDataControl;
class Scores;
class Shooter;
class SoundControl;

class PanelPause : public engine::ComponentOf<PanelPause> {
public:
    // Set by the scene.
    engine::Ref<Shooter> shooter;
    engine::Ref<Scores> scores;
    engine::Ref<GameControl> gameControl;
    engine::Ref<PlayerDataControl> playerData;
    engine::Ref<SoundControl> sound;
    // The help its button opens over it.
    engine::Ref<HelpPanel> help;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;
    // true pauses and shows the panel, false resumes and hides it; the button's click plays.
    void ShowHidePauseMenu(bool isShow);
    // The same without the click, for a pause that no button asked for (the app left).
    void SetShown(bool isShow);
    // Keeps a new best score and leaves for the menu.
    void MenuHome();
};

}  // namespace twofold
