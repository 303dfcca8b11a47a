// The title screen waits for a press and then starts the game scene laid out for the screen.
#include <gtest/gtest.h>

#include "app/HeadlessApp.h"
#include "platform/Input.h"

namespace twofold {
namespace {

TEST(TitleControl, APressStartsTheGameSceneOfTheScreenShape) {
    struct Case {
        int width, height, scene;
    };
    for (const Case c : {Case{1080, 1920, 2}, Case{1080, 2280, 5}}) {
        HeadlessApp app;
        app.SetScreen(c.width, c.height);
        app.Start("splash");
        app.RunFrames(30);
        EXPECT_EQ(app.world().activeSceneIndex(), 0);
        app.RunFrame([](engine::Input& in) { in.KeyDown(engine::Key::Escape); });
        app.RunFrames(2);
        EXPECT_EQ(app.world().activeSceneIndex(), 0) << "Escape quits, it does not start a game";
        app.RunFrame([&](engine::Input& in) { in.TouchDown(0, {100.0f, 100.0f}); });
        app.RunFrames(2);
        EXPECT_EQ(app.world().activeSceneIndex(), c.scene);
    }
}

}  // namespace
}  // namespace twofold
