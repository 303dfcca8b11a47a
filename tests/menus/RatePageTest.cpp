// Where rating leads on each platform: the store on Android, the game's own page on a desktop
// that has one, and no rate button and no rating prompt on a desktop without one.
#include <string>

#include "app/ServiceDump.h"
#include "flow/GameControl.h"
#include "menus/MenuFixture.h"
#include "platform/UIButton.h"
#include "scenes/MenuNames.h"
#include "services/AppURL.h"
#include "services/TestPageAddress.h"

namespace twofold::testing {
namespace {

using RatePage = MenuFixture;

bool HasButton(engine::World& world, const std::string& name) {
    for (const engine::UIButton* b : world.FindObjectsOfType<engine::UIButton>(true)) {
        if (b->gameObject().name() == name) return true;
    }
    return false;
}

// A player whose best score is past the first rating target, so the prompt is due.
void PromptDue(MenuApp& m) {
    m.PlayedBefore(PlayerData{0, 1200, 0});
    m.prefs().SetInt(Settings::RATE_US_STATUS, 2);
    m.prefs().SetInt(Settings::RATE_US_SHOW_TARGET_POINT, 1000);
    m.prefs().SetInt(Settings::IS_HELP_SCREEN_SHOWED, 1);
}

TEST_F(RatePage, ADesktopWithoutAPageOffersNoRating) {
    const TestPageAddress none("");
    PromptDue(*this);
    StartMenu();
    EXPECT_FALSE(HasButton(app.world(), menu_names::kRate));
    EXPECT_TRUE(HasButton(app.world(), menu_names::kHelp));
    Sounds();
    TakeAnalyticsSent(app.world());
    Tap("menu-rate");
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(TakeAnalyticsSent(app.world()).empty());
    EXPECT_EQ(application().lastOpenedURL(), "");

    Tap("play");
    app.RunFrames(2);
    GameControl* game = app.world().FindObjectOfType<GameControl>();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->panelRateUsScreen->activeSelf()) << "nowhere to send a rating";
    EXPECT_EQ(prefs().GetInt(Settings::RATE_US_STATUS), 2) << "the prompt waits for a page";
}

TEST_F(RatePage, ADesktopWithAPageOpensItFromTheMenuAndFromThePrompt) {
    const TestPageAddress page;
    PromptDue(*this);
    StartMenu();
    Tap("menu-rate");
    EXPECT_EQ(application().lastOpenedURL(), TestPageAddress::kAddress);

    // Due again, and the address opened from the menu forgotten.
    prefs().SetInt(Settings::RATE_US_STATUS, 2);
    application().OpenURL("");
    Tap("play");
    app.RunFrames(2);
    GameControl* game = app.world().FindObjectOfType<GameControl>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->panelRateUsScreen->activeSelf());
    game->Rate();
    EXPECT_EQ(application().lastOpenedURL(), TestPageAddress::kAddress);
}

TEST_F(RatePage, AndroidRatesInTheStoreEvenWithAPageSet) {
    const TestPageAddress page;
    application().SetPlatform(engine::RuntimePlatform::Android);
    StartMenu();
    Tap("menu-rate");
    EXPECT_EQ(application().lastOpenedURL(), AppURL::ANDROID);
}

}  // namespace
}  // namespace twofold::testing
