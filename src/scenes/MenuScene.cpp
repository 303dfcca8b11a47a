// The main menu: the background picker, the best score, owned electric bubbles with the
// rewarded-video button and the daily-gift notice, the level map, the play button, the row
// of sound, rate, leaderboard, help and reset buttons, the reset and quit questions, the
// help, the no-reward message and the keys.
#include "scenes/MenuScene.h"

#include <functional>
#include <string>
#include <vector>

#include "flow/HelpPanel.h"
#include "flow/TimedMessage.h"

#include "menus/BackgroundControl.h"
#include "menus/MapLevelControl.h"
#include "menus/MenuControl.h"
#include "menus/MenuKeyControl.h"
#include "menus/MenuMapControl.h"
#include "merge/ScaleObject.h"
#include "merge/SoundControl.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/UIRect.h"
#include "scenes/Art.h"
#include "scenes/HelpPages.h"
#include "scenes/HudParts.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuNames.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SaveNotice.h"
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

// Drawing orders inside the UI layer: the questions, then the help over them, then the
// no-reward message over everything.
constexpr int kPanelOrder = 20;
// A question draws from kPanelOrder up to kPanelOrder + 3, that is 20 to 23, so the help has to
// start above that range to cover it.
constexpr int kHelpOrder = 30;
constexpr int kToastOrder = 45;
// The can't-save notice sits under the button row.
constexpr float kSaveNoticeAboveBottom = 0.32f;

// A click handler that reaches the menu through a handle, so it never outlives it.
std::function<void()> On(const Ref<MenuControl>& menu, void (MenuControl::*operation)()) {
    // The handle and the method pointer are copied into the closure, so it doesn't depend on the
    // caller's variables. Only methods without arguments fit here; handlers that pass a value are
    // written as lambdas where they are needed.
    return [menu, operation] { (menu.get()->*operation)(); };
}

// Hands the same two sprites to the picker, along with the pictures, and to the layout, which
// sizes them. No size is set here: the sky and the ground get theirs in MenuLayout::Arrange.
void AddBackground(World& world, MenuLayout& layout) {
    GameObject& root = world.CreateObject("Background");
    auto& control = root.AddComponent<BackgroundControl>();

    GameObject& sky = world.CreateObject("Sky", &root);
    auto& skySprite = sky.AddComponent<engine::SpriteRenderer>();
    skySprite.sortingLayer = sorting::kBackground;

    GameObject& ground = world.CreateObject("Ground", &root);
    auto& groundSprite = ground.AddComponent<engine::SpriteRenderer>();
    groundSprite.sortingLayer = sorting::kBackground;
    // Both sprites share the background layer, so this order is what keeps the land in front of
    // the sky.
    groundSprite.sortingOrder = 1;

    control.sprSky = &skySprite;
    control.sprGround = &groundSprite;
    // The order of these lists matters: entry i of control.grounds belongs to picture i of
    // MenuGrounds, and the flags inside it follow the order of MenuSkies. A new sky or ground
    // needs its flag or entry at the matching place.
    control.spriteSkies = art::MenuSkies();
    control.spriteGrounds = art::MenuGrounds();
    // Skies: day, sunset, night. Hills go with all three, dunes with day and sunset, snow
    // with day and night.
    control.grounds = {Grounds{{true, true, true}}, Grounds{{true, true, false}},
                       Grounds{{true, false, true}}};
    layout.sky = &skySprite;
    // The first sky's aspect stands for them all, so the skies need to share one shape or the
    // others will be stretched.
    layout.skyAspect = art::MenuSkies().front()->aspect();
    layout.ground = &groundSprite;
}

// A block's root at its anchor: its widgets are placed under it.
GameObject& Block(World& world, const char* name, float y) {
    GameObject& root = world.CreateObject(name);
    root.SetPosition({0.0f, y, 0.0f});
    return root;
}

