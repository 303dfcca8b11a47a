// The game control on the real game scene: bonuses paid from stored counts, presses at the
// wrong moment, the rating prompt's target walk and its answers, the bonus wheel from opening
// to prize, back to last shot through its button, the pause panel and game over.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flow/BonusWheel.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "game/GameSceneFixture.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "rules/LevelConstants.h"
#include "rules/SceneIndex.h"
#include "services/TestPageAddress.h"

namespace twofold::testing {
namespace {

// The scene's button of that name, shown or not; null when there is none.
engine::UIButton* FindButton(engine::World& w, const std::string& name) {
    // Names are compared exactly and the first match wins, so two buttons sharing a name would
    // give whichever one the world lists first.
    for (engine::UIButton* b : w.FindObjectsOfType<engine::UIButton>(true)) {
        if (b->gameObject().name() == name) return b;
    }
    return nullptr;
}

// The tests work in one order: player data and preferences are written first, StartGame then
// builds the scene from them, and the checks read both the live objects and what was stored. The
// two rating tests with a fresh HeadlessApp bypass this fixture's own world but still rely on its
// page member.
class GameControlTest : public GameSceneFixture {
protected:
    // The rating prompt is offered only where there is a page to rate on.
    TestPageAddress page;

    // Works on a list already taken, so several names can be looked for in the same batch of
    // sounds.
    bool Has(const std::vector<std::string>& sounds, const std::string& name) {
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }
    // Presses a scene button as the player would, then runs a frame.
    void Press(const engine::Ref<BonusButtons>& bonus) {
        // A failed ASSERT leaves this helper, not the test that called it; the test goes on with
        // the failure recorded.
        ASSERT_TRUE(bonus && bonus->button);
        bonus->button->Press();
        Frames(1);
    }
    engine::UIButton& SceneButton(const std::string& name) {
        if (engine::UIButton* b = FindButton(world(), name)) return *b;
        // The return type is a reference, so a wrong name cannot give null. The failure is
        // recorded and some other button is handed back to let the test run on, which needs at
        // least one button in the scene.
        ADD_FAILURE() << "no button " << name;
        return *world().FindObjectOfType<engine::UIButton>(true);
    }
};

// Follows one bonus through its three ways of being paid: from the stored count, refused without a
// connection, and granted directly with one.
TEST_F(GameControlTest, ABonusPaidFromACountOfOneLeavesNoneAndTheNextPressNeedsAConnection) {
    PlayerData data;
    data.TIME_PAUSE_COUNT = 1;
    SetPlayer(data);
    StartGame();
    EXPECT_EQ(gameControl().textTimePauseCount->text, "x1") << "a count held, not a reward";
    Press(gameControl().bonusButtonTimeReload);
    EXPECT_TRUE(scores().isCounterEnable);
    EXPECT_EQ(StoredPlayer().TIME_PAUSE_COUNT, 0);
    EXPECT_EQ(gameControl().textTimePauseCount->text, "");
    const auto sounds = TakeSounds();
    EXPECT_TRUE(Has(sounds, "BUTTON_CLICK") && Has(sounds, "BONUS_TIME_RELOAD_USE"));
    EXPECT_TRUE(gameControl().bonusButtonTimeReload->IsHidden()) << "hidden for 5 seconds";

    // Back after its 5 seconds; without a connection the press only tells so.
    Frames(60 * 6);
    // The wait is six seconds at 60 frames a second: five for the hide and one for the button to
    // travel back.
    ASSERT_FALSE(gameControl().bonusButtonTimeReload->IsHidden());
    world().application().SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The first press left the counter on. It is switched off by hand, or the check after the next
    // press could not tell a new grant from the old one.
    scores().isCounterEnable = false;
    Press(gameControl().bonusButtonTimeReload);
    EXPECT_TRUE(gameControl().IsNoConnectionMessageShown());
    EXPECT_FALSE(scores().isCounterEnable) << "nothing is granted";
    EXPECT_EQ(StoredPlayer().TIME_PAUSE_COUNT, 0);
    // 80 frames are about 1.33 s, just past the message's 1.2 s.
    Frames(80);
    EXPECT_FALSE(gameControl().IsNoConnectionMessageShown()) << "the message shows for 1.2 s";

    // With a connection, a desktop grants the reward at once.
    world().application().SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Press(gameControl().bonusButtonTimeReload);
    EXPECT_TRUE(scores().isCounterEnable);
    // The count was 0 before this press and is still 0: the reward takes effect at once and is not
    // left in the stored counts.
    EXPECT_EQ(StoredPlayer().TIME_PAUSE_COUNT, 0);
}

TEST_F(GameControlTest, BonusPressesDuringAShotOrUnderAPanelDoNothing) {
    PlayerData data;
    data.FIREBALL_COUNT = 2;
    data.CHANGE_BUBBLE_COUNT = 2;
    data.BONUS_BUBBLE = 1;
    SetPlayer(data);
    StartGame();
    SetLauncher("2");
    ShootSlot(-1, 3);
    // Guards the first half: had the shot already landed, the calls below would be ordinary uses
    // and prove nothing.
    ASSERT_TRUE(shooter().turn().IsShooting());
    TakeSounds();
    // The control's methods are called directly, not through the buttons, so it is the control's
    // own check of the turn that has to refuse them.
    gameControl().Fireball();
    gameControl().UseBonusElectric();
    EXPECT_TRUE(TakeSounds().empty());
    ASSERT_TRUE(Settle());
    // The hold is taken without opening a panel. The shot has settled by now, so the pause alone
    // has to stop the calls.
    shooter().turn().Hold(Turn::Holder::Pause);
    TakeSounds();
    gameControl().ChangeBubble();
    gameControl().UseBonusElectric();
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(StoredPlayer().FIREBALL_COUNT, 2);
    EXPECT_EQ(StoredPlayer().CHANGE_BUBBLE_COUNT, 2);
    EXPECT_EQ(StoredPlayer().BONUS_BUBBLE, 1);
}

TEST_F(GameControlTest, TheChangeBubbleChoiceLoadsTheChosenNumberButNotWhileFolded) {
    PlayerData data;
    data.CHANGE_BUBBLE_COUNT = 1;
    SetPlayer(data);
    StartGame();
    Press(gameControl().bonusButtonChangeBubble);
    PanelChangeBubbleSelect& choice = *gameControl().panelChangeBubbleSelect;
    EXPECT_TRUE(choice.IsShown());
    EXPECT_TRUE(shooter().turn().IsPaused());
    // Minimize is a toggle: this call folds the panel and the second one unfolds it. The 30 frames
    // after each give the movement half a second to finish.
    choice.Minimize();
    Frames(30);
    choice.ChangeBubble(64);
    Frames(20);
    // The same choice of 64 is made twice. Here it has to leave the panel open, and after
    // unfolding it has to close the panel and load the bubble.
    EXPECT_TRUE(choice.IsShown()) << "a folded panel takes no choice";
    EXPECT_FLOAT_EQ(choice.minimizeArrowIcon->localRotation(), 180.0f);
    choice.Minimize();
    Frames(30);
    choice.ChangeBubble(64);
    Frames(15);
    EXPECT_FALSE(choice.IsShown());
    EXPECT_EQ(shooter().loader->shooterBubble->value, 64);
    EXPECT_FALSE(shooter().turn().IsPaused());
    EXPECT_TRUE(gameControl().bonusButtonChangeBubble->IsHidingByTime);
}

// One start of the game: status, target, index and highScore are stored beforehand, while shown,
// newTarget and newIndex are what must be found afterwards. Status 2 lets the prompt appear; 0 and
// 1 block it and leave the target and index untouched.
struct RateCase {
    const char* what;
    int status;
    int target;
    int index;
    int highScore;
    bool shown;
    int newTarget;
    int newIndex;
};

// GoogleTest picks this up by its name and signature, and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.what;
}

class RatePrompt : public GameControlTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePrompt, WalksTheTargetsPastTheHighScore) {
    const RateCase& c = GetParam();
    engine::Preferences& prefs = world().preferences();
    // A device that has played before: the first-run set-up leaves these alone.
    prefs.SetInt(Settings::IS_FIRST_DATA_LOAD, 1);
    prefs.SetInt(Settings::RATE_US_STATUS, c.status);
    prefs.SetInt(Settings::RATE_US_SHOW_TARGET_POINT, c.target);
    prefs.SetInt(Settings::RATE_US_SHOW_POINTS_INDEX, c.index);
    PlayerData data;
    data.HIGH_SCORE = c.highScore;
    SetPlayer(data);
    // Everything above has to be stored before this call, because the prompt is decided and the
    // target moved on while the scene starts.
    StartGame();
    EXPECT_EQ(gameControl().panelRateUsScreen->activeSelf(), c.shown);
    EXPECT_EQ(shooter().turn().IsPaused(), c.shown);
    EXPECT_EQ(prefs.GetInt(Settings::RATE_US_SHOW_TARGET_POINT), c.newTarget);
    EXPECT_EQ(prefs.GetInt(Settings::RATE_US_SHOW_POINTS_INDEX), c.newIndex);
}

