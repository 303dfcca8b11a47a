// A headless app on a fresh data directory with the clock on a fixed day, started at the menu
// or the splash, with the menu's controls pressed by their script names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessApp.h"
#include "app/MenuTaps.h"
#include "menus/MenuControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/TempDirectory.h"
#include "rules/SceneIndex.h"

namespace twofold::testing {

struct MenuApp {
    testing_support::TempDirectory dir;
    HeadlessApp app;

    MenuApp() {
        EXPECT_TRUE(app.world().application().UseDataDirectory(dir.path()));
        SetDate("2026-12-23T10:00:00");
    }

    engine::Application& application() { return app.world().application(); }
    engine::Preferences& prefs() { return app.world().preferences(); }
    SaveLoad& store() { return app.store(); }
    PlayerData Stored() { return store().PeekPlayerData().value_or(PlayerData{-1, -1, -1}); }

    void SetDate(const std::string& iso) {
        const auto date = engine::DateTime::ParseIso(iso);
        ASSERT_TRUE(date.has_value()) << iso;
        application().SetDateOverride(*date);
    }
    // A device that has played before: the first-run setup already ran, sound is on.
    void PlayedBefore(const PlayerData& record) {
        prefs().SetInt(Settings::IS_FIRST_DATA_LOAD, 1);
        prefs().SetInt(Settings::IS_SOUND_ON, 1);
        app.SetStartPlayerData(record);
    }

    MenuControl& Menu() {
        MenuControl* menu = app.world().FindObjectOfType<MenuControl>();
        EXPECT_NE(menu, nullptr) << "the menu is not loaded";
        return *menu;
    }
    // Starts at the menu and waits past the daily-gift check.
    void StartMenu() {
        app.Start("menu");
        Wait(1.0);
    }
    // Loads the menu again (a return from a game), past its daily-gift check.
    void ReturnToMenu() {
        app.world().LoadScene(SceneIndex::MENU);
        app.RunFrames(1);
        Wait(1.0);
    }
    void Wait(double seconds) { app.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    void Tap(const std::string& name) { TapMenuControl(app, name); }

    std::vector<int> Sounds() { return SoundControl::Instance()->TakePlayed(); }
    bool Played(int soundIndex) {
        for (const int s : Sounds())
            if (s == soundIndex) return true;
        return false;
    }
    bool Shown(const std::string& panel) {
        for (const std::string& p : MenuPanelsShown(app))
            if (p == panel) return true;
        return false;
    }
};

struct MenuFixture : ::testing::Test, MenuApp {};

}  // namespace twofold::testing
