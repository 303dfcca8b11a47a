// The main menu: the background picker, the best score, owned electric bubbles with the
// rewarded-video button and the daily-gift notice, the level map, the play button, the row
// of sound, rate, leaderboard, help and reset buttons, the reset confirmation, the help and
// the no-reward message.
#include "scenes/MenuScene.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "flow/HelpPanel.h"
#include "flow/TimedMessage.h"

#include "menus/BackgroundControl.h"
#include "menus/MapLevelControl.h"
#include "menus/MenuControl.h"
#include "menus/MenuMapControl.h"
#include "merge/ScaleObject.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/UIRect.h"
#include "scenes/Art.h"
#include "scenes/HelpPages.h"
#include "scenes/HudParts.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuNames.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneCommon.h"
#include "services/AppURL.h"

namespace twofold {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::World;

namespace {

constexpr Color kGold = Color::Rgb(0xffe27a);
constexpr Color kSoft = Color::Rgb(0xdfe6ff);

// Drawing orders inside the UI layer: the reset confirmation, then the help over it, then the
// no-reward message over everything.
constexpr int kPanelOrder = 20;
constexpr int kHelpOrder = 30;
constexpr int kToastOrder = 45;
// How far the daily-gift notice sits below the top of the view, and the button row above
// the bottom; the level map and the play button share the space between.
constexpr float kGiftBelowTop = 6.4f;
constexpr float kButtonRowAboveBottom = 1.45f;

// A click handler that reaches the menu through a handle, so it never outlives it.
std::function<void()> On(const Ref<MenuControl>& menu, void (MenuControl::*operation)()) {
    return [menu, operation] {
        if (MenuControl* m = menu.get()) (m->*operation)();
    };
}

void AddBackground(World& world) {
    const float half = widgets::ViewHalfHeight();
    const float width = widgets::ViewWidth() + 0.5f;
    GameObject& root = world.CreateObject("Background");
    auto& control = root.AddComponent<BackgroundControl>();

    GameObject& sky = world.CreateObject("Sky", &root);
    auto& skySprite = sky.AddComponent<engine::SpriteRenderer>();
    // The skies keep their shape and cover the view, however wide the window.
    const float skyAspect = art::MenuSkies().front()->aspect();
    const float skyHeight = std::max(2.0f * half + 0.5f, width / skyAspect);
    skySprite.size = {skyHeight * skyAspect, skyHeight};
    skySprite.sortingLayer = sorting::kBackground;

    constexpr float kGroundHeight = 4.2f;
    GameObject& ground = world.CreateObject("Ground", &root);
    ground.SetPosition({0.0f, -half + kGroundHeight * 0.5f - 0.1f, 0.0f});
    auto& groundSprite = ground.AddComponent<engine::SpriteRenderer>();
    groundSprite.size = {width, kGroundHeight};
    groundSprite.sortingLayer = sorting::kBackground;
    groundSprite.sortingOrder = 1;

    control.sprSky = &skySprite;
    control.sprGround = &groundSprite;
    control.spriteSkies = art::MenuSkies();
    control.spriteGrounds = art::MenuGrounds();
    // Skies: day, sunset, night. Hills go with all three, dunes with day and sunset, snow
    // with day and night.
    control.grounds = {Grounds{{true, true, true}}, Grounds{{true, true, false}},
                       Grounds{{true, false, true}}};
}

void AddScoreAndBubbles(World& world, MenuControl& menu, float top) {
    widgets::Text(world, "Title", nullptr, {0.0f, top - 1.35f}, {8.0f, 1.3f}, "TWOFOLD", 104.0f);

    widgets::Image(world, "Best Score Plaque", nullptr, {0.0f, top - 3.05f}, {4.6f, 1.6f},
                   art::Plaque());
    widgets::Text(world, "Best Score Label", nullptr, {0.0f, top - 2.62f}, {4.4f, 0.4f},
                  "BEST SCORE", 28.0f, kSoft);
    menu.textBestScore = &widgets::Text(world, "Text Best Score", nullptr, {0.0f, top - 3.2f},
                                        {4.4f, 0.8f}, "0", 64.0f, kGold);

    const float rowY = top - 4.85f;
    widgets::Image(world, "Bonus Bubbles Plaque", nullptr, {-0.55f, rowY}, {4.3f, 1.4f},
                   art::Plaque());
    GameObject& effect = world.CreateObject("Daily Bonus Effect");
    effect.SetPosition({-1.85f, rowY, 0.0f});
    widgets::Image(world, "Gift Rays", &effect, {-1.85f, rowY}, {2.6f, 2.6f}, art::GiftRays(), 1);
    auto& pulse = effect.AddComponent<ScaleObject>();
    pulse.scaleSpeed = 3.0f;
    pulse.scaleAmount = 1.15f;
    auto& sparks =
        world.CreateObject("Gift Sparks", &effect).AddComponent<engine::ParticleSystem>();
    sparks.texture = art::Spark();
    sparks.burstCount = 28;
    sparks.speedMin = 1.0f;
    sparks.speedMax = 2.6f;
    sparks.lifetimeMin = 0.6f;
    sparks.lifetimeMax = 1.2f;
    sparks.startSize = 0.3f;
    sparks.endSize = 0.05f;
    sparks.startColor = kGold;
    sparks.endColor = kGold.WithAlpha(0.0f);
    sparks.sortingLayer = sorting::kUi;
    sparks.sortingOrder = 3;
    sparks.gameObject().SetPosition({-1.85f, rowY, 0.0f});
    effect.SetActive(false);
    menu.dailyBonusEffect = &effect;

    widgets::Image(world, "Bonus Bubble Icon", nullptr, {-1.85f, rowY}, {1.1f, 1.1f},
                   art::ElectricBubble(), 2);
    menu.textBonusBubbleCount =
        &widgets::Text(world, "Text Bonus Bubble Count", nullptr, {0.15f, rowY}, {2.4f, 0.9f}, "0",
                       64.0f, Color::White(), 2);
    const Ref<MenuControl> handle = &menu;
    widgets::Button(world, menu_names::kDailyVideo, nullptr, {2.55f, rowY}, {1.35f, 1.35f},
                    art::IconButton(art::MenuIcon::Video),
                    On(handle, &MenuControl::AddBonusBubble));
    widgets::Text(world, "Daily Video Label", nullptr, {2.55f, rowY - 0.85f}, {1.8f, 0.45f}, "+2",
                  34.0f, kGold, 2);

    auto& gift = widgets::Text(world, "Text Daily Gift", nullptr, {0.0f, top - kGiftBelowTop},
                               {8.0f, 0.6f}, "Daily gift: +1 electric bubble!", 40.0f, kGold, 2);
    gift.gameObject().SetActive(false);
    menu.textDailyGift = &gift;
}

void AddLevelMap(World& world, float y) {
    GameObject& root = world.CreateObject("Level Map");
    root.SetPosition({0.0f, y, 0.0f});
    auto& map = root.AddComponent<MenuMapControl>();
    widgets::Text(world, "Level Map Label", &root, {0.0f, y + 1.15f}, {6.0f, 0.5f}, "LEVELS", 30.0f,
                  kSoft);
    constexpr int kCells = 5;
    constexpr float kSpacing = 1.55f;
    for (int i = 0; i < kCells; ++i) {
        const float x = (static_cast<float>(i) - (kCells - 1) * 0.5f) * kSpacing;
        // The path winds gently up and down between the cells.
        const float cy = y + (i % 2 == 0 ? 0.12f : -0.12f);
        if (i + 1 < kCells) {
            for (int d = 1; d <= 2; ++d) {
                const float f = static_cast<float>(d) / 3.0f;
                widgets::Image(world, "Map Path", &root, {x + kSpacing * f, cy - 0.24f * f},
                               {0.16f, 0.16f}, art::MapPathDot(), 0);
            }
        }
        auto& cell = widgets::Button(world, "Map Level", &root, {x, cy}, {1.05f, 1.05f},
                                     art::LevelCell(art::LevelCellLook::Ahead), {}, 1);
        auto& level = cell.gameObject().AddComponent<MapLevelControl>();
        level.levelNumber = i + 1;
        level.levelIcons = {art::LevelCell(art::LevelCellLook::Passed),
                            art::LevelCell(art::LevelCellLook::Reached),
                            art::LevelCell(art::LevelCellLook::Ahead)};
        level.imageLevel = cell.GetComponent<engine::UIImage>();
        level.textLevelNumber = &widgets::Text(world, "Text Level Number", &cell.gameObject(),
                                               {x, cy}, {1.0f, 0.6f}, "", 36.0f, Color::White(), 2);
        const Ref<MapLevelControl> handle = &level;
        cell.AddOnClick([handle] {
            if (MapLevelControl* l = handle.get()) l->StartLevel();
        });
        map.cells.push_back(&level);
    }
}

void AddButtons(World& world, MenuControl& menu, const Ref<HelpPanel>& help, float playY,
                float bottom) {
    const Ref<MenuControl> handle = &menu;
    widgets::Button(world, menu_names::kPlay, nullptr, {0.0f, playY}, {4.5f, 1.5f},
                    art::PlayButton(), On(handle, &MenuControl::Play));
    widgets::Text(world, "Play Label", nullptr, {0.35f, playY + 0.04f}, {3.0f, 1.0f}, "PLAY", 72.0f,
                  Color::White(), 1);

    // The row of round buttons, spread evenly; rating is offered only where there is a page
    // to rate on.
    struct RowButton {
        const char* name;
        art::MenuIcon icon;
        std::function<void()> onClick;
    };
    std::vector<RowButton> row;
    row.push_back(
        {menu_names::kSound, art::MenuIcon::SoundOn, On(handle, &MenuControl::SoundOnOff)});
    if (!AppURL::ForPlatform(world.application().platform()).empty())
        row.push_back({menu_names::kRate, art::MenuIcon::Rate, On(handle, &MenuControl::Rate)});
    row.push_back({menu_names::kLeaderboard, art::MenuIcon::Leaderboard,
                   On(handle, &MenuControl::ShowLeaderboard)});
    row.push_back({menu_names::kHelp, art::MenuIcon::Help, [help] {
                       if (help) help->Open();
                   }});
    row.push_back({menu_names::kReset, art::MenuIcon::Reset, [handle] {
                       if (MenuControl* m = handle.get()) m->ShowPanelResetConfirm(true);
                   }});
    const float rowY = bottom + kButtonRowAboveBottom;
    constexpr float kSize = 1.4f;
    constexpr float kRowWidth = 7.3f;
    const float spacing = kRowWidth / static_cast<float>(row.size());
    for (size_t i = 0; i < row.size(); ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * spacing - kRowWidth * 0.5f;
        auto& button = widgets::Button(world, row[i].name, nullptr, {x, rowY}, {kSize, kSize},
                                       art::IconButton(row[i].icon), row[i].onClick);
        if (row[i].icon == art::MenuIcon::SoundOn)
            menu.imageButtonSoundOnOff = button.GetComponent<engine::UIImage>();
    }
    menu.spriteSoundOnOff = {art::IconButton(art::MenuIcon::SoundOn),
                             art::IconButton(art::MenuIcon::SoundOff)};
}

// The no-reward message over the middle of the menu.
void AddNoReward(World& world, MenuControl& menu) {
    GameObject& toast = hud::Node(world, "No Reward", {0.0f, 0.0f});
    hud::Image(toast, art::PillButton(art::Pill::Grey), {7.2f, 1.1f}, sorting::kUi, kToastOrder);
    hud::Label(world, "Text", &toast, {0.0f, 0.0f}, "VIDEO NOT FINISHED: NO REWARD", 34.0f, 7.0f,
               kToastOrder + 1);
    hud::ShowTween(toast);
    menu.noRewardMessage = &toast.AddComponent<TimedMessage>();
}

void AddResetConfirm(World& world, MenuControl& menu) {
    GameObject& panel = world.CreateObject("Panel Reset Confirm");
    // The dimmer takes every touch, so nothing behind the dialog can be pressed.
    auto& dim =
        widgets::Image(world, "Dimmer", &panel, {0.0f, 0.0f},
                       {widgets::ViewWidth() + 1.0f, 2.0f * widgets::ViewHalfHeight() + 1.0f},
                       engine::Texture::White(), kPanelOrder);
    dim.color = Color::Rgb(0x05081a, 0.7f);
    dim.GetComponent<engine::UIRect>()->raycastTarget = true;
    widgets::Image(world, "Dialog", &panel, {0.0f, 0.2f}, {7.4f, 6.2f}, art::DialogPanel(),
                   kPanelOrder + 1);
    widgets::Text(world, "Reset Title", &panel, {0.0f, 2.45f}, {7.0f, 0.8f}, "Reset progress?",
                  56.0f, Color::White(), kPanelOrder + 2);
    widgets::Text(world, "Reset Body", &panel, {0.0f, 0.85f}, {6.6f, 2.0f},
                  "Your level and stored bonuses\nstart again from zero.\nYour best score and "
                  "electric\nbubbles are kept.",
                  32.0f, kSoft, kPanelOrder + 2);
    const Ref<MenuControl> handle = &menu;
    widgets::Button(world, menu_names::kResetConfirm, &panel, {-1.7f, -1.55f}, {3.0f, 1.15f},
                    art::PillButton(art::Pill::Red), On(handle, &MenuControl::ResetGame),
                    kPanelOrder + 2);
    widgets::Text(world, "Reset Confirm Label", &panel, {-1.7f, -1.5f}, {2.8f, 0.8f}, "RESET",
                  44.0f, Color::White(), kPanelOrder + 3);
    widgets::Button(
        world, menu_names::kResetCancel, &panel, {1.7f, -1.55f}, {3.0f, 1.15f},
        art::PillButton(art::Pill::Grey),
        [handle] {
            if (MenuControl* m = handle.get()) m->ShowPanelResetConfirm(false);
        },
        kPanelOrder + 2);
    widgets::Text(world, "Reset Cancel Label", &panel, {1.7f, -1.5f}, {2.8f, 0.8f}, "CANCEL", 44.0f,
                  Color::White(), kPanelOrder + 3);
    panel.SetActive(false);
    menu.panelResetConfirm = &panel;
}

}  // namespace

void BuildMenuScene(World& world) {
    AddSoundControl(world);
    AddServices(world);
    const float half = widgets::ViewHalfHeight();
    AddMainCamera(world, half);
    AddBackground(world);
    const float free = (half - kGiftBelowTop) - (-half + kButtonRowAboveBottom);
    AddLevelMap(world, half - kGiftBelowTop - 0.36f * free);
    auto& menu = world.CreateObject("Menu Control").AddComponent<MenuControl>();
    AddScoreAndBubbles(world, menu, half);
    const Ref<HelpPanel> help(
        &AddHelpPanel(world, "Panel Help", {0.0f, 0.0f}, kHelpOrder, "CLOSE"));
    AddButtons(world, menu, help, half - kGiftBelowTop - 0.72f * free, -half);
    AddResetConfirm(world, menu);
    AddNoReward(world, menu);
}

}  // namespace twofold