// Widgets are placed in view coordinates, not relative to the block, so each height is counted
// down from the block's own position. The block must already stand at its anchor when this runs;
// later moves of the root carry the children along.
void AddScoreAndBubbles(World& world, MenuControl& menu, GameObject& block) {
    const float top = block.position().y;
    GameObject* const at = &block;
    widgets::Text(world, "Title", at, {0.0f, top - 1.35f}, {8.0f, 1.3f}, "TWOFOLD", 104.0f);

    widgets::Image(world, "Best Score Plaque", at, {0.0f, top - 3.05f}, {4.6f, 1.6f},
                   art::Plaque());
    widgets::Text(world, "Best Score Label", at, {0.0f, top - 2.62f}, {4.4f, 0.4f}, "BEST SCORE",
                  28.0f, kSoft);
    menu.textBestScore = &widgets::Text(world, "Text Best Score", at, {0.0f, top - 3.2f},
                                        {4.4f, 0.8f}, "0", 64.0f, kGold);

    const float rowY = top - 4.85f;
    widgets::Image(world, "Bonus Bubbles Plaque", at, {-0.55f, rowY}, {4.3f, 1.4f}, art::Plaque());
    // The rays and the sparks hang under one object centred on the bubble icon, so a single
    // SetActive shows or hides both. The rays draw at order 1, the icon at 2 and the sparks at 3,
    // which puts the burst partly behind the bubble and partly in front of it.
    GameObject& effect = world.CreateObject("Daily Bonus Effect", at);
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
    // Ends on the same gold with zero alpha, so the sparks fade out without shifting their hue.
    sparks.endColor = kGold.WithAlpha(0.0f);
    sparks.sortingLayer = sorting::kUi;
    sparks.sortingOrder = 3;
    sparks.gameObject().SetPosition({-1.85f, rowY, 0.0f});
    // The effect starts hidden, and the menu gets a handle to it below.
    effect.SetActive(false);
    menu.dailyBonusEffect = &effect;

    widgets::Image(world, "Bonus Bubble Icon", at, {-1.85f, rowY}, {1.1f, 1.1f},
                   art::ElectricBubble(), 2);
    menu.textBonusBubbleCount = &widgets::Text(world, "Text Bonus Bubble Count", at, {0.15f, rowY},
                                               {2.4f, 0.9f}, "0", 64.0f, Color::White(), 2);
    const Ref<MenuControl> handle = &menu;
    widgets::Button(world, menu_names::kDailyVideo, at, {2.55f, rowY}, {1.35f, 1.35f},
                    art::IconButton(art::MenuIcon::Video),
                    On(handle, &MenuControl::AddBonusBubble));
    widgets::Text(world, "Daily Video Label", at, {2.55f, rowY - 0.85f}, {1.8f, 0.45f}, "+2", 34.0f,
                  kGold, 2);

    // Uses the same constant as MenuLayout::AnchorsFor, which shares out the space beneath this
    // line. Placing the notice by another number would let it drift into the level map's share.
    auto& gift =
        widgets::Text(world, "Text Daily Gift", at, {0.0f, top - MenuLayout::kGiftBelowTop},
                      {8.0f, 0.6f}, "Daily gift: +1 electric bubble!", 40.0f, kGold, 2);
    gift.gameObject().SetActive(false);
    menu.textDailyGift = &gift;
}

