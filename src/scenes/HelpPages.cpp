// The help's pages: merging and chains, the basket and the rows, the bonuses, the special
// bubbles, and the controls. Each page is a column of pictures, each with its lines beside it.
#include "scenes/HelpPages.h"

#include <functional>
#include <vector>

#include "merge/SoundControl.h"
#include "platform/Color.h"
#include "platform/TextLabel.h"
#include "rules/RewardType.h"
#include "scenes/Art.h"
#include "scenes/HudArt.h"
#include "scenes/HudParts.h"
#include "scenes/SceneCommon.h"

namespace twofold {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {

using hud::palette::kBlue;
using hud::palette::kGold;
using hud::palette::kGreen;
using hud::palette::kGrey;
// Builds the help as one panel whose pages all exist at once. Pages() gives the titles, texts and
// pictures as data, AddPage turns one page into nodes and hands its root to the panel, and
// AddHelpPanel adds the frame around them, the page number and the three buttons. A picture is
// kept as a function, so its nodes are made only when AddPage calls it with a parent, a place and
// a drawing order. The buttons reach the panel through a handle they share.
constexpr Color kSoft = Color::Rgb(0xdfe6ff);

// The card and the pages share one origin, so the positions below count from the card's middle:
// its edges lie at 3.8 to either side and 5.0 up and down.
constexpr Vec2 kCardSize{7.6f, 10.0f};
constexpr float kTitleY = 4.3f;
// The column of entries runs down from here, one step apart.
constexpr float kFirstEntryY = 2.95f;
constexpr float kPictureX = -2.85f;
constexpr float kPictureSize = 0.95f;
// Taken as the middle of a column 5.7 wide, this spans -2.1 to 3.6. That clears the picture, whose
// right edge is at -2.85 + 0.475 = -2.375, and stays inside the card's edge at 3.8.
constexpr float kTextX = 0.75f;
constexpr float kTextWidth = 5.7f;
constexpr float kTextPoints = 24.0f;
constexpr float kButtonsY = -4.25f;
// BACK and NEXT stand this far from the middle, clear of the close button and the card's frame.
constexpr float kSideButtonX = 2.4f;
// At 2.4 from the middle a button covers 1.45 to 3.35. The close button, 2.4 wide, ends at 1.2,
// which leaves a gap of 0.25.
constexpr Vec2 kSideButtonSize{1.9f, 0.8f};

// What stands at the left of an entry: painted by the function, at its place and size.
using Picture = std::function<void(World&, GameObject&, Vec2, float, int)>;

// The text is a bare pointer and is not copied here, so it must outlive the entry; Pages() passes
// string literals. Line breaks are set by hand inside the text.
struct Entry {
    Picture picture;
    const char* text;
};

struct Page {
    const char* title;
    float step;
    std::vector<Entry> entries;
};

// The texture is captured by value, so the returned function keeps its own pointer after this call
// has ended.
Picture Art(engine::TexturePtr texture) {
    return [texture](World&, GameObject& at, Vec2 place, float size, int order) {
        GameObject& picture = hud::Node(at.world(), "Picture", place, &at);
        hud::Image(picture, texture, {size, size}, sorting::kUi, order);
    };
}

// Leaves the drawing to the shared bubble picture, so only the value has to be remembered until
// the page is built.
Picture Number(int value) {
    return [value](World& world, GameObject& at, Vec2 place, float size, int order) {
        hud::BubblePicture(world, at, place, value, size, order);
    };
}

// A word in a badge, for entries about a rule rather than a thing on screen.
Picture Badge(const char* word, Color color) {
    // Only the pointer to the word is captured, so it must be a literal or live as long. The word
    // is drawn one order above its badge, and its width is limited to the badge's size.
    return [word, color](World& world, GameObject& at, Vec2 place, float size, int order) {
        GameObject& badge = hud::Node(world, "Badge", place, &at);
        hud::Image(badge, art::LevelBadge(color), {size, size}, sorting::kUi, order);
        hud::Label(world, "Word", &badge, {0.0f, 0.0f}, word, 34.0f, size, order + 1);
    };
}

// The order here is the order of the pages in the panel. Figures in the texts, such as nine rows,
// 30 seconds or 16 levels, are plain words not read from the game's rules, so a change to a rule
// must be repeated here by hand.
std::vector<Page> Pages() {
    return {
        {"MERGING",
         1.4f,
         {
             {Number(8),
              "Drag to aim, let go to fire. A shot\n"
              "that touches its own number merges\n"
              "with the whole group into one bubble:\n"
              "two 8s give 16, three 8s give 32."},
             {Number(32),
              "The new bubble merges again when it\n"
              "touches its own number: a chain."},
             {Badge("x3", Color::Rgb(0xd8434a)),
              "Every merge step of a turn multiplies\n"
              "the turn's points: three steps, x3."},
             {Number(2),
              "Bubbles cut off from the top fall\n"
              "and score too."},
             {Badge("LV", Color::Rgb(0x7a5ae0)),
              "Merged and destroyed bubbles fill\n"
              "the level bar at the top."},
         }},
        {"BASKETS AND ROWS",
         1.55f,
         {
             {Art(art::Basket()),
              "The basket left of the launcher holds\n"
              "the next bubble. Tap it to swap it\n"
              "with the loaded one."},
             {Art(art::ElectricBubble()),
              "The basket on the right holds your\n"
              "electric bubbles: tap it to load one.\n"
              "The menu gives one every day."},
             {Art(art::ClockIcon()),
              "When the row timer runs out, a new\n"
              "row comes in from the top."},
             {Art(art::WarningIcon()),
              "Nine rows end the game. The red bar\n"
              "under the field shows how close\n"
              "the rows are."},
         }},
        {"BONUSES",
         1.35f,
         {
             {Art(art::BonusButton(RewardType::CHANGE_BUBBLE)),
              "Change: pick the number of the\n"
              "loaded bubble."},
             {Art(art::BonusButton(RewardType::TIME_PAUSE)),
              "Time: stops the row timer\n"
              "for 30 seconds."},
             {Art(art::BonusButton(RewardType::BACK_TO_LAST_SHOOT)),
              "Back: takes your last shot back."},
             {Art(art::BonusButton(RewardType::FIREBALL)),
              "Fireball: loads a fireball (with 4\n"
              "rows or more in the field)."},
             {Badge("x2", kGreen),
              "x2 on a button: two are stored. With\n"
              "none, a short video earns one. The\n"
              "wheel gives one every 16 levels."},
         }},
        {"SPECIAL BUBBLES",
         1.4f,
         {
             {Art(art::EmptyBubble()),
              "Empty: takes the number of the\n"
              "shot that touches it."},
             {Art(art::RockBubble()),
              "Rock: when it falls it is gone,\n"
              "and scores nothing."},
             {Art(art::MagnetBubble()),
              "Magnet: a shot landing beside it is\n"
              "pulled in, with all its neighbours."},
             {Art(art::ElectricBubble()),
              "Electric: destroys the bubbles\n"
              "around the slot where it lands."},
             {Art(art::FireballBubble()),
              "Fireball: destroys the bubble it hits\n"
              "and everything around it."},
         }},
        {"CONTROLS",
         1.4f,
         {
             {Badge("AIM", kBlue),
              "Mouse or finger: drag to aim, release\n"
              "to fire. Tap the basket to swap."},
             {Badge("<>", kBlue),
              "Left and right turn the aim; up,\n"
              "space or enter fire; tab swaps."},
             {Badge("1-4", kGreen),
              "1 to 4 use the bonus buttons,\n"
              "from left to right."},
             {Badge("P", kGrey),
              "P pauses. Escape closes the top\n"
              "panel, or pauses the game."},
             {Badge("F11", kGrey),
              "F11 or Alt+Enter: full screen\n"
              "on and off."},
         }},
    };
}

// Makes one page under its own root node, so that the page can be handled as a whole. The order
// passed in is the lowest one the page draws at.
void AddPage(World& world, GameObject& panel, const Page& page, int order, HelpPanel& help) {
    GameObject& root = hud::Node(world, std::string("Page ") + page.title, {0.0f, 0.0f}, &panel);
    hud::Label(world, "Title", &root, {0.0f, kTitleY}, page.title, 50.0f, 7.0f, order, kGold);
    float y = kFirstEntryY;
    for (const Entry& entry : page.entries) {
        entry.picture(world, root, {kPictureX, y}, kPictureSize, order);
        // Two orders up, because a badge already uses order for its plate and order + 1 for its
        // word.
        engine::UIText& text = hud::Label(world, "Text", &root, {kTextX, y}, entry.text,
                                          kTextPoints, kTextWidth, order + 2);
        text.alignment = engine::TextAlignment::Left;
        // With a step of 1.4, five entries stand at 2.95, 1.55, 0.15, -1.25 and -2.65. The last
        // stays above the page number at -3.47; a sixth, at -4.05, would run into the buttons.
        y -= page.step;
    }
    // Roots are appended in call order, so a page's index in this list matches its place in
    // Pages().
    help.pages.push_back(&root);
}

}  // namespace

// Layers are stacked from the given order: veil, card at + 1, page pictures and buttons at + 2,
// entry texts at + 4. Whatever is meant to cover the panel needs a higher order than these.
HelpPanel& AddHelpPanel(World& world, const std::string& name, Vec2 at, int order,
                        const std::string& closeLabel, SoundControl& sound) {
    GameObject& panel = hud::Node(world, name, at);
    hud::Veil(world, panel, order, 0.6f);
    GameObject& card = hud::Node(world, "Card", {0.0f, 0.0f}, &panel);
    hud::Image(card, art::Card(), kCardSize, sorting::kUi, order + 1, true);
    auto& help = panel.AddComponent<HelpPanel>();
    // The button callbacks run long after this function has returned, so they copy this handle
    // instead of capturing the local reference.
    const engine::Ref<HelpPanel> handle(&help);
    // The list is a temporary that lives until the loop ends. That is enough, as AddPage calls the
    // picture functions at once and keeps none of them.
    for (const Page& page : Pages())
        AddPage(world, panel, page, order + 2, help);
    // The offset puts the number at -3.47, above the top edge of the buttons at -3.85.
    help.textPage = &hud::Label(world, "Page Number", &panel, {0.0f, kButtonsY + 0.78f}, "", 26.0f,
                                2.0f, order + 2, kSoft);
    help.buttonPrevious = &hud::Button(world, "Help Previous", &panel, {-kSideButtonX, kButtonsY},
                                       kSideButtonSize, art::PanelButton(kBlue), "BACK", 32.0f,
                                       order + 2, [handle] { handle->PreviousPage(); })
                               .gameObject();
    help.buttonNext = &hud::Button(world, "Help Next", &panel, {kSideButtonX, kButtonsY},
                                   kSideButtonSize, art::PanelButton(kBlue), "NEXT", 32.0f,
                                   order + 2, [handle] { handle->NextPage(); })
                           .gameObject();
    // Unlike the two page buttons, this one is not stored in the panel; its label comes from the
    // caller.
    hud::Button(world, "Help Close", &panel, {0.0f, kButtonsY}, {2.4f, 0.8f},
                art::PanelButton(kGreen), closeLabel, 32.0f, order + 2,
                [handle] { handle->Close(); });
    help.sound = &sound;
    // The check needs the sound and both page buttons assigned first, and hiding comes last, when
    // the panel is complete.
    help.CheckWired();
    help.Show(false);
    return help;
}

}  // namespace twofold
