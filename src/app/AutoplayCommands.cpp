// The script's autoplay command: the bot plays a number of shots, then the script goes on.
#include <limits>

#include "app/AutoplayRun.h"
#include "app/ScriptCommands.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"

namespace twofold {

void AddAutoplayCommands(ScriptRunner& runner) {
    runner.Add("autoplay", ScriptRunner::When::AfterStart, [&runner](const ScriptRunner::Args& a) {
        ExpectArgs(a, 1);
        const int shots = ArgInt(a, 1, 0, std::numeric_limits<int>::max());
        runner.app().GameShooter();
        AutoPlayer bot;
        if (!PlayShots(runner.app(), bot, shots)) {
            throw ScriptError("autoplay: no shot was fired for 120 s of game time");
        }
    });
}

}  // namespace twofold
