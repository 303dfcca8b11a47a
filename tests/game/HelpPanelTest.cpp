// The help: opened from the pause panel and from the menu, its pages turned and closed back to
// where it was opened, the first game's help still ending the first pause, every topic a new
// player meets on its pages, and every page inside the screen on each shape.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "flow/HelpPanel.h"
#include "game/GameSceneFixture.h"
#include "platform/Camera.h"
#include "platform/TempDirectory.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

// What one run of the binary left behind; dumps holds one JSON object per dump command and stays
// empty unless the exit code is 0.
struct ScriptRun {
    int exitCode;
    std::string err;
    std::vector<Json> dumps;
};

// Each run gets its own temporary data directory, so no preference or player record carries over
// from another run. A script that must start past the first game's help therefore sets
// isHelpScreenShowed itself.
ScriptRun RunScript(const std::string& script) {
    testing_support::TempDirectory dir;
    const RunResult r =
        RunTwofold({"--headless", "--script", "-", "--data-dir", dir.path()}, script);
    // Output is parsed only after a clean exit, so callers check exitCode, then the number of
    // dumps, before they index into them.
    return {r.exitCode, r.err, r.exitCode == 0 ? DumpLines(r.out) : std::vector<Json>{}};
}

// Counts the clicks listed in one dump. The expectations below rely on a dump listing only the
// sounds since the dump before it.
int Clicks(const Json& dump) {
    int n = 0;
    for (const auto& s : dump["sounds"])
        n += s == "BUTTON_CLICK" ? 1 : 0;
    return n;
}

// The five dumps follow, in order: opening the help, a refused step back, five steps forward, one
// step back with a close, and the resume. Closing happens on the fourth page, so it is shown to
// work away from the first and last pages.
TEST(HelpScript, FromThePausePanelItTurnsItsPagesAndClosesBackToThePause) {
    const ScriptRun r = RunScript(
        "pref isHelpScreenShowed 1\nstart game\n"
        "tap pause\ntap pause-help\ndump\n"
        "tap help-previous\ndump\n"  // nothing before the first page
        "tap help-next\ntap help-next\ntap help-next\ntap help-next\ntap help-next\ndump\n"
        "tap help-previous\ntap help-close\ndump\n"
        "tap resume\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 5u);
    // The whole array is compared, so an extra open panel or another order fails as well.
    EXPECT_EQ(r.dumps[0]["panels"], Json::array({"help", "pause"}));
    EXPECT_EQ(r.dumps[0]["shooter"]["paused"], true);
    EXPECT_EQ(Clicks(r.dumps[1]), 0) << "the first page has no way back";
    EXPECT_EQ(Clicks(r.dumps[2]), 4) << "five pages: the fifth next finds no button";
    // Unlike the first game's help, closing this one leaves the game paused; only the resume tap
    // lets it go on.
    EXPECT_EQ(r.dumps[3]["panels"], Json::array({"pause"})) << "the pause panel stays";
    EXPECT_EQ(r.dumps[3]["shooter"]["paused"], true);
    EXPECT_EQ(r.dumps[4]["panels"], Json::array());
    EXPECT_EQ(r.dumps[4]["shooter"]["paused"], false);
}

// With a fresh data directory the daily gift is open on the menu throughout, so it appears beside
// the help in the expected panels and must survive the help's closing.
TEST(HelpScript, TheMenuOpensItAtAnyTimeAndTheGamesButtonIsNotOnTheMenu) {
    const ScriptRun r = RunScript(
        "start menu\nwait 1\ntap menu-help\ndump\ntap help-next\ntap help-close\ndump\n"
        "tap menu-help\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_EQ(r.dumps[0]["panels"], Json::array({"daily-gift", "help"}));
    EXPECT_EQ(r.dumps[1]["panels"], Json::array({"daily-gift"}));
    // One click for next and one for close; the tap that opened the help belongs to the first
    // dump.
    EXPECT_EQ(Clicks(r.dumps[1]), 2);
    EXPECT_EQ(r.dumps[2]["panels"], Json::array({"daily-gift", "help"})) << "opens again";

    // The pause panel's help button is no target on the menu, so the script stops with exit code 2
    // and the error names the tap, which is the script's second line.
    const ScriptRun wrong = RunScript("start menu\ntap pause-help\n");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("line 2"), std::string::npos) << wrong.err;
    const ScriptRun early = RunScript("start splash\ntap help-next\n");
    EXPECT_EQ(early.exitCode, 2) << "no help on the splash";
}

class HelpPanelTest : public GameSceneFixture {
protected:
    // The true argument includes inactive objects: after StartGame both panels are hidden, and a
    // search of active ones would miss them.
    std::vector<HelpPanel*> Panels() { return world().FindObjectsOfType<HelpPanel>(true); }
    // Every text on the panel's pages, page by page.
    std::string AllText(HelpPanel& help) {
        std::string all;
        // Only the current page is active, so the texts are fetched with inactive ones included.
        // The newline after each text keeps the end of one and the start of the next from forming
        // a match together.
        for (const auto& page : help.pages)
            for (const engine::UIText* t : page->GetComponentsInChildren<engine::UIText>(true))
                all += t->text + "\n";
        return all;
    }
};

// Starts the scene directly because StartGame would set isHelpScreenShowed, and the help would
// then not open by itself.
TEST_F(HelpPanelTest, TheFirstGamesHelpHasThePagesAndClosingItEndsTheFirstPause) {
    app.SetScreen(1080, 1920);
    app.Start("game");
    HelpPanel* help = gameControl().panelHelpScreen->GetComponent<HelpPanel>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsShown());
    EXPECT_TRUE(shooter().turn().IsPaused());
    // Two turns lead from index 0 to index 2, the page checked next.
    help->NextPage();
    help->NextPage();
    EXPECT_TRUE(help->pages.at(2)->activeSelf());
    EXPECT_FALSE(help->pages.at(0)->activeSelf());
    help->Close();
    EXPECT_FALSE(help->IsShown());
    EXPECT_FALSE(shooter().turn().IsPaused());
    EXPECT_EQ(world().preferences().GetInt("isHelpScreenShowed"), 1);
    help->Show(true);
    EXPECT_TRUE(help->pages.at(0)->activeSelf()) << "opened again, it starts at its first page";
    EXPECT_FALSE(help->pages.at(2)->activeSelf());
}

