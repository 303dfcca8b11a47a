// The game scene's record holder: read from the file as each game scene is built, so what the
// menu wrote by itself is what the game goes on with, and written back by Save.
#include <gtest/gtest.h>

#include "app/HeadlessApp.h"
#include "flow/Scores.h"
#include "persistence/PlayerDataControl.h"
#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/World.h"

namespace twofold {
namespace {

TEST(PlayerDataControl, EveryGameSceneStartsFromWhatTheFileHoldsNow) {
    HeadlessApp app;
    app.SetStartPlayerData({3, 500, 1, 0, 0, 0, 0});
    app.Start("game");
    PlayerDataControl& holder = PlayerDataControl::Instance();
    ASSERT_NE(holder.PlayerData(), nullptr);
    EXPECT_EQ(*holder.PlayerData(), (PlayerData{3, 500, 1, 0, 0, 0, 0}));

    holder.PlayerData()->FIREBALL_COUNT = 4;
    holder.Save();
    EXPECT_EQ(SaveLoad::Instance().PeekPlayerData(), (PlayerData{3, 500, 1, 0, 0, 0, 4}));

    // The menu's own copy gains an electric bubble and is written back.
    PlayerData menuCopy = *SaveLoad::Instance().LoadPlayerData();
    menuCopy.BONUS_BUBBLE += 1;
    SaveLoad::Instance().SavePlayerData(menuCopy);
    app.world().LoadScene(SaveLoad::Instance().GetInt(Settings::GAME_SCENE_INDEX));
    app.RunFrames(2);
    EXPECT_EQ(&PlayerDataControl::Instance(), &holder);
    EXPECT_EQ(*holder.PlayerData(), (PlayerData{3, 500, 2, 0, 0, 0, 4}));
    EXPECT_EQ(app.world().FindObjectOfType<Scores>()->highScore, 500);
}

TEST(PlayerDataControl, HoldsNothingAndSavesNothingWhenNoRecordCanBeRead) {
    engine::World world;
    PlayerDataControl& holder = PlayerDataControl::Instance();
    EXPECT_EQ(holder.PlayerData(), nullptr);
    holder.Save();
    EXPECT_FALSE(SaveLoad::Instance().PeekPlayerData());
    holder.SetPlayerData({1, 0, 0, 0, 0, 0, 0});
    holder.Save();
    EXPECT_EQ(SaveLoad::Instance().PeekPlayerData(), (PlayerData{1, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace twofold