// The walk goes on while the target is below the high score. With 7300 it passes 1000 and 5000 and
// stops at 10000, two steps on, so index 2. A score equal to the target does not move it. Past the
// table each step adds its last entry, 100000: from 100000 at index 20, a score of 250000 leads
// through 200000 to 300000 at index 22.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatePrompt,
    ::testing::Values(RateCase{"BelowTheTarget", 2, 1000, 0, 999, false, 1000, 0},
                      RateCase{"EqualToTheTargetShowsAndStays", 2, 1000, 0, 1000, true, 1000, 0},
                      RateCase{"PastTwoTargets", 2, 1000, 0, 7300, true, 10000, 2},
                      RateCase{"UpToTheLastEntry", 2, 5000, 1, 100000, true, 100000, 20},
                      RateCase{"PastTheTableStepsByItsLastEntry", 2, 100000, 20, 250000, true,
                               300000, 22},
                      RateCase{"RatedNeverAgain", 0, 1000, 0, 7300, false, 1000, 0},
                      RateCase{"NoThanksNeverAgain", 1, 1000, 0, 7300, false, 1000, 0}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return info.param.what; });

TEST_F(GameControlTest, TheRatingAnswersCloseThePromptAndSetTheStatus) {
    struct Answer {
        const char* button;
        int status;
        bool opensStore;
    };
    for (const Answer& a : {Answer{"Rate", 0, true}, Answer{"Rate No Thanks", 1, false},
                            Answer{"Rate Later", 2, false}}) {
        SCOPED_TRACE(a.button);
        // Each answer gets its own app, since the status stored by "Rate" or "Rate No Thanks"
        // would keep the prompt from showing for the next one.
        HeadlessApp fresh;
        engine::World& w = fresh.world();
        // Marks the help screen as already seen. Otherwise it would open too, and its own hold
        // would keep the turn paused after the answer.
        w.preferences().SetInt("isHelpScreenShowed", 1);
        PlayerData data;
        data.HIGH_SCORE = 1200;
        fresh.SetStartPlayerData(data);
        fresh.Start("game");
        GameControl& control = *w.FindObjectOfType<GameControl>();
        ASSERT_TRUE(control.panelRateUsScreen->activeSelf());
        engine::UIButton* button = FindButton(w, a.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Press());
        EXPECT_FALSE(control.panelRateUsScreen->activeSelf());
        EXPECT_FALSE(w.FindObjectOfType<Shooter>()->turn().IsPaused());
        EXPECT_EQ(w.preferences().GetInt(Settings::RATE_US_STATUS), a.status);
        EXPECT_EQ(!w.application().lastOpenedURL().empty(), a.opensStore);
    }
}