TEST_F(HelpPanelTest, ThePagesCoverEverythingANewPlayerMeets) {
    StartGame();
    ASSERT_EQ(Panels().size(), 2u) << "the first game's help and the pause panel's";
    // Only the first panel found is read, and each topic is a case-sensitive substring of its
    // joined text. EXPECT rather than ASSERT lets one run report every missing topic.
    const std::string text = AllText(*Panels().front());
    for (const char* topic :
         {"merges",         "chain",     "multiplies", "swap",        "Change:", "Time:",
          "Back:",          "Fireball:", "electric",   "Empty:",      "Rock:",   "Magnet:",
          "Electric:",      "row timer", "Nine rows",  "drag to aim", "release", "Left and right",
          "space or enter", "tab swaps", "1 to 4",     "P pauses",    "Escape",  "F11",
          "Alt+Enter"}) {
        EXPECT_NE(text.find(topic), std::string::npos) << topic;
    }
}

// Everything of the panel that can be seen or pressed lies inside the camera's view.
void ExpectInsideTheView(engine::World& world, HelpPanel& help, const std::string& shape) {
    // A failed ASSERT here leaves only this helper; the calling test goes on to its next panel or
    // shape.
    engine::Camera* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    // The viewport runs from (0, 0) at the bottom left to (1, 1) at the top right, so these two
    // corners bound the visible world.
    const engine::Vec3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vec3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    // The panel has to be shown before measuring, since the search below takes active objects
    // only. That limits each pass to the page on display plus the parts shared by all pages.
    help.Show(true);
    for (size_t page = 0; page < help.pages.size(); ++page) {
        for (const engine::UIRect* rect :
             help.gameObject().GetComponentsInChildren<engine::UIRect>()) {
            // The veil is exempt from the bounds check.
            if (rect->gameObject().name() == "Veil") continue;
            const engine::Vec2 a = rect->WorldMin();
            const engine::Vec2 b = rect->WorldMax();
            EXPECT_TRUE(a.x >= low.x && a.y >= low.y && b.x <= high.x && b.y <= high.y)
                << shape << " page " << page + 1 << ": " << rect->gameObject().name();
        }
        help.NextPage();
    }
    // Hidden again, so the next panel of the same scene is measured without this one on display.
    help.Show(false);
}

