// Switching fullscreen keeps the player's choice for the next start, with or without a window.
#include <gtest/gtest.h>

#include "app/Fullscreen.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace twofold {
namespace {

TEST(Fullscreen, ToggleKeepsTheChoiceAndTheNextStartFollowsIt) {
    engine::World world;
    EXPECT_FALSE(StartsFullscreen(world, false));
    EXPECT_TRUE(StartsFullscreen(world, true));
    ToggleFullscreen(world);
    EXPECT_TRUE(world.application().fullscreen());
    EXPECT_EQ(world.preferences().GetInt(Settings::IS_FULLSCREEN), 1);
    EXPECT_TRUE(StartsFullscreen(world, false));
    ToggleFullscreen(world);
    EXPECT_FALSE(world.application().fullscreen());
    EXPECT_EQ(world.preferences().GetInt(Settings::IS_FULLSCREEN), 0);
    EXPECT_FALSE(StartsFullscreen(world, false));
    EXPECT_TRUE(StartsFullscreen(world, true)) << "the command line asks for this start only";
}

// What is kept is what the window became: a switch that fails keeps the window, and says so.
TEST(Fullscreen, AWindowThatCannotChangeKeepsItsChoice) {
    engine::World world;
    world.application().SetFullscreenSwitch([](bool) { return false; });
    ToggleFullscreen(world);
    EXPECT_FALSE(world.application().fullscreen());
    EXPECT_EQ(world.preferences().GetInt(Settings::IS_FULLSCREEN), 0);
}

}  // namespace
}  // namespace twofold