TEST_F(GameControlTest, ARatingAnswerOverTheHelpScreenKeepsTheGamePausedUntilTheHelpCloses) {
    HeadlessApp fresh;
    engine::World& w = fresh.world();
    PlayerData data;
    data.HIGH_SCORE = 1200;
    fresh.SetStartPlayerData(data);
    fresh.Start("game");
    GameControl& control = *w.FindObjectOfType<GameControl>();
    const Shooter& shooter = *w.FindObjectOfType<Shooter>();
    ASSERT_TRUE(control.panelHelpScreen->activeSelf());
    ASSERT_TRUE(control.panelRateUsScreen->activeSelf());
    // SceneButton searches the fixture's world, so this looks the button up in the fresh app's
    // world instead.
    auto press = [&w](const std::string& name) {
        if (engine::UIButton* b = FindButton(w, name)) return b->Press();
        ADD_FAILURE() << "no button " << name;
        return false;
    };
    EXPECT_TRUE(press("Rate Later"));
    EXPECT_FALSE(control.panelRateUsScreen->activeSelf());
    EXPECT_TRUE(control.panelHelpScreen->activeSelf());
    // The prompt and the help screen each hold the turn on their own; closing one must not release
    // the other's hold.
    EXPECT_TRUE(shooter.turn().IsPaused());
    EXPECT_TRUE(press("Help Close"));
    EXPECT_FALSE(shooter.turn().IsPaused());
}

