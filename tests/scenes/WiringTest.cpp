// The flow components check what their scene builder hands them: one built bare stops at the
// check with its own name, rather than running with calls that do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/BonusWheel.h"
#include "flow/GameControl.h"
#include "flow/GameKeyControl.h"
#include "flow/HelpPanel.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "flow/Scores.h"
#include "menus/MenuControl.h"
#include "menus/MenuKeyControl.h"
#include "menus/SplashControl.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "scenes/SceneCommon.h"

namespace twofold {
namespace {

template <class T>
std::function<void(engine::World&)> Bare() {
    return [](engine::World& world) { world.CreateObject("bare").AddComponent<T>().CheckWired(); };
}

TEST(Wiring, AComponentBuiltBareNamesItselfAtTheCheck) {
    const std::vector<std::pair<std::string, std::function<void(engine::World&)>>> cases = {
        {"GameControl", Bare<GameControl>()},
        {"Scores", Bare<Scores>()},
        {"PanelPause", Bare<PanelPause>()},
        {"BonusWheel", Bare<BonusWheel>()},
        {"PanelChangeBubbleSelect", Bare<PanelChangeBubbleSelect>()},
        {"GameKeyControl", Bare<GameKeyControl>()},
        {"HelpPanel", Bare<HelpPanel>()},
        {"MenuControl", Bare<MenuControl>()},
        {"MenuKeyControl", Bare<MenuKeyControl>()},
        {"SplashControl", Bare<SplashControl>()},
    };
    for (const auto& [name, build] : cases) {
        engine::World world;
        try {
            build(world);
            ADD_FAILURE() << name << " passed its check with nothing handed in";
        } catch (const MissingWire& e) {
            EXPECT_EQ(std::string(e.what()).rfind(name + " was built without ", 0), 0u) << e.what();
        }
    }
}

// The components that store anything name the store among what they were built without.
TEST(Wiring, TheStoreIsCheckedWhereItIsUsed) {
    const std::vector<std::pair<std::string, std::function<void(engine::World&)>>> cases = {
        {"GameControl", Bare<GameControl>()},
        {"MenuControl", Bare<MenuControl>()},
        {"SplashControl", Bare<SplashControl>()},
    };
    for (const auto& [name, build] : cases) {
        engine::World world;
        try {
            build(world);
            ADD_FAILURE() << name << " passed its check with nothing handed in";
        } catch (const MissingWire& e) {
            EXPECT_NE(std::string(e.what()).find("store"), std::string::npos) << e.what();
        }
    }
}

// The store and the record's holder are made once: every later scene is handed the same
// ones, and the holder writes through the store made with it.
TEST(Wiring, TheRecordsAreMadeOnceAndHandedToEveryLaterScene) {
    engine::World world;
    const Records first = AddRecords(world);
    Records handed;
    world.RegisterScene(0, [&handed](engine::World& w) { handed = AddRecords(w); });
    world.LoadSceneNow(0);
    world.LoadSceneNow(0);
    ASSERT_TRUE(first.store && first.player) << "a scene load destroyed them";
    EXPECT_EQ(handed.store.get(), first.store.get());
    EXPECT_EQ(handed.player.get(), first.player.get());
    EXPECT_EQ(first.player->store.get(), first.store.get());
}

}  // namespace
}  // namespace twofold
