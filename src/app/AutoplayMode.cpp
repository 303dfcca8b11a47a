// twofold --headless --autoplay N: the bot plays N shots and the run prints its figures.
#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/AutoplayRun.h"
#include "app/HeadlessApp.h"
#include "app/Modes.h"
#include "app/PlatformSettings.h"
#include "app/ScratchDirectory.h"
#include "app/ServiceDump.h"
#include "flow/Scores.h"
#include "merge/SoundControl.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace twofold {

namespace {

double Rounded(double value, double scale) {
    return std::round(value * scale) / scale;
}

// Nobody reads this run's dump: the sounds and analytics events a dump would list are let go
// as they come, so the memory stays flat however many shots are played.
void ForgetWhatADumpWouldList(HeadlessApp& app) {
    app.ForgetRecordedSounds();
    if (SoundControl* sound = app.world().FindObjectOfType<SoundControl>()) sound->TakePlayed();
    TakeAnalyticsSent(app.world());
}

}  // namespace

int RunAutoplay(const Options& options) {
    HeadlessApp app;
    if (options.seed) app.world().random().Seed(*options.seed);
    // The bot spends bonuses and sets scores: without a directory given it plays in one of
    // its own, never in the player's.
    std::optional<ScratchDirectory> scratch;
    if (!options.dataDir) scratch.emplace("twofold-autoplay");
    const std::string& dir = options.dataDir ? *options.dataDir : scratch->path();
    if (!app.world().application().UseDataDirectory(dir)) {
        std::cerr << "twofold: cannot use the data directory '" << dir << "'\n";
        return 1;
    }
    PlatformSettings platform;
    if (options.platform) platform.platform = engine::ParsePlatformName(*options.platform);
    platform.network = options.network;
    platform.ApplyTo(app.world());

    const auto wallStart = std::chrono::steady_clock::now();
    app.Start("game");
    const double gameStart = app.world().clock().time();
    AutoPlayer bot;
    if (!PlayShots(app, bot, *options.autoplayShots, [&app] { ForgetWhatADumpWouldList(app); })) {
        std::cerr << "twofold: autoplay fired no shot for " << kAutoplayStallSeconds
                  << " s of game time after " << bot.figures().shots << " shots\n";
        return 1;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const AutoplayFigures& f = bot.figures();
    if (const Scores* scores = app.world().FindObjectOfType<Scores>()) {
        engine::Log::Debug("autoplay: game " + std::to_string(f.games) + " still on at level " +
                           std::to_string(scores->currentLevel));
    }
    nlohmann::ordered_json line;
    line["shots"] = f.shots;
    line["games"] = f.games;
    line["merges"] = f.merges;
    line["largest"] = f.largest;
    line["bestScore"] = f.bestScore;
    line["highestLevel"] = f.highestLevel;
    line["gameSeconds"] = Rounded(app.world().clock().time() - gameStart, 1e3);
    line["wallSeconds"] = Rounded(wall, 1e3);
    line["shotsPerSecond"] = Rounded(wall > 0.0 ? static_cast<double>(f.shots) / wall : 0.0, 10.0);
    std::cout << line.dump() << "\n";
    return 0;
}

}  // namespace twofold
