// The dump's preferences, in the store's key order with their kinds, and what the headless
// audio device keeps between dumps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessApp.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "platform/Preferences.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/World.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::ordered_json;

TEST(StateDump, PrefsHoldEveryKeyInOrderWithItsKind) {
    HeadlessApp app;
    app.Start("splash");
    engine::Preferences& prefs = app.world().preferences();
    for (int i = 999; i >= 0; --i)
        prefs.SetInt("key" + std::to_string(1000 + i), i);
    prefs.SetFloat("b", 0.1f);
    prefs.SetString("a", "text");
    prefs.SetInt("B", -7);
    const Json prefsDump = Json::parse(DumpState(app))["prefs"];
    EXPECT_EQ(prefsDump["B"], -7);
    EXPECT_EQ(prefsDump["a"], "text");
    EXPECT_EQ(prefsDump["b"].dump(), "0.1");
    EXPECT_EQ(prefsDump["key1999"], 999);
    // Every key of the store, in its order (the first-run set-up adds its own).
    std::vector<std::string> keys;
    for (const auto& item : prefsDump.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, prefs.Keys());
    EXPECT_GE(keys.size(), 1003u);
}

// The dump reports the sounds since the previous dump; the device keeps no more than that.
TEST(StateDump, TheHeadlessAudioDeviceForgetsWhatADumpReported) {
    HeadlessApp app;
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(app, out, err);
    std::istringstream turns(
        "pref isHelpScreenShowed 1\n"
        "start game\n"
        "shoot 0 0\nsettle\nshoot 0 0\nsettle\nshoot 0 0\nsettle\n");
    ASSERT_EQ(runner.Run(turns), 0) << err.str();
    auto* device = dynamic_cast<engine::RecordingAudioDevice*>(&app.world().audio());
    ASSERT_NE(device, nullptr);
    EXPECT_GE(device->plays().size(), 6u) << "three shots, each with its shot and slap";
    std::istringstream dump("dump\n");
    ASSERT_EQ(runner.Run(dump), 0) << err.str();
    EXPECT_TRUE(device->plays().empty());
    EXPECT_TRUE(device->stops().empty());
    EXPECT_GE(Json::parse(out.str())["sounds"].size(), 6u);
}

}  // namespace
}  // namespace twofold::testing
