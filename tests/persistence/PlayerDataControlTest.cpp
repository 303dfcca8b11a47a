// The game scene's record holder: read from the file as each game scene is built, so what the
// menu wrote by itself is what the game goes on with; written back by Save; a zero record when
// there is no file.
#include <gtest/gtest.h>

#include "app/HeadlessApp.h"
#include "flow/GameControl.h"
#include "flow/Scores.h"
#include "persistence/PlayerDataControl.h"
#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace twofold {
namespace {

TEST(PlayerDataControl, EveryGameSceneStartsFromWhatTheFileHoldsNow) {
    HeadlessApp app;
    app.SetStartPlayerData({3, 500, 1, 0, 0, 0, 0});
    app.Start("game");
    PlayerDataControl& holder = app.playerData();
    ASSERT_NE(holder.PlayerData(), nullptr);
    EXPECT_EQ(*holder.PlayerData(), (PlayerData{3, 500, 1, 0, 0, 0, 0}));

    holder.PlayerData()->FIREBALL_COUNT = 4;
    holder.Save();
    EXPECT_EQ(app.store().PeekPlayerData(), (PlayerData{3, 500, 1, 0, 0, 0, 4}));

    // The menu's own copy gains an electric bubble and is written back.
    PlayerData menuCopy = *app.store().LoadPlayerData();
    menuCopy.BONUS_BUBBLE += 1;
    app.store().SavePlayerData(menuCopy);
    app.world().LoadScene(app.store().GetInt(Settings::GAME_SCENE_INDEX));
    app.RunFrames(2);
    EXPECT_EQ(app.world().FindObjectOfType<PlayerDataControl>(), &holder);
    EXPECT_EQ(app.world().FindObjectOfType<GameControl>()->playerData.get(), &holder)
        << "the new scene is handed the holder that lived on";
    EXPECT_EQ(*holder.PlayerData(), (PlayerData{3, 500, 2, 0, 0, 0, 4}));
    EXPECT_EQ(app.world().FindObjectOfType<Scores>()->highScore, 500);
}

TEST(PlayerDataControl, WithoutAFileTheGameStartsFromAZeroRecordAndSavesIt) {
    HeadlessApp app;
    // A first run already marked done, so the setup writes no record.
    app.world().preferences().SetInt(Settings::IS_FIRST_DATA_LOAD, 1);
    app.Start("game");
    EXPECT_FALSE(app.store().PeekPlayerData());
    PlayerDataControl& holder = app.playerData();
    ASSERT_NE(holder.PlayerData(), nullptr);
    EXPECT_EQ(*holder.PlayerData(), PlayerData{});
    holder.PlayerData()->HIGH_SCORE = 40;
    holder.Save();
    EXPECT_EQ(app.store().PeekPlayerData(), (PlayerData{0, 40, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace twofold
