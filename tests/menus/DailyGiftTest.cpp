// The daily gift: one electric bubble at the first menu visit of each calendar day, half a
// second after the menu starts; a stored date that does not parse counts as no gift yet.
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "menus/MenuFixture.h"
#include "platform/NoFileAccessOverride.h"

namespace twofold::testing {
namespace {

using DailyGift = MenuFixture;

TEST_F(DailyGift, TheFirstVisitGetsItHalfASecondInAndOnlyOnce) {
    app.Start("menu");
    Wait(0.45);
    EXPECT_EQ(Stored().BONUS_BUBBLE, 0);
    EXPECT_FALSE(Shown("daily-gift"));
    Wait(0.1);
    EXPECT_EQ(Stored().BONUS_BUBBLE, 1);
    EXPECT_EQ(Menu().textBonusBubbleCount->text, "1");
    EXPECT_TRUE(Shown("daily-gift"));
    EXPECT_TRUE(Menu().dailyBonusEffect->activeSelf());
    EXPECT_TRUE(Played(SoundIndex::WHEEL_SPIN_SUCCESS));
    EXPECT_TRUE(store().GetBool(Settings::FIRST_DAILY_GIFT));
    EXPECT_EQ(store().GetGeneral(Settings::GAME_OPEN_DATE), "2026-12-23 10:00:00");

    // Later the same day: no second gift, and the notice stays away.
    SetDate("2026-12-23T23:59:00");
    ReturnToMenu();
    EXPECT_EQ(Stored().BONUS_BUBBLE, 1);
    EXPECT_FALSE(Shown("daily-gift"));
    EXPECT_FALSE(Played(SoundIndex::WHEEL_SPIN_SUCCESS));

    // Past midnight: the next one.
    SetDate("2026-12-24T00:00:05");
    ReturnToMenu();
    EXPECT_EQ(Stored().BONUS_BUBBLE, 2);
    EXPECT_TRUE(Shown("daily-gift"));
    EXPECT_EQ(store().GetGeneral(Settings::GAME_OPEN_DATE), "2026-12-24 00:00:05");
}

TEST(DailyGiftByStore, ComesWhenTheStoredDayOrFlagSaysNotToday) {
    struct Case {
        const char* storedDate;
        int giftFlag;
        bool gift;
    };
    const Case cases[] = {
        {"2026-12-23 08:00:00", 1, false},  // given earlier today
        {"2026-12-23 08:00:00", 0, true},   // today's date, but the flag was cleared (a reset)
        {"2026-12-23 08:00:00", 2, true},   // only 1 is true
        {"2026-12-22 23:59:59", 1, true},   // yesterday
        {"2025-12-23 10:00:00", 1, true},   // the same day a year before
        {"23.12.2026 08:00", 1, true},      // a text the parser does not read
        {"garbage", 1, true},
    };
    for (const Case& c : cases) {
        MenuApp m;
        m.prefs().SetString(Settings::GAME_OPEN_DATE, c.storedDate);
        m.prefs().SetInt(Settings::FIRST_DAILY_GIFT, c.giftFlag);
        m.PlayedBefore(PlayerData{0, 0, 3});
        m.StartMenu();
        EXPECT_EQ(m.Stored().BONUS_BUBBLE, c.gift ? 4 : 3)
            << c.storedDate << " flag " << c.giftFlag;
    }
}

TEST_F(DailyGift, AResetGivesItAgainTheSameDay) {
    StartMenu();
    ASSERT_EQ(Stored().BONUS_BUBBLE, 1);
    Tap("reset");
    Tap("reset-confirm");
    app.RunFrames(1);
    Wait(1.0);
    EXPECT_EQ(Stored().BONUS_BUBBLE, 2);
    EXPECT_TRUE(Shown("daily-gift"));
}

// A gift could not be kept in a player file the menu may not read: the day's gift waits, and
// the file is neither marked nor written.
TEST_F(DailyGift, WaitsWhileThePlayerFileCannotBeRead) {
    const std::string file = dir.File("pl.dat");
    const std::vector<uint8_t> bytes = EncodeNrbf(PlayerData{3, 900, 5});
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    prefs().SetInt(Settings::IS_FIRST_DATA_LOAD, 1);
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    {
        const testing_support::NoFileAccessOverride ordinaryUser;
        if (std::ifstream(file).is_open()) GTEST_SKIP() << "mode 000 does not keep us out";
        StartMenu();
        EXPECT_FALSE(Shown("daily-gift"));
        EXPECT_FALSE(store().GetBool(Settings::FIRST_DAILY_GIFT));
    }
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), bytes);
    ReturnToMenu();
    EXPECT_EQ(Stored().BONUS_BUBBLE, 6) << "given once the file can be read";
}

}  // namespace
}  // namespace twofold::testing
