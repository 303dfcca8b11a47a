// The bot playing a headless app: shots until a count is reached, for the autoplay mode and
// the script's autoplay command.
#pragma once

#include <functional>

#include "app/HeadlessApp.h"
#include "autoplay/AutoPlayer.h"

namespace twofold {

// The bot gives up when no shot has been fired for this much game time.
constexpr double kAutoplayStallSeconds = 120.0;

// Runs frames with the bot's touches until it has fired `shots` more shots, then until that
// last turn settles and, when it ended the game, the bot has restarted it (at most
// kAutoplayStallSeconds more). False when it stalls: no shot fired
// for kAutoplayStallSeconds of game time. `afterShot`, when given, runs after each frame that
// fired a shot.
bool PlayShots(HeadlessApp& app, AutoPlayer& bot, long long shots,
               const std::function<void()>& afterShot = {});

}  // namespace twofold
