// Script commands that run frames, start the app and read the level tables.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/HeadlessApp.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "rules/LevelConstants.h"

namespace twofold {

// Registers the script commands that run frames, start the app, size the screen, save a picture
// and print one level's numbers. Each handler checks its argument count and ranges before it
// touches the app, so a bad line changes nothing. The handlers capture the runner by reference, so
// it must still exist when they run.
void AddBasicCommands(ScriptRunner& runner) {
    using When = ScriptRunner::When;
    using Args = ScriptRunner::Args;

    runner.Add("frames", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        runner.app().RunFrames(ArgInt(a, 1, 0, 100'000'000));
    });
    runner.Add("wait", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        // The upper limit keeps the frame count inside an int: 1e7 s at sixty frames a second is
        // 600 million.
        const double seconds = ArgNumber(a, 1, 0.0, 1e7);
        // Rounded up to whole frames; the small slack keeps 0.1 s at six frames.
        const auto frames =
            static_cast<int>(std::ceil(seconds * HeadlessApp::kFramesPerSecond - 1e-6));
        runner.app().RunFrames(frames);
    });
    runner.Add("start", When::BeforeStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        runner.app().Start(a[1]);
    });
    runner.Add("screen", When::BeforeStart, [&runner](const Args& a) {
        ExpectArgs(a, 2);
        runner.app().SetScreen(ArgInt(a, 1, 16, 16384), ArgInt(a, 2, 16, 16384));
    });
    // Not part of the fixed contract: a picture of the current frame, for looking at a state.
    runner.Add("screenshot", When::AfterStart, [&runner](const Args& a) {
        // The size counts the entry before the first argument too: FILE alone makes 2, FILE W H
        // makes 4, and a width without a height is refused.
        if (a.size() != 2 && a.size() != 4) throw ScriptError("screenshot takes FILE [W H]");
        // Without W and H the picture is half the screen each way: 540x960 gives 270x480.
        const int width = a.size() == 4 ? ArgInt(a, 2, 16, 16384) : runner.app().screenWidth() / 2;
        const int height =
            a.size() == 4 ? ArgInt(a, 3, 16, 16384) : runner.app().screenHeight() / 2;
        if (!runner.app().Screenshot(a[1], width, height)) {
            throw ScriptError("cannot write the screenshot '" + a[1] + "'");
        }
    });
    runner.Add("rules", When::Any, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        // This range check guards the direct table indexing below.
        const int level = ArgInt(a, 1, 0, LevelConstants::LEVEL_COUNT - 1);
        // The ordered type prints the keys in the order they are set here; plain json would sort
        // them.
        nlohmann::ordered_json j;
        j["level"] = level;
        j["merged"] = LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE[level];
        j["time"] = LevelConstants::TIMES[level];
        j["newRow"] = LevelConstants::BUBBLES_IN_NEW_ROW[level];
        j["empty"] = LevelConstants::BUBBLE_EMPTY_IN_LEVEL[level];
        j["rock"] = LevelConstants::BUBBLE_ROCK_IN_LEVEL[level];
        j["electric"] = LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL[level];
        j["magnet"] = LevelConstants::BUBBLE_MAGNET_IN_LEVEL[level];
        runner.Print(j.dump());
    });
}

}  // namespace twofold