// Builds five cells in a row, each a button with its own MapLevelControl, and lists them in the
// map control from left to right.
MenuMapControl& AddLevelMap(World& world, float y) {
    GameObject& root = world.CreateObject("Level Map");
    root.SetPosition({0.0f, y, 0.0f});
    auto& map = root.AddComponent<MenuMapControl>();
    widgets::Text(world, "Level Map Label", &root, {0.0f, y + 1.15f}, {6.0f, 0.5f}, "LEVELS", 30.0f,
                  kSoft);
    constexpr int kCells = 5;
    constexpr float kSpacing = 1.55f;
    for (int i = 0; i < kCells; ++i) {
        // Centres the row on zero: with five cells, i = 0 gives (0 - 2) * 1.55 = -3.1 and i = 4
        // gives 3.1.
        const float x = (static_cast<float>(i) - (kCells - 1) * 0.5f) * kSpacing;
        // The path winds gently up and down between the cells.
        const float cy = y + (i % 2 == 0 ? 0.12f : -0.12f);
        // The last cell has no neighbour to lead to, so five cells get four stretches of path with
        // two dots each.
        if (i + 1 < kCells) {
            for (int d = 1; d <= 2; ++d) {
                const float f = static_cast<float>(d) / 3.0f;
                widgets::Image(world, "Map Path", &root, {x + kSpacing * f, cy - 0.24f * f},
                               {0.16f, 0.16f}, art::MapPathDot(), 0);
            }
        }
        // The button is made with no click handler, because the handler needs the MapLevelControl
        // that can only be added once the button's object exists.
        auto& cell = widgets::Button(world, "Map Level", &root, {x, cy}, {1.05f, 1.05f},
                                     art::LevelCell(art::LevelCellLook::Ahead), {}, 1);
        auto& level = cell.gameObject().AddComponent<MapLevelControl>();
        level.levelNumber = i + 1;
        // The pictures are listed in the order of LevelCellLook: passed, reached, ahead.
        level.levelIcons = {art::LevelCell(art::LevelCellLook::Passed),
                            art::LevelCell(art::LevelCellLook::Reached),
                            art::LevelCell(art::LevelCellLook::Ahead)};
        level.imageLevel = cell.GetComponent<engine::UIImage>();
        level.textLevelNumber = &widgets::Text(world, "Text Level Number", &cell.gameObject(),
                                               {x, cy}, {1.0f, 0.6f}, "", 36.0f, Color::White(), 2);
        const Ref<MapLevelControl> handle = &level;
        // Captures a handle instead of the loop's reference and checks it at the click, so a cell
        // whose control is gone does nothing.
        cell.AddOnClick([handle] {
            if (MapLevelControl* l = handle.get()) l->StartLevel();
        });
        map.cells.push_back(&level);
    }
    return map;
}

// Fills the play block and the button row. Both roots must already stand at their anchors, since
// the heights are read from them, and the help panel must exist because its button keeps a handle
// to it.
void AddButtons(World& world, MenuControl& menu, const Ref<HelpPanel>& help, GameObject& play,
                GameObject& row) {
    const Ref<MenuControl> handle = &menu;
    const float playY = play.position().y;
    widgets::Button(world, menu_names::kPlay, &play, {0.0f, playY}, {4.5f, 1.5f}, art::PlayButton(),
                    On(handle, &MenuControl::Play));
    widgets::Text(world, "Play Label", &play, {0.35f, playY + 0.04f}, {3.0f, 1.0f}, "PLAY", 72.0f,
                  Color::White(), 1);

    // The row of round buttons, spread evenly; rating is offered only where there is a page
    // to rate on.
    struct RowButton {
        const char* name;
        art::MenuIcon icon;
        std::function<void()> onClick;
    };
    // The buttons are collected first and placed afterwards, because the spacing depends on how
    // many there are once the rate button is in or left out.
    std::vector<RowButton> buttons;
    buttons.push_back(
        {menu_names::kSound, art::MenuIcon::SoundOn, On(handle, &MenuControl::SoundOnOff)});
    if (!AppURL::ForPlatform(world.application().platform()).empty())
        buttons.push_back({menu_names::kRate, art::MenuIcon::Rate, On(handle, &MenuControl::Rate)});
    buttons.push_back({menu_names::kLeaderboard, art::MenuIcon::Leaderboard,
                       On(handle, &MenuControl::ShowLeaderboard)});
    buttons.push_back({menu_names::kHelp, art::MenuIcon::Help, [help] { help->Open(); }});
    // Needs a lambda because the method takes an argument, which On cannot pass.
    buttons.push_back({menu_names::kReset, art::MenuIcon::Reset,
                       [handle] { handle->ShowPanelResetConfirm(true); }});
    const float rowY = row.position().y;
    constexpr float kSize = 1.4f;
    constexpr float kRowWidth = 7.3f;
    // Each button gets an equal slot and stands in its middle. Five buttons give slots of 1.46
    // with centres from -2.92 to 2.92; four give 1.825 and -2.7375 to 2.7375. At a size of 1.4
    // five just fit, while a sixth would cut the slots to about 1.22 and make neighbours overlap.
    const float spacing = kRowWidth / static_cast<float>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * spacing - kRowWidth * 0.5f;
        auto& button = widgets::Button(world, buttons[i].name, &row, {x, rowY}, {kSize, kSize},
                                       art::IconButton(buttons[i].icon), buttons[i].onClick);
        // The sound button is found by its icon, not its place in the row, so reordering the list
        // doesn't break the link to the menu.
        if (buttons[i].icon == art::MenuIcon::SoundOn)
            menu.imageButtonSoundOnOff = button.GetComponent<engine::UIImage>();
    }
    // Sound on comes first, then sound off.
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
    const Ref<TimedMessage> message(&toast.AddComponent<TimedMessage>());
    // The menu gets only a callback, so it can show the message without holding the toast or its
    // TimedMessage itself.
    menu.showNoRewardMessage = [message] { message->Show(); };
}

