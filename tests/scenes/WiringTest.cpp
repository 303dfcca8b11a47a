// The components check what their scene builder hands them: one built bare stops at the
// check with its own name, rather than running with calls that do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/BonusButtons.h"
#include "flow/BonusEmoji.h"
#include "flow/BonusWheel.h"
#include "flow/GameControl.h"
#include "flow/GameKeyControl.h"
#include "flow/HelpPanel.h"
#include "flow/LevelUp.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "flow/Scores.h"
#include "menus/BackgroundControl.h"
#include "menus/MenuControl.h"
#include "menus/MenuKeyControl.h"
#include "menus/MenuMapControl.h"
#include "menus/SplashControl.h"
#include "merge/SoundControl.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "scenes/MenuLayout.h"
#include "scenes/SaveNotice.h"
#include "scenes/SceneCommon.h"
#include "services/AdsControl.h"
#include "services/RewardedVideoControl.h"

namespace twofold {
namespace {

template <class T>
std::function<void(engine::World&)> Bare() {
    return [](engine::World& world) { world.CreateObject("bare").AddComponent<T>().CheckWired(); };
}

using BareCases = std::vector<std::pair<std::string, std::function<void(engine::World&)>>>;

// Builds each case in a world of its own and hands its MissingWire text to `check`; a case
// whose check passes with nothing handed in is a failure.
void ExpectEachMissesAWire(
    const BareCases& cases,
    const std::function<void(const std::string&, const std::string&)>& check) {
    for (const auto& [name, build] : cases) {
        engine::World world;
        try {
            build(world);
            ADD_FAILURE() << name << " passed its check with nothing handed in";
        } catch (const MissingWire& e) {
            check(name, e.what());
        }
    }
}

TEST(Wiring, AComponentBuiltBareNamesItselfAtTheCheck) {
    const BareCases cases = {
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
        {"BonusButtons", Bare<BonusButtons>()},
        {"BonusEmoji", Bare<BonusEmoji>()},
        {"MenuMapControl", Bare<MenuMapControl>()},
        {"LevelUp", Bare<LevelUp>()},
        {"BackgroundControl", Bare<BackgroundControl>()},
        {"MenuLayout", Bare<MenuLayout>()},
        {"SoundControl", Bare<SoundControl>()},
        {"AdsControl", Bare<AdsControl>()},
        {"RewardedVideoControl", Bare<RewardedVideoControl>()},
        {"SaveNotice", Bare<SaveNotice>()},
    };
    ExpectEachMissesAWire(cases, [](const std::string& name, const std::string& what) {
        EXPECT_EQ(what.rfind(name + " was built without ", 0), 0u) << what;
    });
}

// The components that store anything, or show why the store cannot save, name the store among
// what they were built without.
TEST(Wiring, TheStoreIsCheckedWhereItIsUsed) {
    const BareCases cases = {
        {"GameControl", Bare<GameControl>()},
        {"MenuControl", Bare<MenuControl>()},
        {"SplashControl", Bare<SplashControl>()},
        {"SaveNotice", Bare<SaveNotice>()},
    };
    ExpectEachMissesAWire(cases, [](const std::string&, const std::string& what) {
        EXPECT_NE(what.find("store"), std::string::npos) << what;
    });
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

// A map whose cell lacks its text names what the cell is missing, not merely the map.
TEST(Wiring, TheLevelMapNamesWhatItsCellsLack) {
    engine::World world;
    engine::GameObject& root = world.CreateObject("map");
    auto& map = root.AddComponent<MenuMapControl>();
    auto& cell = world.CreateObject("cell", &root).AddComponent<MapLevelControl>();
    cell.imageLevel = &cell.gameObject().AddComponent<engine::UIImage>();
    cell.levelIcons.resize(3);
    map.cells.push_back(&cell);
    try {
        map.CheckWired();
        ADD_FAILURE() << "a cell without its text passed the check";
    } catch (const MissingWire& e) {
        EXPECT_EQ(std::string(e.what()), "MenuMapControl was built without cells' textLevelNumber");
    }
}

}  // namespace
}  // namespace twofold
