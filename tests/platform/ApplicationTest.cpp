// The app's facts: the date override advancing with game time, the machine's clock, opening
// addresses through the installed opener, fullscreen through the window's switch, and the data
// directory with its preference store.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/TempDirectory.h"
#include "platform/World.h"

namespace {

using engine::Application;
using engine::DateTime;
using engine::World;

// Sixty steps must count as one whole second, although 1/60 has no exact binary value.
constexpr double kFrame = 1.0 / 60.0;

struct ApplicationFixture : ::testing::Test {
    World world;
    Application& app = world.application();
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
};

TEST_F(ApplicationFixture, DateOverrideAdvancesWithGameTime) {
    // If time counted from the world's start, 7 + 59 = 66 frames would pass one second and the
    // check after 59 frames would fail.
    RunFrames(7);  // the override counts from when it is set, not from the world's start
    // Two seconds before the new year, so 120 frames carry the change through every field up to
    // the year.
    const DateTime set = DateTime::FromFields(2026, 12, 31, 23, 59, 58).value();
    app.SetDateOverride(set);
    EXPECT_EQ(app.Now(), set);
    RunFrames(59);
    EXPECT_EQ(app.Now(), set) << "59 frames are less than a second";
    RunFrames(1);
    EXPECT_EQ(app.Now().ToText(), "2026-12-31 23:59:59");
    RunFrames(60);
    EXPECT_EQ(app.Now().ToText(), "2027-01-01 00:00:00");
    EXPECT_FALSE(DateTime::SameDay(app.Now(), set));
}

TEST_F(ApplicationFixture, SettingTheOverrideAgainMovesToTheNewDate) {
    app.SetDateOverride(DateTime::FromFields(2026, 5, 1, 10, 0, 0).value());
    RunFrames(600);
    // The 10 seconds played under the first date must not be added to the second: two seconds
    // later the clock reads 08:00:02, not 08:00:12.
    app.SetDateOverride(DateTime::FromFields(2026, 5, 2, 8, 0, 0).value());
    EXPECT_EQ(app.Now().ToText(), "2026-05-02 08:00:00");
    RunFrames(120);
    EXPECT_EQ(app.Now().ToText(), "2026-05-02 08:00:02");
}

TEST_F(ApplicationFixture, WithoutOverrideNowIsTheMachinesLocalClock) {
    // Read before the app's clock, so the difference below cannot be negative while the machine's
    // clock runs forward. Five seconds allow for a slow run.
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The C library counts years from 1900 and months from 0, and it may give second 60 for a leap
    // second, which is cut to 59 here.
    const DateTime machine =
        DateTime::FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, std::min(local.tm_sec, 59))
            .value();
    const int64_t apart = app.Now().SecondsSinceMin() - machine.SecondsSinceMin();
    EXPECT_GE(apart, 0);
    EXPECT_LE(apart, 5);
    // These frames are 10 seconds of game time, more than the 5 allowed, so adding them to the
    // clock would fail the check.
    RunFrames(600);  // game time does not move the machine's clock
    EXPECT_LE(app.Now().SecondsSinceMin() - machine.SecondsSinceMin(), 5);
}

TEST_F(ApplicationFixture, OpenUrlGoesThroughTheOpenerAndIsRemembered) {
    // With no opener set the address is still remembered.
    app.OpenURL("https://example.org/first");
    EXPECT_EQ(app.lastOpenedURL(), "https://example.org/first");
    std::vector<std::string> opened;
    app.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The address must reach the opener unchanged, with its ampersand, dollar sign and brackets,
    // as one plain string.
    app.OpenURL("https://example.org/app?id=1&x=$(reboot)");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/app?id=1&x=$(reboot)"});
    EXPECT_EQ(app.lastOpenedURL(), opened.back());
}

// Without a window the choice is only remembered; with one, it follows what the window did.
TEST_F(ApplicationFixture, FullscreenFollowsTheWindowsSwitch) {
    EXPECT_FALSE(app.fullscreen());
    app.SetFullscreen(true);
    EXPECT_TRUE(app.fullscreen());
    std::vector<bool> asked;
    // Captured by reference, so changing it later alters what the installed switch reports.
    bool windowChanges = true;
    app.SetFullscreenSwitch([&](bool fullscreen) {
        asked.push_back(fullscreen);
        return windowChanges;
    });
    app.SetFullscreen(false);
    EXPECT_FALSE(app.fullscreen());
    windowChanges = false;
    // The window is asked but reports no change, so the state stays false instead of taking the
    // requested value.
    app.SetFullscreen(true);
    EXPECT_FALSE(app.fullscreen()) << "a window that could not change is still a window";
    // Two requests only: the choice made before the switch was installed is not sent to it
    // afterwards.
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationFixture, PlatformReachabilityAndFrameRateAreSettable) {
    app.SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(app.platform(), engine::RuntimePlatform::Android);
    // The local network is the default, before a value is set.
    EXPECT_EQ(app.internetReachability(),
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    app.SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(app.internetReachability(), engine::NetworkReachability::NotReachable);
    app.SetTargetFrameRate(60);
    EXPECT_EQ(app.targetFrameRate(), 60);
    // The screen size is shared by the whole process, so it is saved here and put back at the end.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::Set(1080, 2160);
    EXPECT_EQ(app.screenWidth(), 1080);
    EXPECT_EQ(app.screenHeight(), 2160);
    engine::Screen::Set(width, height);
}

TEST_F(ApplicationFixture, DataDirectoryIsCreatedAndHoldsThePreferences) {
    testing_support::TempDirectory root;
    // Neither level exists yet, so the parent has to be created as well.
    const std::string dir = root.File("new/data");
    EXPECT_EQ(app.DataPath("/pl.dat"), "") << "no path before there is a directory";
    ASSERT_TRUE(app.UseDataDirectory(dir));
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(app.dataDirectory(), dir);
    // The leading slash of the name does not lead to a double one in the path.
    EXPECT_EQ(app.DataPath("/pl.dat"), dir + "/pl.dat");
    // Setting a value writes the file straight away, with no separate save call.
    world.preferences().SetInt("isSoundOn", 1);
    EXPECT_TRUE(engine::Files::FileExists(dir + "/" + engine::Preferences::kFileName));
}

TEST_F(ApplicationFixture, UnusableDataDirectoryKeepsEverythingInMemory) {
    testing_support::TempDirectory root;
    const std::string file = root.File("file");
    ASSERT_TRUE(engine::Files::WriteFileAtomic(file, std::string_view("x")).ok);
    // A directory cannot be made below a plain file. The call must report that and leave the app
    // without a data directory.
    EXPECT_FALSE(app.UseDataDirectory(file + "/data"));
    EXPECT_EQ(app.dataDirectory(), "");
    // Preferences go on working from memory after the failure.
    world.preferences().SetInt("a", 1);
    EXPECT_EQ(world.preferences().GetInt("a"), 1);
}

}  // namespace
