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
#include "services/AdsControl.h"
#include "services/RewardedVideoControl.h"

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
        {"BonusButtons", Bare<BonusButtons>()},
        {"BonusEmoji", Bare<BonusEmoji>()},
        {"MenuMapControl", Bare<MenuMapControl>()},
        {"LevelUp", Bare<LevelUp>()},
        {"BackgroundControl", Bare<BackgroundControl>()},
        {"MenuLayout", Bare<MenuLayout>()},
        {"SoundControl", Bare<SoundControl>()},
        {"AdsControl", Bare<AdsControl>()},
        {"RewardedVideoControl", Bare<RewardedVideoControl>()},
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