TEST(BonusWheelSectors, EachFortyFiveDegreesPaysItsPrize) {
    // The four prizes follow each other in 45 degree sectors and the sequence repeats in the
    // second half turn; a sector includes its lower edge. Angles are taken modulo a full turn:
    // 2000 less five turns is 200, which lies in the sector from 180, and -10 is the same as 350.
    const struct {
        float angle;
        RewardType prize;
    } cases[] = {
        {0.0f, RewardType::TIME_PAUSE},          {44.0f, RewardType::TIME_PAUSE},
        {45.0f, RewardType::FIREBALL},           {46.0f, RewardType::FIREBALL},
        {90.0f, RewardType::BACK_TO_LAST_SHOOT}, {134.9f, RewardType::BACK_TO_LAST_SHOOT},
        {135.0f, RewardType::CHANGE_BUBBLE},     {179.9f, RewardType::CHANGE_BUBBLE},
        {180.0f, RewardType::TIME_PAUSE},        {225.0f, RewardType::FIREBALL},
        {350.0f, RewardType::CHANGE_BUBBLE},     {360.0f, RewardType::TIME_PAUSE},
        {2000.0f, RewardType::TIME_PAUSE},       {-10.0f, RewardType::CHANGE_BUBBLE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BonusWheel::CalculateBonusRewardType(c.angle, RewardType::FIREBALL), c.prize)
            << c.angle;
    }
    // Comparisons with NaN are false, so no sector matches and the second argument comes back
    // unchanged.
    EXPECT_EQ(BonusWheel::CalculateBonusRewardType(std::nanf(""), RewardType::FIREBALL),
              RewardType::FIREBALL)
        << "an angle outside every sector leaves the previous prize";
}

TEST_F(GameControlTest,
       CompletingTheSixteenthLevelOpensTheWheelWhosePrizeIsStoredAndReleasesThePauses) {
    // Levels count from 0, so 15 is the sixteenth. The same index picks the number of merged
    // bubbles that completes it.
    SetPlayerLevel(15);
    StartGame();
    scores().SetBubblePoints(2, LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE[15]);
    BonusWheel& wheel = *gameControl().bonusWheel;
    ASSERT_GE(FramesUntil([&] { return wheel.IsShown(); }, 60 * 5), 0);
    // The wheel holds both the turn and the row timer; both holds must be gone again once it
    // closes.
    EXPECT_TRUE(shooter().turn().IsPaused());
    EXPECT_TRUE(shooter().turn().IsRowTimerHeld());
    TakeSounds();
    ASSERT_TRUE(SceneButton("Spin").Press());
    EXPECT_FALSE(wheel.buttonSpin->interactable) << "one spin at a time";
    ASSERT_GE(FramesUntil([&] { return !wheel.IsShown(); }, 60 * 20), 0);
    const float angle = wheel.wheel->localRotation();
    // The rotation is kept unwrapped, so whole turns can be read from it: more than 1785 degrees
    // and less than 2520.
    EXPECT_GT(angle, 5 * 360.0f - 15.0f);
    EXPECT_LT(angle, 7 * 360.0f);
    EXPECT_EQ(wheel.bonusRewardType,
              BonusWheel::CalculateBonusRewardType(angle, RewardType::CHANGE_BUBBLE));
    const PlayerData stored = StoredPlayer();
    // The order must match the values of RewardType, because the prize is cast to an index into
    // this array. A change to the enum has to be made here too.
    const int counts[] = {stored.CHANGE_BUBBLE_COUNT, stored.TIME_PAUSE_COUNT,
                          stored.BACK_TO_LAST_SHOOT_COUNT, stored.FIREBALL_COUNT};
    EXPECT_EQ(counts[static_cast<int>(wheel.bonusRewardType)], 1);
    // With the won prize's count at 1, a sum of 1 shows that the other three are still 0.
    EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], 1);
    EXPECT_FALSE(shooter().turn().IsPaused());
    EXPECT_FALSE(shooter().turn().IsRowTimerHeld());
    const auto sounds = TakeSounds();
    EXPECT_TRUE(Has(sounds, "WHEEL_SPIN") && Has(sounds, "WHEEL_SPIN_SUCCESS"));
}