// A question over the whole menu with a confirm and a cancel button: the reset and the quit
// questions share this look.
struct Question {
    const char* name;  // the panel object's name; its parts are named after the word
    // Starts the names of the title, body and label objects, as in "Reset Title". It is not shown
    // to the player.
    const char* word;  // "Reset", "Quit"
    const char* title;
    const char* body;
    const char* confirmButton;
    const char* confirmLabel;
    // The cancel button has an object name but no label field, since AddQuestion writes "CANCEL"
    // on it for every question.
    const char* cancelButton;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

// Builds the panel around the middle of the view, not under one of the layout's blocks, so it
// stays centred when the window changes. Dimmer, dialog, contents and button labels take four
// rising orders from kPanelOrder, each drawn over the one before.
GameObject& AddQuestion(World& world, MenuLayout& layout, const Question& q) {
    const std::string word = q.word;
    GameObject& panel = world.CreateObject(q.name);
    // The dimmer takes every touch, so nothing behind the dialog can be pressed.
    auto& dim = widgets::Image(world, "Dimmer", &panel, {0.0f, 0.0f}, {1.0f, 1.0f},
                               engine::Texture::White(), kPanelOrder);
    dim.color = Color::Rgb(0x05081a, 0.7f);
    dim.GetComponent<engine::UIRect>()->raycastTarget = true;
    // The dimmer is made one unit square and gets its real size only when the layout arranges
    // itself. A question that isn't registered here would keep that tiny dimmer and leave the menu
    // behind it open to touches.
    layout.dimmers.push_back(dim.GetComponent<engine::UIRect>());
    widgets::Image(world, "Dialog", &panel, {0.0f, 0.2f}, {7.4f, 6.2f}, art::DialogPanel(),
                   kPanelOrder + 1);
    widgets::Text(world, word + " Title", &panel, {0.0f, 2.45f}, {7.0f, 0.8f}, q.title, 56.0f,
                  Color::White(), kPanelOrder + 2);
    widgets::Text(world, word + " Body", &panel, {0.0f, 0.85f}, {6.6f, 2.0f}, q.body, 32.0f, kSoft,
                  kPanelOrder + 2);
    // The two buttons mirror each other: this one spans -3.2 to -0.2 and the cancel button 0.2 to
    // 3.2, inside a dialog that reaches 3.7 to each side.
    widgets::Button(world, q.confirmButton, &panel, {-1.7f, -1.55f}, {3.0f, 1.15f},
                    art::PillButton(art::Pill::Red), q.onConfirm, kPanelOrder + 2);
    widgets::Text(world, word + " Confirm Label", &panel, {-1.7f, -1.5f}, {2.8f, 0.8f},
                  q.confirmLabel, 44.0f, Color::White(), kPanelOrder + 3);
    widgets::Button(world, q.cancelButton, &panel, {1.7f, -1.55f}, {3.0f, 1.15f},
                    art::PillButton(art::Pill::Grey), q.onCancel, kPanelOrder + 2);
    widgets::Text(world, word + " Cancel Label", &panel, {1.7f, -1.5f}, {2.8f, 0.8f}, "CANCEL",
                  44.0f, Color::White(), kPanelOrder + 3);
    // Hidden from the start; the caller stores the returned panel in the menu.
    panel.SetActive(false);
    return panel;
}

void AddQuestions(World& world, MenuControl& menu, MenuLayout& layout) {
    const Ref<MenuControl> handle = &menu;
    // The braces fill Question by position, and seven of its fields are plain strings, so two
    // swapped ones would still compile. Keep to the struct's order. The cancel handler closes the
    // panel by passing false to the method that opens it with true.
    menu.panelResetConfirm = &AddQuestion(
        world, layout,
        {"Panel Reset Confirm", "Reset", "Reset progress?",
         "Your level and stored bonuses\nstart again from zero.\nYour best score and "
         "electric\nbubbles are kept.",
         menu_names::kResetConfirm, "RESET", menu_names::kResetCancel,
         On(handle, &MenuControl::ResetGame), [handle] { handle->ShowPanelResetConfirm(false); }});
    // No button in the row opens this question; the menu only receives its panel and the two
    // handlers.
    menu.panelQuitConfirm = &AddQuestion(
        world, layout,
        {"Panel Quit Confirm", "Quit", "Quit Twofold?",
         "Your progress is kept.\nThe next game starts\nat the level you reached.",
         menu_names::kQuitConfirm, "QUIT", menu_names::kQuitCancel,
         On(handle, &MenuControl::QuitGame), [handle] { handle->ShowPanelQuitConfirm(false); }});
}

}  // namespace

