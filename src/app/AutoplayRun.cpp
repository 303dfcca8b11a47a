// The bot's frames in a headless app.
#include "app/AutoplayRun.h"

#include "shooting/Shooter.h"

namespace twofold {

bool PlayShots(HeadlessApp& app, AutoPlayer& bot, long long shots,
               const std::function<void()>& afterShot) {
    engine::World& world = app.world();
    const long long goal = bot.figures().shots + shots;
    double lastShot = world.clock().time();
    long long fired = bot.figures().shots;
    while (bot.figures().shots < goal) {
        app.RunFrame([&](engine::Input& input) { bot.Act(world, input); });
        if (bot.figures().shots != fired) {
            fired = bot.figures().shots;
            lastShot = world.clock().time();
            if (afterShot) afterShot();
        } else if (world.clock().time() - lastShot > kAutoplayStallSeconds) {
            return false;
        }
    }
    // The last turn plays out; a game it ended is restarted, so the game goes on from here.
    bot.HoldShots(true);
    const double until = world.clock().time() + kAutoplayStallSeconds;
    while (!(app.IsSettled() && !app.GameShooter().turn().IsGameOver()) &&
           world.clock().time() < until) {
        app.RunFrame([&](engine::Input& input) { bot.Act(world, input); });
    }
    bot.HoldShots(false);
    bot.Observe(world);
    return true;
}

}  // namespace twofold