TEST_F(GameControlTest, BackToLastShotThroughItsButtonRestoresTheFieldAndTheScore) {
    PlayerData data;
    data.BACK_TO_LAST_SHOOT_COUNT = 1;
    SetPlayer(data);
    StartGame();
    EXPECT_TRUE(gameControl().bonusButtonBackToLastShoot->IsHidingByUse) << "no shot yet";
    const std::vector<std::string> rocks(8, "R");
    // Five rows, so that the turn adds none (a new row hides the button again).
    SetField({rocks, rocks, rocks, rocks, {"R", ".", ".", "4", "4", ".", ".", "R"}});
    // Taken before the launcher is loaded and fired, this is the state the undo has to bring back.
    const auto before = Field();
    SetLauncher("4");
    ShootSlot(0, 2);
    ASSERT_TRUE(Settle());
    // This check and the next make sure the shot really changed the score and the field; otherwise
    // the undo would have nothing to restore.
    ASSERT_GT(scores().levelScore, 0);
    ASSERT_NE(Field(), before);
    // Half a second for the button to slide into place, since it takes no press before it is home.
    Frames(30);
    Press(gameControl().bonusButtonBackToLastShoot);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Field(), before);
    EXPECT_EQ(scores().levelScore, 0);
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 0) << "the undone shot's high score is withdrawn";
    EXPECT_EQ(StoredPlayer().BACK_TO_LAST_SHOOT_COUNT, 0);
    // One shot can be undone once: the button goes away again until there is another shot to take
    // back.
    EXPECT_TRUE(gameControl().bonusButtonBackToLastShoot->IsHidingByUse);
    EXPECT_EQ(shooter().loader->shooterBubble->value, 4);
}

// The button is judged when a new bubble loads, not when the field changes, so a shot has to
// follow each SetField before the flag is checked.
TEST_F(GameControlTest, TheFireballButtonHidesAtANewBubbleWhileFewerThanFourRowsRemain) {
    StartGame();
    const std::vector<std::string> rocks(8, "R");
    const std::vector<std::string> pair = {"R", ".", ".", "4", "4", ".", ".", "R"};
    // Two rows: the turn adds one, three are left when the next bubble loads.
    SetField({rocks, pair});
    SetLauncher("2");
    ShootSlot(0, 1);
    ASSERT_TRUE(Settle());
    ASSERT_LT(rows().Count(), 4);
    EXPECT_TRUE(gameControl().bonusButtonFireball->IsHidingByUse);
    // Six rows: four or more when the next bubble loads.
    SetField({rocks, rocks, rocks, rocks, rocks, pair});
    SetLauncher("2");
    ShootSlot(0, 1);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(gameControl().bonusButtonFireball->IsHidingByUse);
}

