// The help panel with its pages on how to play, built alike for the game scene and the menu.
#pragma once

#include <string>

#include "flow/HelpPanel.h"
#include "platform/GameObject.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold {

class SoundControl;

// Builds a hidden help panel named name, centred at at, drawn from order upwards in the UI
// layer (each panel takes about 10 orders). closeLabel is the close button's text; sound
// clicks its buttons.
HelpPanel& AddHelpPanel(engine::World& world, const std::string& name, engine::Vec2 at, int order,
                        const std::string& closeLabel, SoundControl& sound);

}  // namespace twofold
