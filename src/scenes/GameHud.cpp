// The score bar, the death bar, the bonus buttons and the bonus basket's contents.
#include "scenes/GameHud.h"

#include <array>
#include <string>

#include "flow/BonusButtons.h"
#include "flow/BonusEmoji.h"
#include "flow/GameControl.h"
#include "flow/LevelUp.h"
#include "flow/PanelPause.h"
#include "flow/Scores.h"
#include "merge/MoveAndRotateControl.h"
#include "platform/ParticleSystem.h"
#include "platform/TextRenderer.h"
#include "platform/UISlider.h"
#include "scenes/Art.h"
#include "scenes/HudArt.h"
#include "scenes/HudParts.h"
#include "scenes/SceneCommon.h"

namespace twofold {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using hud::Image;
using hud::Label;
using hud::Node;

namespace {

// The score bar's rows, measured down from the top of the view.
constexpr float kUpperRow = 0.38f;
// Both row offsets are used negated, under a node that stands at the view's top: on the 9:16
// layout the top is 7.5, so this row lies at 7.5 - 0.84 = 6.66.
constexpr float kLowerRow = 0.84f;
// The death bar hangs just under the lowest row of a full field.
constexpr float kDeathBarY = -1.45f;
// The deck's top edge above the bottom of the view, as the scene's backgrounds draw it.
constexpr float kDeckTop = 2.3f;
// Bonus buttons stand on the deck's edge; hidden, they sink behind it.
constexpr float kBonusButtonSize = 0.9f;
// Deep enough to hide the whole button. Its centre rests 0.28 above the deck's edge, so hidden it
// is at 0.28 - 1.3 = -1.02, and its upper edge, half of 0.9 higher, is still 0.57 below the edge.
constexpr float kBonusButtonHideDepth = 1.3f;
// The emoji and the button in one place share this speed as well as the depth.
constexpr float kBonusButtonSlideSpeed = 8.0f;

constexpr Color kTimeColor = Color::Rgb(0xffc94a);
constexpr Color kLevelColor = Color::Rgb(0x5fd6ff);
constexpr Color kDeathColor = Color::Rgb(0xff5a4a);

// Makes a template whose particles fly out in a full circle, fade to transparent and shrink to 30%
// of their size, so 0.26 ends at 0.078. A caller that wants another motion changes the particle
// system afterwards, as the bonus buttons' ring does.
GameObject& Burst(World& world, const char* name, engine::TexturePtr texture, Color color,
                  int count, float size) {
    GameObject& effect = world.CreateTemplate(name);
    auto& p = effect.AddComponent<engine::ParticleSystem>();
    p.texture = std::move(texture);
    p.burstCount = count;
    p.startColor = color;
    p.endColor = color.WithAlpha(0.0f);
    p.speedMin = 0.8f;
    p.speedMax = 2.4f;
    p.lifetimeMin = 0.4f;
    p.lifetimeMax = 0.8f;
    p.startSize = size;
    p.endSize = size * 0.3f;
    p.spawnRadius = 0.2f;
    p.spread = 360.0f;
    p.sortingLayer = sorting::kUi;
    p.sortingOrder = hud::order::kEffect;
    return effect;
}

// A gentle up-and-down bob about the object's place under its parent.
MoveAndRotateControl& Bob(GameObject& object, float height, float speed) {
    auto& bob = object.AddComponent<MoveAndRotateControl>();
    bob.isChild = true;
    bob.moveDirection = MoveAndRotateControl::MoveRotateDirections::YAxis;
    bob.upLenght = height;
    bob.moveSpeed = speed;
    return bob;
}

// The text is a child of the banner beside the ribbon and one order above it, so it is drawn over
// the ribbon. CheckWired comes last because the text link must be set by then.
GameObject& LevelUpBanner(World& world) {
    GameObject& banner = world.CreateTemplate("Level Up");
    GameObject& ribbon = Node(world, "Ribbon", {0.0f, 0.0f}, &banner);
    Sprite(ribbon, art::Ribbon(), {5.2f, 2.08f}, sorting::kUi, hud::order::kBanner);
    GameObject& textObject = Node(world, "Text", {0.0f, 0.06f}, &banner);
    auto& text = textObject.AddComponent<engine::TextRenderer>();
    text.fontSize = 56.0f;
    text.color = Color::White();
    text.outlineColor = Color::Rgb(0x141826);
    text.outlineWidth = 4.0f;
    text.sortingLayer = sorting::kUi;
    text.sortingOrder = hud::order::kBanner + 1;
    auto& levelUp = banner.AddComponent<LevelUp>();
    levelUp.textLevelText = &text;
    levelUp.CheckWired();
    return banner;
}

}  // namespace

// Builds the widgets and hands the score keeper a link to the ones it will change. What belongs to
// the top edge hangs under one node placed there, so a taller layout moves it up as a whole; the
// death bar stays outside that node because the field keeps its height on every layout.
void AddScoreBar(World& world, const GameLayout& layout, Scores& scores) {
    const float top = layout.orthographicSize;
    GameObject& bar = Node(world, "Score Bar", {0.0f, top});
    // The parts stack upward from this order: bar backs at base, fills and icons at +1, badge
    // numbers and the restart flash at +2, the pause counter at +3 and its contents at +4.
    const int base = hud::order::kBar;

    // The level slider between the current and the next level's badges.
    GameObject& slider = Node(world, "Level Slider", {-1.0f, -kUpperRow}, &bar);
    // The slider shows progress and is not meant to be dragged, so its rect takes no touches. The
    // back and fill textures below are drawn for the same 2.9 by 0.3, so a new size has to be
    // changed in those calls too.
    auto& sliderRect = slider.AddComponent<engine::UIRect>();
    sliderRect.size = {2.9f, 0.3f};
    sliderRect.raycastTarget = false;
    auto& levelSlider = slider.AddComponent<engine::UISlider>();
    levelSlider.backgroundTexture = art::BarBack(2.9f, 0.3f);
    levelSlider.backgroundColor = Color::White();
    levelSlider.fillTexture = art::BarFill(2.9f, 0.3f, kLevelColor);
    levelSlider.fillColor = Color::White();
    levelSlider.sortingLayer = sorting::kUi;
    levelSlider.sortingOrder = base;
    scores.sliderLevelScore = &levelSlider;
    for (const auto& [name, x] :
         {std::pair{"Level Current", -2.78f}, std::pair{"Level Next", 0.78f}}) {
        // The sign of x tells the two badges apart: the left one gets blue and the current level's
        // text, the right one violet and the next level's. The slider runs from -2.45 to 0.45, and
        // badges 0.7 wide at -2.78 and 0.78 overlap its ends by 0.02, which leaves no gap.
        GameObject& badge = Node(world, name, {x, -kUpperRow}, &bar);
        Image(badge, art::LevelBadge(x < 0.0f ? Color::Rgb(0x2f8fe0) : Color::Rgb(0x7a5ae0)),
              {0.7f, 0.7f}, sorting::kUi, base + 1);
        engine::UIText& number =
            Label(world, "Number", &badge, {0.0f, 0.0f}, "1", 30.0f, 0.7f, base + 2);
        (x < 0.0f ? scores.textLevelCurrent : scores.textLevelNext) = &number;
    }

    // The row timer's bar, with the time-pause counter over it while that runs.
    GameObject& clock = Node(world, "Time Icon", {-2.78f, -kLowerRow}, &bar);
    Image(clock, art::ClockIcon(), {0.36f, 0.36f}, sorting::kUi, base + 1);
    // Back, fill, flash and counter share the centre -0.9, so a move of the row timer has to
    // change all four. The back spans -2.5 to 0.7, just right of the clock icon.
    GameObject& timeBack = Node(world, "Time Bar Back", {-0.9f, -kLowerRow}, &bar);
    Image(timeBack, art::BarBack(3.2f, 0.2f), {3.2f, 0.2f}, sorting::kUi, base);
    GameObject& time = Node(world, "Time Bar", {-0.9f, -kLowerRow}, &bar);
    scores.imageTimeBar =
        &Image(time, art::BarFill(3.2f, 0.2f, kTimeColor), {3.2f, 0.2f}, sorting::kUi, base + 1);
    // The flash is larger than the bar under it, 3.4 by 0.34 against 3.2 by 0.2, so it shows as a
    // rim of 0.1 at the ends and 0.07 above and below. It starts hidden.
    GameObject& flash = Node(world, "Time Restart Effect", {-0.9f, -kLowerRow}, &bar);
    Image(flash, art::BarFill(3.4f, 0.34f, Color::White().WithAlpha(0.75f)), {3.4f, 0.34f},
          sorting::kUi, base + 2);
    flash.SetActive(false);
    scores.timeRestartEffect = &flash;
    GameObject& counter = Node(world, "Time Pause Counter", {-0.9f, -kLowerRow}, &bar);
    // The clock and the seconds are children of the counter, so switching this one object on or
    // off shows or hides them together.
    scores.imageCounter = &Image(counter, art::PanelButton(Color::Rgb(0x3dbe7a)), {1.5f, 0.46f},
                                 sorting::kUi, base + 3);
    GameObject& counterClock = Node(world, "Clock", {-0.45f, 0.0f}, &counter);
    Image(counterClock, art::ClockIcon(), {0.34f, 0.34f}, sorting::kUi, base + 4);
    scores.textCounter =
        &Label(world, "Seconds", &counter, {0.18f, 0.0f}, "30", 30.0f, 0.9f, base + 4);
    counter.SetActive(false);

    // Score and best score on the right.
    scores.textScore = &Label(world, "Score", &bar, {2.68f, -kUpperRow}, "0", 44.0f, 3.0f, base);
    scores.textHighScore = &Label(world, "High Score", &bar, {2.68f, -kLowerRow}, "BEST SCORE: 0",
                                  21.0f, 3.0f, base, Color::Rgb(0xffe8a0));

    // The death bar fills as rows crowd the field, full at nine.
    GameObject& death = Node(world, "Death Bar", {0.0f, kDeathBarY});
    // Positions here are relative to the death bar's node. The bar spans 0.2 - 3.7 = -3.5 to 3.9,
    // and the icon ends at -3.61, so the two do not touch.
    GameObject& warning = Node(world, "Warning", {-3.78f, 0.0f}, &death);
    Image(warning, art::WarningIcon(), {0.34f, 0.34f}, sorting::kUi, base + 1);
    GameObject& deathBack = Node(world, "Back", {0.2f, 0.0f}, &death);
    Image(deathBack, art::BarBack(7.4f, 0.16f), {7.4f, 0.16f}, sorting::kUi, base);
    GameObject& deathFill = Node(world, "Fill", {0.2f, 0.0f}, &death);
    engine::UIImage& deathImage = Image(deathFill, art::BarFill(7.4f, 0.16f, kDeathColor),
                                        {7.4f, 0.16f}, sorting::kUi, base + 1);
    // A new field has no crowding to show, so the bar begins empty.
    deathImage.fillAmount = 0.0f;
    scores.imageDeathBar = &deathImage;

    // The banner and the burst are templates, not objects in view: the keeper receives them as
    // patterns for the copies it shows.
    scores.templateLevelUp = &LevelUpBanner(world);
    scores.templateBubbleEmptyDestroyEffect =
        &Burst(world, "Counter End Effect", art::SoftParticle(), Color::Rgb(0x9af0c0), 14, 0.26f);
}

// Runs the four bonus buttons from one table, so they differ in name, picture, place, press action
// and the control's fields they fill, and in nothing else. Afterwards it fills the bonus basket,
// whose contents are children of the basket object and keep their place in it.
void AddBonusControls(World& world, const GameLayout& layout, GameControl& control,
                      GameObject& bonusBasket) {
    const float bottom = layout.bottom;
    const engine::Ref<GameControl> game(&control);
    // One row of the table. The button and count members point at the control's own Refs, which
    // the loop fills through them; press is the control's method to run on a click.
    struct Slot {
        const char* name;
        RewardType type;
        float x;
        engine::Ref<BonusButtons>* button;
        engine::Ref<engine::UIText>* count;
        void (GameControl::*press)();
    };
    // The places mirror each other about the middle, at 2.55 and 3.55 on either side, which leaves
    // the centre of the deck's edge free. A further bonus needs its row here and the array's size
    // raised.
    const std::array<Slot, 4> slots = {{
        {"Bonus Change Bubble", RewardType::CHANGE_BUBBLE, -3.55f, &control.bonusButtonChangeBubble,
         &control.textChangeBubbleCount, &GameControl::ChangeBubble},
        {"Bonus Time Pause", RewardType::TIME_PAUSE, -2.55f, &control.bonusButtonTimeReload,
         &control.textTimePauseCount, &GameControl::TimePause},
        {"Bonus Back To Last Shoot", RewardType::BACK_TO_LAST_SHOOT, 2.55f,
         &control.bonusButtonBackToLastShoot, &control.textBackToLastShootCount,
         &GameControl::BackToLastShoot},
        {"Bonus Fireball", RewardType::FIREBALL, 3.55f, &control.bonusButtonFireball,
         &control.textFireballCount, &GameControl::Fireball},
    }};
    // One template serves all four buttons. It is a single ring that stands still and grows from
    // 0.9 to 1.6, so both speeds and the end size set by Burst have to be overridden.
    GameObject& enableEffect =
        Burst(world, "Bonus Button Enable Effect", art::RingParticle(), Color::White(), 1, 0.9f);
    enableEffect.GetComponent<engine::ParticleSystem>()->speedMin = 0.0f;
    enableEffect.GetComponent<engine::ParticleSystem>()->speedMax = 0.0f;
    enableEffect.GetComponent<engine::ParticleSystem>()->endSize = 1.6f;

    // On the 9:16 layout without banner space, bottom is -7.5 and y is -7.5 + 2.3 + 0.28 = -4.92.
    // The button's lower edge is then at -5.37, a little under the deck's edge at -5.2, so it
    // seems to stand behind the deck. Banner space raises bottom and the buttons with it.
    const float y = bottom + kDeckTop + 0.28f;
    // Drawn between the field panel and the deck, so that a hidden button sinks behind the deck.
    constexpr int kLayer = sorting::kBackground;
    constexpr int kOrder = 1;
    for (const Slot& s : slots) {
        // The place never moves. The emoji and the button are its children, so their bobbing and
        // hiding offsets count from this point and the same hidePos suits every slot.
        GameObject& place = Node(world, std::string(s.name) + " Place", {s.x, y});
        GameObject& emojiObject = Node(world, "Emoji", {0.0f, 0.0f}, &place);
        Image(emojiObject, art::Emoji(), {0.7f, 0.7f}, kLayer, kOrder);
        auto& emoji = emojiObject.AddComponent<BonusEmoji>();
        emoji.hidePos = {0.0f, -kBonusButtonHideDepth, 0.0f};
        emoji.moveSpeed = kBonusButtonSlideSpeed;
        emoji.moveAndRotateControl = &Bob(emojiObject, 0.05f, 0.2f);
        // Comes after the last field is set, since the check looks at the wiring; the button's
        // check below follows the same order.
        emoji.CheckWired();

        GameObject& buttonObject = Node(world, s.name, {0.0f, 0.0f}, &place);
        Image(buttonObject, art::BonusButton(s.type), {kBonusButtonSize, kBonusButtonSize}, kLayer,
              kOrder, true);
        auto& press = buttonObject.AddComponent<engine::UIButton>();
        // Copies the method pointer and the Ref into the callback: the slots array is gone once
        // this function returns, while the click comes later. The plain pointer from get() is what
        // the member call needs.
        press.AddOnClick([game, fn = s.press] { (game.get()->*fn)(); });
        // The button bobs a little higher and at a lower speed setting than the emoji, so the two
        // do not move in step.
        MoveAndRotateControl& bob = Bob(buttonObject, 0.06f, 0.12f);
        auto& bonus = buttonObject.AddComponent<BonusButtons>();
        bonus.bonusEmoji = &emoji;
        bonus.templateBonusButtonEnableEffect = &enableEffect;
        bonus.moveAndRotateControl = &bob;
        // Looks up a component already on the object, so it has to stay below the calls that add
        // the image and the button.
        bonus.uiRect = buttonObject.GetComponent<engine::UIRect>();
        bonus.button = &press;
        bonus.hidePos = {0.0f, -kBonusButtonHideDepth, 0.0f};
        bonus.moveSpeed = kBonusButtonSlideSpeed;
        bonus.CheckWired();
        *s.button = &bonus;

        engine::UIText& count = Label(world, "Count", &buttonObject, {0.36f, 0.34f}, "", 28.0f,
                                      0.8f, kOrder, Color::Rgb(0xffe8a0));
        // Label takes an order but no layer, so the layer is set here. With the button's own layer
        // the count sinks behind the deck together with its button; on a layer above the deck it
        // would stay visible alone.
        count.sortingLayer = kLayer;
        count.outlineWidth = 4.0f;
        *s.count = &count;
    }

    // The bonus basket holds the owned electric bubble, or an emoji when there is none.
    GameObject& electric = Node(world, "Bonus Electric", {0.0f, 0.16f}, &bonusBasket);
    // The bubble and the emoji occupy nearly the same spot and are both created here without being
    // hidden. The control gets a link to each so that it can show the one that fits the owned
    // count.
    Sprite(electric, art::ElectricBubble(), {0.86f, 0.86f}, sorting::kBubbles);
    control.bubbleElectric = &electric;
    GameObject& empty = Node(world, "Bonus Empty", {0.0f, 0.12f}, &bonusBasket);
    Sprite(empty, art::Emoji(), {0.66f, 0.66f}, sorting::kBubbles);
    control.emojiEmptyBonus = &empty;
    GameObject& countObject = Node(world, "Bonus Count", {0.5f, -0.36f}, &bonusBasket);
    // A TextRenderer like the banner's, not a UI label, on the labels layer while the bubble and
    // the emoji are on the bubbles layer.
    auto& count = countObject.AddComponent<engine::TextRenderer>();
    count.fontSize = 30.0f;
    count.color = Color::Rgb(0xffe8a0);
    count.outlineColor = Color::Rgb(0x141826);
    count.outlineWidth = 4.0f;
    count.sortingLayer = sorting::kLabels;
    control.textBonusCount = &count;
}

}  // namespace twofold
