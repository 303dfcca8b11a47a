// The store: preferences and flags, the player file in a data directory and in memory, the
// first-run setup and the reset.
#include <gtest/gtest.h>

#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/TempDirectory.h"
#include "platform/World.h"

namespace twofold {
namespace {

TEST(SaveLoad, ThePlayerRecordSurvivesANewWorldOnTheSameDirectory) {
    testing_support::TempDirectory dir;
    const PlayerData saved{4, 900, 2, 1, 0, 3, 1};
    {
        engine::World world;
        ASSERT_TRUE(world.application().UseDataDirectory(dir.path()));
        SaveLoad::Instance().SetFirstData();
        SaveLoad::Instance().SavePlayerData(saved);
    }
    engine::World world;
    ASSERT_TRUE(world.application().UseDataDirectory(dir.path()));
    EXPECT_EQ(SaveLoad::Instance().LoadPlayerData(), saved);
    EXPECT_EQ(SaveLoad::Instance().GetInt(Settings::IS_FIRST_DATA_LOAD), 1);
}

}  // namespace
}  // namespace twofold