TEST_F(GameControlTest, GameOverWithANewBestScoreShowsItTwiceAndTheRibbon) {
    StartGame();
    scores().SetSingleBubblePoint(128);
    TakeSounds();
    // Nine full rows end the game within this call; the checks below run without a frame in
    // between.
    SetField(std::vector<std::vector<std::string>>(9, std::vector<std::string>(8, "R")));
    EXPECT_TRUE(gameControl().panelGameOver->activeSelf());
    // Unlike activeSelf, activeInHierarchy also requires the ribbon's parents to be active, so
    // this shows it can really be seen.
    EXPECT_TRUE(gameControl().panelBestScore->activeInHierarchy());
    EXPECT_EQ(gameControl().textLevelScore->text, "128");
    EXPECT_EQ(gameControl().textHighScore->text, "128");
    EXPECT_TRUE(Has(TakeSounds(), "MERGE_BIG_NUMGER"));
    ASSERT_TRUE(SceneButton("Restart").Press());
    Frames(2);
    EXPECT_EQ(world().activeSceneIndex(), SceneIndex::GAME[0]);
    EXPECT_FALSE(gameControl().panelGameOver->activeSelf()) << "a fresh game";
}

TEST_F(GameControlTest, ThePausePanelHoldsTheTimerAndHomeKeepsANewBestScore) {
    StartGame();
    ASSERT_TRUE(SceneButton("Pause Button").Press());
    EXPECT_TRUE(shooter().turn().IsPaused());
    PanelPause& pause = *world().FindObjectOfType<PanelPause>(true);
    EXPECT_TRUE(pause.gameObject().activeSelf());
    const float fill = scores().imageTimeBar->fillAmount;
    Frames(60);
    EXPECT_FLOAT_EQ(scores().imageTimeBar->fillAmount, fill);
    ASSERT_TRUE(SceneButton("Resume").Press());
    EXPECT_FALSE(shooter().turn().IsPaused());
    EXPECT_FALSE(pause.gameObject().activeSelf());

    ASSERT_TRUE(SceneButton("Pause Button").Press());
    // Written straight to the field, which stores nothing by itself, so the 700 found below must
    // have been saved by the Home button.
    scores().levelScore = 700;
    ASSERT_TRUE(SceneButton("Home").Press());
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 700);
    Frames(2);
    EXPECT_EQ(world().activeSceneIndex(), SceneIndex::MENU);
}

TEST_F(GameControlTest, AButtonWhoseHideIsClearedOnItsWayOutTurnsBackAndTakesPressesOnlyWhenHome) {
    StartGame();
    BonusButtons& button = *gameControl().bonusButtonFireball;
    const engine::Vec3 home = button.startPos;
    button.IsHidingByUse = true;
    // Four frames are enough to catch the button on its way down, before it is fully away.
    Frames(4);
    EXPECT_FALSE(button.button->interactable);
    EXPECT_LT(button.gameObject().localPosition().y, home.y);
    button.IsHidingByUse = false;
    Frames(1);
    EXPECT_FALSE(button.button->interactable) << "still on its way back";
    EXPECT_TRUE(button.IsHidden());
    // Interactable is the sign of arrival: the button counts as hidden for the whole way back, not
    // just while it is out of sight.
    ASSERT_GE(FramesUntil([&] { return button.button->interactable; }, 120), 0);
    EXPECT_FALSE(button.IsHidden());
    // Home again: its idle bob (a few hundredths up) takes over from there.
    EXPECT_NEAR(button.gameObject().localPosition().y, home.y, 0.07f);
    // The slide is vertical, so x is compared exactly while y gets room for the bob.
    EXPECT_EQ(button.gameObject().localPosition().x, home.x);
    // A hide by time over a hide by use keeps it away until both are gone.
    button.IsHidingByUse = true;
    Frames(60);
    gameControl().HideBonusFireballByTime();
    button.IsHidingByUse = false;
    Frames(60 * 4);
    EXPECT_TRUE(button.IsHidden()) << "the 5 seconds are not over";
    // The hide by time lasts 300 frames and 240 have passed, so about 60 remain, plus the way
    // back. Fewer than 40 would mean that clearing the hide by use had cut the timed one short.
    ASSERT_GE(FramesUntil([&] { return !button.IsHidden(); }, 120), 40);
}

}  // namespace
}  // namespace twofold::testing