// Builds the scene from the bottom up: records, then the sound and services that need them, then
// the camera and the layout, then the blocks, and last the widgets placed from the blocks'
// positions. The layout collects its handles along the way, so it can arrange everything only at
// the end.
void BuildMenuScene(World& world) {
    const Records records = AddRecords(world);
    SoundControl& sound = AddSoundControl(world, records);
    const Services services = AddServices(world, records);
    const float half = widgets::ViewHalfHeight();
    AddMainCamera(world, half);
    auto& layout = world.CreateObject("Menu Layout").AddComponent<MenuLayout>();
    AddBackground(world, layout);
    // The same function and half height serve Arrange below, so blocks built at these anchors stay
    // where they are on the first layout.
    const MenuLayout::Anchors at = MenuLayout::AnchorsFor(half);
    MenuMapControl& map = AddLevelMap(world, at.levelMap);
    layout.levelMap = &map.gameObject();
    auto& menu = world.CreateObject("Menu Control").AddComponent<MenuControl>();
    menu.menuMap = &map;
    menu.sound = &sound;
    menu.store = records.store;
    menu.services = services;
    layout.top = &Block(world, "Top Block", at.top);
    AddScoreAndBubbles(world, menu, *layout.top);
    layout.play = &Block(world, "Play Block", at.play);
    layout.bottom = &Block(world, "Button Row", at.bottom);
    // Made before the buttons and the keys, as both capture this handle.
    const Ref<HelpPanel> help(
        &AddHelpPanel(world, "Panel Help", {0.0f, 0.0f}, kHelpOrder, "CLOSE", sound));
    AddButtons(world, menu, help, *layout.play, *layout.bottom);
    AddQuestions(world, menu, layout);
    AddNoReward(world, menu);
    auto& keys = world.CreateObject("Menu Keys").AddComponent<MenuKeyControl>();
    keys.menu = &menu;
    // The result tells the caller whether there was a help to close: true after closing it, false
    // when none was shown and nothing was done.
    keys.closeShownHelp = [help] {
        if (!help->IsShown()) return false;
        help->Close();
        return true;
    };
    // Runs after the helpers above, since they are what fills the menu's fields: the texts, the
    // sound button's image, the panels and the no-reward callback.
    menu.CheckWired();
    keys.CheckWired();
    // Taking kButtonRowAboveBottom off the row's anchor gives the bottom edge of the view, so the
    // notice ends up 0.32 above that edge. As a child of the button row it follows the row when
    // the window changes.
    AddSaveNotice(world,
                  {0.0f, at.bottom - MenuLayout::kButtonRowAboveBottom + kSaveNoticeAboveBottom},
                  widgets::ViewWidth() - 0.6f, layout.bottom.get());
    // Has to come after the background and the questions, because it gives the sky, the ground and
    // the registered dimmers their sizes. It also records the screen size, so the first update
    // doesn't lay out the menu again unless the window has changed.
    layout.Arrange();
}

}  // namespace twofold
