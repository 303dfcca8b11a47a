// Pressing the menu's buttons the way a finger does: at the middle of the button, clicking at
// the start of the frame as a lifted finger does.
#include "app/MenuTaps.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/HeadlessApp.h"
#include "app/ScriptError.h"
#include "flow/HelpPanel.h"
#include "flow/TimedMessage.h"
#include "menus/MenuControl.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/UISystem.h"
#include "scenes/MenuNames.h"

namespace twofold {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 11> kMenuButtons{{
    {"play", menu_names::kPlay},
    {"sound", menu_names::kSound},
    {"daily-video", menu_names::kDailyVideo},
    {"menu-rate", menu_names::kRate},
    {"leaderboard", menu_names::kLeaderboard},
    {"reset", menu_names::kReset},
    {"reset-confirm", menu_names::kResetConfirm},
    {"reset-cancel", menu_names::kResetCancel},
    {"quit-confirm", menu_names::kQuitConfirm},
    {"quit-cancel", menu_names::kQuitCancel},
    {"menu-help", menu_names::kHelp},
}};

// The pressable button of that name in the loaded scene; none while it is hidden.
engine::UIButton* ShownButton(engine::World& world, const char* objectName) {
    for (engine::UIButton* button : world.FindObjectsOfType<engine::UIButton>()) {
        if (button->gameObject().name() == objectName && button->IsPressable()) return button;
    }
    return nullptr;
}

const std::pair<const char*, const char*>* FindMenuButton(const std::string& name) {
    const auto* entry = std::find_if(kMenuButtons.begin(), kMenuButtons.end(),
                                     [&](const auto& e) { return name == e.first; });
    return entry == kMenuButtons.end() ? nullptr : entry;
}

}  // namespace

bool IsMenuTap(const std::string& name) {
    return name == "any-key" || FindMenuButton(name) != nullptr;
}

void TapMenuControl(HeadlessApp& app, const std::string& name) {
    if (name == "any-key") {
        app.RunFrame([](engine::Input& input) { input.KeyDown(engine::Key::Other); });
        return;
    }
    const auto* entry = FindMenuButton(name);
    if (entry == nullptr) throw ScriptError("tap " + name + ": not a menu control");
    if (app.world().FindObjectOfType<MenuControl>() == nullptr) {
        throw ScriptError("tap " + name + ": the menu is not loaded");
    }
    const engine::Ref<engine::UIButton> button = ShownButton(app.world(), entry->second);
    app.RunFrame([&app, &button](engine::Input&) {
        if (!button || button->rect() == nullptr) return;
        // A finger on the button's middle: whatever lies over it there takes the touch.
        const engine::UIRect* rect = button->rect();
        const engine::UIRect* top =
            app.world().ui().HitTest((rect->WorldMin() + rect->WorldMax()) * 0.5f);
        if (top == rect) button->Press();
    });
}

std::vector<std::string> MenuPanelsShown(engine::World& world) {
    std::vector<std::string> shown;
    MenuControl* menu = world.FindObjectOfType<MenuControl>();
    if (menu == nullptr) return shown;
    if (menu->panelResetConfirm && menu->panelResetConfirm->activeInHierarchy()) {
        shown.emplace_back("reset-confirm");
    }
    if (menu->panelQuitConfirm && menu->panelQuitConfirm->activeInHierarchy()) {
        shown.emplace_back("quit-confirm");
    }
    if (menu->textDailyGift && menu->textDailyGift->gameObject().activeInHierarchy()) {
        shown.emplace_back("daily-gift");
    }
    const HelpPanel* help = world.FindObjectOfType<HelpPanel>(true);
    if (help != nullptr && help->IsShown()) shown.emplace_back("help");
    // The menu's one timed message says that a video paid nothing.
    const TimedMessage* message = world.FindObjectOfType<TimedMessage>(true);
    if (message != nullptr && message->IsShown()) shown.emplace_back("no-reward");
    return shown;
}

}  // namespace twofold