// The card's frame and its inner line take this much of its edge; a button reaching into it
// looks as if it sat on the frame.
constexpr float kCardFrame = 0.3f;

TEST_F(HelpPanelTest, ItsButtonsStandClearOfTheCardsFrameAndOfEachOther) {
    StartGame();
    for (HelpPanel* help : Panels()) {
        const engine::GameObject* card = help->gameObject().FindChild("Card");
        ASSERT_NE(card, nullptr);
        const auto* cardRect = card->GetComponent<engine::UIRect>();
        ASSERT_NE(cardRect, nullptr);
        const engine::Vec2 low = cardRect->WorldMin();
        const engine::Vec2 high = cardRect->WorldMax();
        std::vector<const engine::UIRect*> buttons;
        // Listed from left to right; the gap checks after the loop index the buttons in this
        // order.
        for (const char* name : {"Help Previous", "Help Close", "Help Next"}) {
            const engine::GameObject* button = help->gameObject().FindChild(name);
            ASSERT_NE(button, nullptr) << name;
            const auto* rect = button->GetComponent<engine::UIRect>();
            ASSERT_NE(rect, nullptr) << name;
            const engine::Vec2 a = rect->WorldMin();
            const engine::Vec2 b = rect->WorldMax();
            // With a card whose left edge is at -4, for example, a button has to start at -3.7 or
            // further right.
            EXPECT_GE(a.x, low.x + kCardFrame) << name;
            EXPECT_GE(a.y, low.y + kCardFrame) << name;
            EXPECT_LE(b.x, high.x - kCardFrame) << name;
            EXPECT_LE(b.y, high.y - kCardFrame) << name;
            buttons.push_back(rect);
        }
        // The comparison is strict, so buttons that merely share an edge fail too.
        EXPECT_LT(buttons[0]->WorldMax().x, buttons[1]->WorldMin().x) << "BACK touches the close";
        EXPECT_LT(buttons[1]->WorldMax().x, buttons[2]->WorldMin().x) << "NEXT touches the close";
    }
}

TEST_F(HelpPanelTest, EveryPageFitsEachScreenShapeAndAnOddWindow) {
    // The first four are portrait shapes of 9:16, 9:18, 9:20 and 9:22; the last is a landscape
    // window.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{
             {540, 960}, {540, 1080}, {540, 1200}, {540, 1320}, {1000, 700}}) {
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        // Every shape gets new apps instead of the fixture's, with the screen size set before
        // Start so that the scene is built for it.
        HeadlessApp game;
        game.world().preferences().SetInt("isHelpScreenShowed", 1);
        game.SetScreen(width, height);
        game.Start("game");
        // Covers both of the game's panels, the first game's help and the pause panel's.
        for (HelpPanel* help : game.world().FindObjectsOfType<HelpPanel>(true))
            ExpectInsideTheView(game.world(), *help, shape + " game");
        HeadlessApp menu;
        menu.SetScreen(width, height);
        menu.Start("menu");
        HelpPanel* menuHelp = menu.world().FindObjectOfType<HelpPanel>(true);
        ASSERT_NE(menuHelp, nullptr);
        ExpectInsideTheView(menu.world(), *menuHelp, shape + " menu");
    }
}

}  // namespace
}  // namespace twofold::testing
