// The game control's panels: help, rating, game over with the best score, the bonus wheel, the
// bubble choice, pause with its button and its help, the no-connection and no-reward messages,
// and the prizes' flights.
#include <array>
#include <string>

#include "flow/BonusWheel.h"
#include "flow/GameControl.h"
#include "flow/HelpPanel.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "flow/PrizeFlight.h"
#include "flow/TimedMessage.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "scenes/Art.h"
#include "scenes/GameHud.h"
#include "scenes/HelpPages.h"
#include "scenes/HudArt.h"
#include "scenes/HudParts.h"
#include "scenes/SceneCommon.h"

namespace twofold {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using hud::Button;
using hud::Image;
using hud::Label;
using hud::Node;
using hud::NumberLabel;
using hud::ShowTween;

namespace {

using hud::palette::kBlue;
using hud::palette::kGold;
using hud::palette::kGreen;
using hud::palette::kGrey;

// The numbers the bubble choice panel offers.
constexpr std::array<int, 8> kChoices = {2, 4, 8, 16, 32, 64, 128, 256};

// The callers pass their panel's base order plus one: the veil lies below at the base, and texts
// and buttons go above from plus two. As a child of the panel the card appears and vanishes with
// it.
GameObject& Card(World& world, GameObject& panel, Vec2 at, Vec2 size, int order) {
    GameObject& card = Node(world, "Card", at, &panel);
    Image(card, art::Card(), size, sorting::kUi, order, true);
    return card;
}

// Gives the panels' text buttons one look, with a fixed font size of 34, and leaves place, size
// and colour to the caller. The returned button matters to a caller that must keep it, as the
// wheel does with its spin button; the others ignore it.
engine::UIButton& PanelButton(World& world, GameObject& parent, const char* name, Vec2 at,
                              Vec2 size, Color color, const char* label, int order,
                              std::function<void()> onClick) {
    return Button(world, name, &parent, at, size, art::PanelButton(color), label, 34.0f, order,
                  std::move(onClick));
}

// Closing this help goes through the game control, so the control learns of it. The pause panel's
// help is built by the same helper but gets no such callback here. The control keeps the panel's
// object, not its HelpPanel component.
void AddHelp(World& world, GameControl& control, const engine::Ref<GameControl>& game,
             SoundControl& sound) {
    HelpPanel& help =
        AddHelpPanel(world, "Panel Help", {0.0f, 0.3f}, hud::order::kHelp, "GOT IT", sound);
    help.onClose = [game] { game->CloseHelpScreen(); };
    control.panelHelpScreen = &help.gameObject();
}

// The three answers each call their own method of the control, and the panel itself decides
// nothing. Title, stars, question and buttons are children of one object, so hiding that object
// hides the whole screen.
void AddRate(World& world, GameControl& control, const engine::Ref<GameControl>& game) {
    const int o = hud::order::kRate;
    GameObject& panel = Node(world, "Panel Rate", {0.0f, 0.6f});
    hud::Veil(world, panel, o, 0.6f);
    Card(world, panel, {0.0f, 0.0f}, {7.0f, 5.0f}, o + 1);
    Label(world, "Title", &panel, {0.0f, 1.8f}, "ENJOYING TWOFOLD?", 44.0f, 6.4f, o + 2, kGold);
    for (int i = 0; i < 5; ++i) {
        // Five stars 0.8 apart and centred: i = 0 gives -1.6, i = 2 gives 0 and i = 4 gives 1.6.
        // They are plain pictures with no click action.
        GameObject& star =
            Node(world, "Star", {-1.6f + 0.8f * static_cast<float>(i), 0.95f}, &panel);
        Image(star, art::Star(), {0.7f, 0.7f}, sorting::kUi, o + 2);
    }
    Label(world, "Ask", &panel, {0.0f, 0.1f}, "Would you rate it in the store?", 30.0f, 6.4f,
          o + 2);
    PanelButton(world, panel, "Rate", {0.0f, -0.85f}, {3.6f, 0.84f}, kGreen, "RATE NOW", o + 2,
                [game] { game->Rate(); });
    PanelButton(world, panel, "Rate Later", {-1.6f, -1.9f}, {2.9f, 0.74f}, kBlue, "LATER", o + 2,
                [game] { game->RateRemindMeLater(); });
    PanelButton(world, panel, "Rate No Thanks", {1.6f, -1.9f}, {2.9f, 0.74f}, kGrey, "NO, THANKS",
                o + 2, [game] { game->RateNoThanks(); });
    // Hidden once it is complete; the control keeps the link by which it can be shown.
    panel.SetActive(false);
    control.panelRateUsScreen = &panel;
}

// The title, score and best score labels are handed to the control, which can then rewrite them
// before the panel is shown; their texts here are starting values. The two small headings stay as
// they are, so no link to them is kept.
void AddGameOver(World& world, GameControl& control, const engine::Ref<GameControl>& game) {
    const int o = hud::order::kGameOver;
    GameObject& panel = Node(world, "Panel Game Over", {0.0f, 0.8f});
    hud::Veil(world, panel, o, 0.65f);
    Card(world, panel, {0.0f, 0.0f}, {7.0f, 6.0f}, o + 1);
    control.textLevelScoreTitle =
        &Label(world, "Title", &panel, {0.0f, 2.3f}, "GAME OVER", 64.0f, 6.6f, o + 2, kGold);
    Label(world, "Score Title", &panel, {0.0f, 1.25f}, "SCORE", 28.0f, 6.0f, o + 2,
          Color::Rgb(0xc9d4ff));
    control.textLevelScore = &Label(world, "Score", &panel, {0.0f, 0.6f}, "0", 64.0f, 6.0f, o + 2);
    Label(world, "Best Title", &panel, {0.0f, -0.3f}, "BEST SCORE", 28.0f, 6.0f, o + 2,
          Color::Rgb(0xc9d4ff));
    control.textHighScore =
        &Label(world, "High Score", &panel, {0.0f, -0.85f}, "0", 44.0f, 6.0f, o + 2);
    PanelButton(world, panel, "Restart", {-1.6f, -2.15f}, {2.9f, 0.84f}, kGreen, "RESTART", o + 2,
                [game] { game->GameRestart(); });
    PanelButton(world, panel, "Menu", {1.6f, -2.15f}, {2.9f, 0.84f}, kBlue, "MENU", o + 2,
                [game] { game->ReturnMenu(); });
    // The ribbon of a new best score, over the card's top edge.
    GameObject& best = Node(world, "Panel Best Score", {0.0f, 3.25f}, &panel);
    // The card's top edge is at 3.0 and the ribbon spans 2.6 to 3.9, so it lies across that edge.
    // Its order is above the card and the title, and its own text is one higher again.
    Sprite(best, art::Ribbon(), {4.6f, 1.3f}, sorting::kUi, o + 3);
    Label(world, "Text", &best, {0.0f, 0.04f}, "NEW BEST SCORE!", 36.0f, 4.0f, o + 4, kGold);
    // Has its own switch besides the panel's: the ribbon is seen when both are active, so a game
    // over without a new best score can leave it off.
    best.SetActive(false);
    panel.SetActive(false);
    control.panelGameOver = &panel;
    control.panelBestScore = &best;
}

// The spin button talks to the BonusWheel component on the panel and not to the game control,
// which receives both the panel and the component. The panel is not deactivated here, unlike the
// rating and game over panels; it carries an animator from ShowTween instead.
void AddWheel(World& world, GameControl& control) {
    const int o = hud::order::kWheel;
    GameObject& panel = Node(world, "Panel Bonus Wheel", {0.0f, 0.6f});
    hud::Veil(world, panel, o, 0.6f);
    Card(world, panel, {0.0f, 0.3f}, {7.0f, 7.6f}, o + 1);
    Label(world, "Title", &panel, {0.0f, 3.45f}, "BONUS WHEEL", 52.0f, 6.6f, o + 2, kGold);
    GameObject& disc = Node(world, "Wheel", {0.0f, 0.45f}, &panel);
    // The disc is a sprite for the same reason as the choice panel's arrow: a UI image would not
    // show its turn.
    Sprite(disc, art::Wheel(), {4.7f, 4.7f}, sorting::kUi, o + 2);
    // A child of the panel and not of the disc, so it stays put while the disc turns. The disc's
    // rim reaches 0.45 + 2.35 = 2.8 and the pointer's lower end 2.85 - 0.35 = 2.5, so the tip lies
    // over the rim.
    GameObject& pointer = Node(world, "Pointer", {0.0f, 2.85f}, &panel);
    Sprite(pointer, art::WheelPointer(), {0.6f, 0.7f}, sorting::kUi, o + 3);
    auto& wheel = panel.AddComponent<BonusWheel>();
    wheel.wheel = &disc;
    // The click callback needs a Ref of its own, because the local reference ends with this
    // function while the button lives on.
    const engine::Ref<BonusWheel> spin(&wheel);
    wheel.buttonSpin = &PanelButton(world, panel, "Spin", {0.0f, -2.55f}, {3.2f, 0.9f}, kGreen,
                                    "SPIN", o + 2, [spin] { spin->SpinWheel(); });
    wheel.anim = &ShowTween(panel);
    control.panelBonusWheel = &panel;
    control.bonusWheel = &wheel;
}

// Builds the picker and the fold button that slides it out of the way. Clicks go to the
// PanelChangeBubbleSelect component, which also gets the buttons, the arrow and the animator.
void AddChoice(World& world, GameControl& control) {
    const int o = hud::order::kChoice;
    GameObject& panel = Node(world, "Panel Change Bubble", {0.0f, 2.0f});
    hud::Veil(world, panel, o, 0.35f);
    Card(world, panel, {0.0f, 0.0f}, {7.4f, 3.4f}, o + 1);
    Label(world, "Title", &panel, {-0.4f, 1.15f}, "CHOOSE A BUBBLE", 40.0f, 5.6f, o + 2, kGold);
    auto& choice = panel.AddComponent<PanelChangeBubbleSelect>();
    const engine::Ref<PanelChangeBubbleSelect> select(&choice);
    for (size_t i = 0; i < kChoices.size(); ++i) {
        // Two rows of four: index 5 is the value 64, in column 5 % 4 = 1, so x is -2.55 + 1.7 =
        // -0.85 and y is -1.0. A ninth value would come back to column 0 of the second row and
        // cover the fifth, so a longer list needs a new layout.
        const int value = kChoices[i];
        const float x = -2.55f + 1.7f * static_cast<float>(i % 4);
        const float y = i < 4 ? 0.2f : -1.0f;
        // The value is captured by copy, so each button keeps its own number after the loop moves
        // on. The button's own label stays empty because NumberLabel draws the number over the
        // bubble picture.
        engine::UIButton& button = Button(world, "Choose " + std::to_string(value), &panel, {x, y},
                                          {1.0f, 1.0f}, art::NumberBubble(value), "", 0.0f, o + 2,
                                          [select, value] { select->ChangeBubble(value); });
        NumberLabel(world, button.gameObject(), value, 1.0f, o + 3);
        // The buttons are stored in the order of kChoices, so an index means the same in both
        // lists.
        choice.choiceButtons.emplace_back(&button);
    }
    engine::UIButton& fold =
        Button(world, "Choice Minimize", &panel, {3.05f, 1.15f}, {0.7f, 0.7f},
               art::LevelBadge(kBlue), "", 0.0f, o + 2, [select] { select->Minimize(); });
    // A sprite, not a UI image, so that it shows its turn.
    GameObject& arrow = Node(world, "Arrow", {0.0f, 0.0f}, &fold.gameObject());
    Sprite(arrow, art::ArrowDown(), {0.46f, 0.46f}, sorting::kUi, o + 3);
    choice.minimizeArrowIcon = &arrow;
    // One animator does both jobs: ShowTween puts it on the panel, and the folding tween is added
    // to it at the end.
    engine::Animator& anim = ShowTween(panel);
    choice.anim = &anim;
    control.panelChangeBubbleSelect = &choice;
    engine::BoolTween folded;
    // Folded, the panel drops 6.5 units, which clears the field. The card then spans -6.2 to -2.8,
    // and the fold button, at -4.5 + 1.15 = -3.35, stays within the 9:16 view, so the panel can be
    // opened again.
    folded.whenTrue.localPosition = Vec3{0.0f, -4.5f, 0.0f};
    // Must equal the position the panel is created at; otherwise unfolding would leave it
    // somewhere else than where it first stood.
    folded.whenFalse.localPosition = Vec3{0.0f, 2.0f, 0.0f};
    folded.duration = 0.3;
    anim.AddBoolTween("IsMinimize", folded);
}

// Builds the panel, its help and the button that opens it. The panel's buttons and the pause
// button share one PanelPause through a Ref, so opening and closing pass through the same method
// with true or false.
void AddPause(World& world, const GameLayout& layout, GameControl& control, SoundControl& sound) {
    const int o = hud::order::kPause;
    GameObject& panel = Node(world, "Panel Pause", {0.0f, 0.6f});
    hud::Veil(world, panel, o, 0.65f);
    Card(world, panel, {0.0f, 0.0f}, {6.0f, 5.4f}, o + 1);
    Label(world, "Title", &panel, {0.0f, 1.85f}, "PAUSED", 64.0f, 5.6f, o + 2, kGold);
    auto& pause = panel.AddComponent<PanelPause>();
    const engine::Ref<PanelPause> panelPause(&pause);
    PanelButton(world, panel, "Resume", {0.0f, 0.55f}, {3.4f, 0.84f}, kGreen, "RESUME", o + 2,
                [panelPause] { panelPause->ShowHidePauseMenu(false); });
    // The help opens over the panel, which is there again when the help closes.
    const engine::Ref<HelpPanel> help(&AddHelpPanel(world, "Panel Pause Help", {0.0f, 0.3f},
                                                    hud::order::kPauseHelp, "CLOSE", sound));
    // The same help is known to the pause component and to the help button. Its order constant is
    // separate from the first help's, since this one has to lie over the pause panel.
    pause.help = help;
    control.panelPause = &pause;
    PanelButton(world, panel, "Pause Help", {0.0f, -0.55f}, {3.4f, 0.84f}, kGrey, "HELP", o + 2,
                [help] { help->Open(); });
    PanelButton(world, panel, "Home", {0.0f, -1.65f}, {3.4f, 0.84f}, kBlue, "HOME", o + 2,
                [panelPause] { panelPause->MenuHome(); });
    // Hides the panel but not the pause button below, which has no parent and so stays on screen.
    // That button's callback reaches the PanelPause component through its Ref even while the panel
    // is inactive.
    panel.SetActive(false);

    // The pause button at the score bar's left end.
    Button(world, "Pause Button", nullptr, {-3.72f, layout.orthographicSize - 0.55f},
           {0.78f, 0.78f}, art::PauseButton(), "", 0.0f, hud::order::kBar + 1,
           [panelPause] { panelPause->ShowHidePauseMenu(true); });
}

void AddNoConnection(World& world, GameControl& control) {
    const int o = hud::order::kToast;
    GameObject& toast = Node(world, "No Connection", {0.0f, -2.4f});
    Image(toast, art::PanelButton(Color::Rgb(0xd8434a)), {6.0f, 1.0f}, sorting::kUi, o);
    Label(world, "Text", &toast, {0.0f, 0.0f}, "NO INTERNET CONNECTION", 34.0f, 5.8f, o + 1);
    // The returned animator is not needed here; the call is made for the tween it puts on the
    // toast.
    ShowTween(toast);
    control.noConnectionMessage = &toast;
}

void AddNoReward(World& world, GameControl& control) {
    const int o = hud::order::kToast;
    GameObject& toast = Node(world, "No Reward", {0.0f, -1.2f});
    Image(toast, art::PanelButton(kGrey), {7.2f, 1.0f}, sorting::kUi, o);
    Label(world, "Text", &toast, {0.0f, 0.0f}, "VIDEO NOT FINISHED: NO REWARD", 32.0f, 7.0f, o + 1);
    ShowTween(toast);
    // Here the control gets the TimedMessage component and not the object, so it works with the
    // message through that component.
    control.noRewardMessage = &toast.AddComponent<TimedMessage>();
}

// The picture of each prize with the count it adds, flying from the wheel to its button.
void AddPrizeFlights(World& world, GameControl& control) {
    const int o = hud::order::kEffect;
    for (const RewardType type : {RewardType::CHANGE_BUBBLE, RewardType::TIME_PAUSE,
                                  RewardType::BACK_TO_LAST_SHOOT, RewardType::FIREBALL}) {
        // One template per prize, because the picture differs. The count is a child of the picture
        // and travels with it.
        GameObject& flight = world.CreateTemplate("Prize Flight");
        Image(flight, art::BonusButton(type), {1.1f, 1.1f}, sorting::kUi, o);
        Label(world, "Count", &flight, {0.45f, 0.42f}, "+1", 40.0f, 1.0f, o + 1, kGold);
        flight.AddComponent<PrizeFlight>();
        // The slot is the enum's numeric value, so the order of the loop's list does not matter,
        // but the control's array must be long enough for the highest of these types.
        control.templatePrizeFlights[static_cast<size_t>(type)] = &flight;
    }
}

}  // namespace

// One Ref to the control is made here and passed to the builders whose buttons call it directly.
// The wheel, the choice and the pause panel attach their buttons to components of their own, so
// those builders take the control just to store links in it.
void AddGamePanels(World& world, const GameLayout& layout, GameControl& control,
                   SoundControl& sound) {
    const engine::Ref<GameControl> game(&control);
    AddHelp(world, control, game, sound);
    AddRate(world, control, game);
    AddWheel(world, control);
    AddChoice(world, control);
    AddGameOver(world, control, game);
    AddPause(world, layout, control, sound);
    AddNoConnection(world, control);
    AddNoReward(world, control);
    AddPrizeFlights(world, control);
    // A template as well: twelve stars thrown in every direction, shrinking from 0.4 to 0.1 within
    // 0.5 to 0.9 seconds. It shares the effects' order with the prize flights.
    GameObject& gift = world.CreateTemplate("Rewarded Gift Effect");
    auto& stars = gift.AddComponent<engine::ParticleSystem>();
    stars.texture = art::Star();
    stars.burstCount = 12;
    stars.speedMin = 1.0f;
    stars.speedMax = 2.6f;
    stars.spread = 360.0f;
    stars.startSize = 0.4f;
    stars.endSize = 0.1f;
    stars.lifetimeMin = 0.5f;
    stars.lifetimeMax = 0.9f;
    stars.sortingLayer = sorting::kUi;
    stars.sortingOrder = hud::order::kEffect;
    control.templateRewardedGiftEffect = &gift;
}

}  // namespace twofold
