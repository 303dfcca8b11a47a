// The keyboard in a game, through the script mode: the key aim and its landing slot, firing,
// the swap, the bonus buttons, pausing, the back key on each panel, and held keys turning the
// aim smoothly.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "flow/GameKeyControl.h"
#include "game/GameSceneFixture.h"
#include "game/GameScript.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/MathUtil.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

// Scripts put their commands straight after this text, so it has to end in a newline. Otherwise
// the first command would run into its last line.
const std::string& kField = kRocksOverFours;

// Ends every copy with a newline, so the result can stand directly before the next command.
// Repeat("key left", 2) gives "key left\nkey left\n", and an n of zero or less gives an empty
// string.
std::string Repeat(const std::string& line, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += line + "\n";
    return out;
}

// Two separate runs start from the same field and launcher. The first aims by keys, dumps the
// chosen slot and fires; the second holds a finger in the same direction and dumps its slot. Equal
// targets show that both ways of aiming agree, and the settled rows of the first run show that the
// bubble really lands there.
TEST(GameKeys, TheKeyAimShowsTheSlotATouchInTheSameDirectionChoosesAndFiresThere) {
    // Each press turns the aim 1.5 degrees: twelve to the left is 18 degrees left of up.
    const auto keyed = GameDumps(kField + "launcher 1024\n" + Repeat("key left", 12) + "dump\n" +
                                 "key space\nsettle\ndump\n");
    ASSERT_EQ(keyed.size(), 2u);
    const Json target = keyed[0]["shooter"]["target"];
    ASSERT_TRUE(target.is_array());

    // The angle is measured from straight up with left negative, so sine gives the sideways part
    // and cosine the upward part. At 18 degrees left the point lies about 4 * 0.309 = 1.24 to the
    // left of the gun and 4 * 0.951 = 3.80 above it.
    const float radians = -18.0f * engine::kDegToRad;
    const float x = keyed[0]["gun"][0].get<float>() + 4.0f * std::sin(radians);
    const float y = keyed[0]["gun"][1].get<float>() + 4.0f * std::cos(radians);
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    const auto touched =
        GameDumps(kField + "launcher 1024\ntouch " + at + "\nmove " + at + "\ndump\n");
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0]["shooter"]["target"], target);

    // The target is a row and a column. A row below zero is looked up as row 0 of the settled
    // field, because a JSON array has no negative index: a target of [-1, 3] is checked at
    // rows[0][3].
    const int row = target[0] < 0 ? 0 : target[0].get<int>();
    EXPECT_EQ(keyed[1]["rows"][row][target[1].get<int>()], "1024") << keyed[1]["rows"].dump();
    // Only the first sound is compared, since the run goes on until the field settles and other
    // sounds may follow the shot.
    EXPECT_EQ(keyed[1]["sounds"][0], "BUBBLE_SHOOT");
}

// The key aim was drawn for the bubble loaded then. A click on the electric basket loads
// another bubble: lifting the finger fires nothing, and a fireball loaded next frame is not
// fired along an aim that chose a slot, not a bubble to burn.
TEST(GameKeys, ABubbleLoadedUnderTheKeyAimIsNotFiredByTheClickThatLoadedIt) {
    // One of each in store lets the electric basket and the fireball button work at once, without
    // a reward having to be earned first.
    const std::string before = "player BONUS_BUBBLE=1 FIREBALL_COUNT=1\n";
    const auto electric =
        GameDumps(kField + "key left\ndump\ntap electric\nwait 2\ndump\n", before);
    ASSERT_EQ(electric.size(), 2u);
    // Without a target the key would not have aimed at all, and the unchanged rows below would
    // prove nothing.
    ASSERT_TRUE(electric[0]["shooter"]["target"].is_array()) << "the keys aimed";
    EXPECT_EQ(electric[1]["rows"], electric[0]["rows"]) << "nothing was fired";
    // The dump writes the electric bubble with a leading Z. Only that character is compared, so
    // the test does not depend on the rest of the text.
    EXPECT_EQ(electric[1]["launcher"].get<std::string>().substr(0, 1), "Z");

    // No wait stands between the two taps, so the fireball is loaded right after the basket click,
    // while a leftover key aim could still be acted on.
    const auto fireball = GameDumps(kField +
                                        "key left\ndump\ntap electric\ntap fireball\n"
                                        "wait 2\ndump\n",
                                    before);
    ASSERT_EQ(fireball.size(), 2u);
    EXPECT_EQ(fireball[1]["rows"], fireball[0]["rows"]) << "nothing was fired";
    EXPECT_EQ(fireball[1]["launcher"], "F:0");
}

// The first dump, taken after a press of down, is the reference for straight up. Twelve presses to
// the right, 18 degrees in all, must reach another slot, and down must then bring back exactly the
// first one.
TEST(GameKeys, LeftAndRightChooseDifferentSlotsAndDownAimsStraightUpAgain) {
    const auto d = GameDumps(kField + "launcher 1024\nkey down\ndump\n" + Repeat("key right", 12) +
                             "dump\nkey down\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    ASSERT_TRUE(d[0]["shooter"]["target"].is_array());
    ASSERT_TRUE(d[1]["shooter"]["target"].is_array());
    EXPECT_NE(d[1]["shooter"]["target"], d[0]["shooter"]["target"]);
    EXPECT_EQ(d[2]["shooter"]["target"], d[0]["shooter"]["target"]);
}

// The parameter is the key's name as the script's key command spells it.
class FireKey : public ::testing::TestWithParam<const char*> {};

TEST_P(FireKey, FiresTheLoadedBubble) {
    // The dump before the key press separates earlier sounds from those of the shot, so the second
    // dump can be compared with the whole list. There is no settle after the key, which is why the
    // bubble is still in flight there.
    const auto d =
        GameDumps(kField + "launcher 1024\ndump\nkey " + std::string(GetParam()) + "\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1]["sounds"], Json::array({"BUBBLE_SHOOT"}));
    EXPECT_EQ(d[1]["shooter"]["shooting"], true);
}

INSTANTIATE_TEST_SUITE_P(Keys, FireKey, ::testing::Values("up", "space", "enter"));

// The sound is checked right after the key, but the two bubbles only after settle, when the swap
// has finished. They start out different, so a swap that did nothing would show.
TEST(GameKeys, TabSwapsTheLauncherAndTheBasketBubble) {
    const auto d =
        GameDumps(kField + "launcher 1024\nbasket 2\ndump\nkey tab\ndump\nsettle\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1]["sounds"], Json::array({"BUBBLE_SWAP"}));
    EXPECT_EQ(d[2]["launcher"], "2");
    EXPECT_EQ(d[2]["basket"], "1024");
}

// One bonus button's case. The stored count is set to 1 before the game, and the press must bring
// it to 0 and send the event.
struct BonusKey {
    // Also becomes the last part of the test's name, so it must be unique among the cases and hold
    // only letters and digits.
    const char* name;
    const char* key;
    const char* before;  // what happens first (back to last shot needs a shot to go back to)
    // The player entry that holds the stored count, used both to set it up and to read it back.
    const char* count;
    const char* event;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const BonusKey& c, std::ostream* os) {
    *os << c.name;
}

class BonusKeys : public ::testing::TestWithParam<BonusKey> {};

TEST_P(BonusKeys, PressTheBonusButtonsLeftToRight) {
    const BonusKey& c = GetParam();
    // The analytics client takes events once its check is done, within a second.
    const auto d =
        GameDumps("wait 1\n" + kField + c.before + "dump\nkey " + c.key + "\nwait 0.5\ndump\n",
                  std::string("player ") + c.count + "=1\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["player"][c.count], 1);
    EXPECT_EQ(d[1]["player"][c.count], 0);
    // The whole list is compared, so a second event from the same press would fail the test too.
    // The dump before the key keeps out events of the shot that the back to last shot case fires
    // first.
    EXPECT_EQ(d[1]["analytics"], Json::array({c.event}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BonusKeys,
    ::testing::Values(BonusKey{"ChangeBubble", "1", "", "CHANGE_BUBBLE_COUNT",
                               "REWARD_GAME_CHANGE_BUBBLE"},
                      BonusKey{"TimePause", "2", "", "TIME_PAUSE_COUNT", "REWARD_GAME_TIME_PAUSE"},
                      BonusKey{"BackToLastShot", "3", "launcher 1024\nkey up\nsettle\n",
                               "BACK_TO_LAST_SHOOT_COUNT", "REWARD_GAME_BACK_TO_LAST_SHOOT"},
                      BonusKey{"Fireball", "4", "", "FIREBALL_COUNT", "REWARD_GAME_FIREBALL"}),
    [](const ::testing::TestParamInfo<BonusKey>& info) { return info.param.name; });

// The first escape folds the choice away, and the enter after it must load nothing, so the panel
// is still listed in the second dump. The next escape unfolds it and enter then loads 64, which
// shows that the picked number outlives the folding.
TEST(GameKeys, OnTheBubbleChoiceTheArrowsPickTheNumberAndEnterLoadsIt) {
    // The choice offers 2 4 8 16 32 64 128 256; from the first, three to the left wrap round to 64.
    const auto d =
        GameDumps("wait 1\n" + kField +
                      "key 1\ndump\nkey left\nkey left\nkey left\nkey escape\nkey enter\n"
                      "dump\nkey escape\nkey enter\nwait 1\ndump\n",
                  "player CHANGE_BUBBLE_COUNT=1\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["panels"], Json::array({"choice"}));
    EXPECT_EQ(d[1]["panels"], Json::array({"choice"})) << "folded away, the choice waits";
    EXPECT_EQ(d[2]["panels"], Json::array());
    EXPECT_EQ(d[2]["launcher"], "64");
    EXPECT_EQ(d[2]["shooter"]["paused"], false);
}

// The key that opens the pause and the key that closes it, which need not be the same.
struct PauseKeys {
    const char* name;
    const char* open;
    const char* close;
};

void PrintTo(const PauseKeys& c, std::ostream* os) {
    *os << c.name;
}

class PauseKey : public ::testing::TestWithParam<PauseKeys> {};

TEST_P(PauseKey, PausesAndResumes) {
    const PauseKeys& c = GetParam();
    const auto d = GameDumps(std::string("key ") + c.open + "\ndump\nkey " + c.close + "\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["panels"], Json::array({"pause"}));
    EXPECT_EQ(d[0]["shooter"]["paused"], true);
    EXPECT_EQ(d[1]["panels"], Json::array());
    EXPECT_EQ(d[1]["shooter"]["paused"], false);
}

// Three cases toggle the pause with a single key; the last shows that enter resumes a pause that
// escape opened.
INSTANTIATE_TEST_SUITE_P(
    Keys, PauseKey,
    ::testing::Values(PauseKeys{"Escape", "escape", "escape"}, PauseKeys{"Back", "back", "back"},
                      PauseKeys{"P", "p", "p"}, PauseKeys{"EscapeThenEnter", "escape", "enter"}),
    [](const ::testing::TestParamInfo<PauseKeys>& info) { return info.param.name; });

// One press deals with one panel only. The first closes the help and records it as shown without
// also pausing the game; the second, with nothing open, pauses it.
TEST(GameKeys, BackClosesTheHelpThenPauses) {
    const auto d = GameDumps("dump\nkey back\ndump\nkey back\ndump\n", "", 0, true);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["panels"], Json::array({"help"}));
    EXPECT_EQ(d[1]["panels"], Json::array());
    EXPECT_EQ(d[1]["prefs"]["isHelpScreenShowed"], 1);
    EXPECT_EQ(d[1]["shooter"]["paused"], false);
    EXPECT_EQ(d[2]["panels"], Json::array({"pause"}));
}

TEST(GameKeys, EscapeClosesTheHelpOpenedFromThePauseThenResumes) {
    const auto d =
        GameDumps("tap pause\ntap pause-help\ndump\nkey escape\ndump\nkey escape\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    // Only the presence of the help is checked here; the next dump shows that the pause was open
    // beneath it.
    EXPECT_NE(std::find(d[0]["panels"].begin(), d[0]["panels"].end(), "help"),
              d[0]["panels"].end());
    EXPECT_EQ(d[1]["panels"], Json::array({"pause"})) << "the help closes, the pause stays";
    EXPECT_EQ(d[1]["shooter"]["paused"], true);
    EXPECT_EQ(d[2]["panels"], Json::array());
    EXPECT_EQ(d[2]["shooter"]["paused"], false);
}

// Escape must count as putting the question off: the prompt goes, the stored status still asks for
// a reminder, and the game is not left paused.
TEST(GameKeys, EscapeOnTheRatingPromptAsksLater) {
    // A desktop without a page to rate on offers no rating: the prompt is Android's here.
    const auto d =
        GameDumps("dump\nkey escape\ndump\n", "platform android\nplayer HIGH_SCORE=2000\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["panels"], Json::array({"rate"}));
    EXPECT_EQ(d[1]["panels"], Json::array());
    EXPECT_EQ(d[1]["prefs"]["rateUsStatus"], 2) << "still to be reminded";
    EXPECT_EQ(d[1]["shooter"]["paused"], false);
}

// A first game whose best score is due for a rating shows the prompt over the first help: the
// back key answers the prompt first, and the game waits until the help under it is closed.
TEST(GameKeys, OnTheRatingPromptOverTheFirstHelpEscapeAnswersThePromptFirst) {
    const auto d = GameDumps("dump\nkey escape\ndump\nkey escape\ndump\n",
                             "platform android\nplayer HIGH_SCORE=2000\n", 0, true);
    ASSERT_EQ(d.size(), 3u);
    // Panels are listed from the bottom up, so the prompt stands last and is the one the next
    // escape answers.
    EXPECT_EQ(d[0]["panels"], Json::array({"help", "rate"}));
    EXPECT_EQ(d[1]["panels"], Json::array({"help"}));
    EXPECT_EQ(d[1]["shooter"]["paused"], true) << "the help still holds the game";
    EXPECT_EQ(d[2]["panels"], Json::array());
    EXPECT_EQ(d[2]["shooter"]["paused"], false);
    EXPECT_EQ(d[2]["prefs"]["isHelpScreenShowed"], 1);
}

// Nine rows end the game at once.
const std::string kFullField = "field\n" + Repeat("R R R R R R R R", 8) + "R . . 4 4 . . R\nend\n";

TEST(GameKeys, AtGameOverEscapeGoesToTheMenuAndEnterPlaysAgain) {
    // Neither p nor up may do anything at game over, so the same panel is still alone in the
    // second dump. The frame after escape lets the change to the menu, scene 1, take place before
    // the last dump.
    const auto d =
        GameDumps(kFullField + "dump\nkey p\nkey up\ndump\nkey escape\nframes 1\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["panels"], Json::array({"game-over"}));
    EXPECT_EQ(d[1]["panels"], Json::array({"game-over"})) << "no pause over the game over";
    EXPECT_EQ(d[2]["scene"], 1);

    // Enter needs a run of its own, because escape has already left the game in the first one. The
    // scene number stays that of the game, 2, while the panel and the game-over state are gone.
    const auto again = GameDumps(kFullField + "key enter\nframes 1\ndump\n");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["scene"], 2);
    EXPECT_EQ(again[0]["panels"], Json::array());
    EXPECT_EQ(again[0]["shooter"]["gameOver"], false);
}

TEST(GameKeys, F11SwitchesFullscreenAndChangesNothingInAGame) {
    const auto d = GameDumps(kField + "launcher 1024\ndump\nkey f11\ndump\nkey f11\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    // The setting is not stored until the first switch. It is tested with contains because reading
    // a missing key from a const JSON object with brackets is not allowed.
    EXPECT_FALSE(d[0]["prefs"].contains("isFullscreen"));
    EXPECT_EQ(d[1]["prefs"]["isFullscreen"], 1) << "the choice is kept";
    EXPECT_EQ(d[2]["prefs"]["isFullscreen"], 0);
    EXPECT_EQ(d[1]["rows"], d[0]["rows"]);
    EXPECT_EQ(d[1]["panels"], Json::array());
    EXPECT_EQ(d[1]["shooter"], d[0]["shooter"]);
    EXPECT_EQ(d[1]["sounds"], Json::array());
}

TEST(GameKeys, UnknownKeysAreRefusedNamingTheKeys) {
    // The 2 is the exit code expected of the run. The script stops at the refused key, so the dump
    // after it is never written.
    const auto d = GameDumps("key f12\ndump\n", "", 2);
    EXPECT_TRUE(d.empty());
    // These runs call the binary directly because the text of the error is compared, and GameDumps
    // returns only the dumps.
    const RunResult r = RunTwofold({"--headless", "--script", "-"}, "start game\nkey\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "script line 2: 'key' takes 1 argument, got 0\n");
    const RunResult named = RunTwofold({"--headless", "--script", "-"}, "start game\nkey F12\n");
    EXPECT_EQ(named.err,
              "script line 2: key F12: no such key (keys: escape back f11 left right up down "
              "space enter tab p 1 2 3 4)\n");
}

// Keys held down across frames, as a player holds them.
class HeldKeys : public GameSceneFixture {
protected:
    // The game has to be started before its field and launcher can be replaced. The third row
    // leaves gaps on both sides of the fours, and the closing frame lets the game run once with
    // the new setup before a key goes down.
    void SetUp() override {
        StartGame();
        SetField({{"R", "R", "R", "R", "R", "R", "R", "R"},
                  {"R", "R", "R", "R", "R", "R", "R", "R"},
                  {"R", ".", ".", "4", "4", ".", ".", "R"}});
        SetLauncher("1024");
        Frames(1);
    }
    // Looks the control up on each call and does not check for null, so it may be used only while
    // the game scene is loaded.
    GameKeyControl& keys() { return *world().FindObjectOfType<GameKeyControl>(); }
    // Sends the key down in a single frame and nothing after it, so the key counts as held through
    // all later frames until Lift sends it up.
    void Press(engine::Key key) {
        app.RunFrame([key](engine::Input& in) { in.KeyDown(key); });
    }
    void Lift(engine::Key key) {
        app.RunFrame([key](engine::Input& in) { in.KeyUp(key); });
    }
};

TEST_F(HeldKeys, TurnTheAimSmoothlyFasterTheLongerTheyAreHeldUpToTheWidestAim) {
    const GameKeyControl& k = keys();
    Press(engine::Key::Right);
    // The frame of the press turns the aim by exactly one tap's step; the growing speed is
    // measured only from the next frame on.
    EXPECT_FLOAT_EQ(k.aimAngle, k.tapStep);
    float last = k.aimAngle;
    float lastStep = 0.0f;
    // The loop must end before the aim reaches its limit, where the step would drop to zero and
    // fail the first check. A frame is a sixtieth of a second, so no step may exceed maxTurnSpeed
    // / 60; the small allowance covers float rounding.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        const float step = k.aimAngle - last;
        EXPECT_GT(step, 0.0f) << frame;
        EXPECT_GE(step, lastStep - 1e-4f) << "never slower while held, frame " << frame;
        EXPECT_LE(step, k.maxTurnSpeed / 60.0f + 1e-4f) << frame;
        last = k.aimAngle;
        lastStep = step;
    }
    // Half a second held: well past a few presses, well short of a full swing.
    EXPECT_GT(k.aimAngle, 20.0f);
    EXPECT_LT(k.aimAngle, k.maxAngle);
    // The launcher's own aim ran: the gun follows the key aim.
    EXPECT_NEAR(shooter().shooterGun->rotation(), -k.aimAngle, 0.5f);
    // Two more seconds are enough to reach the limit, and the aim must stop exactly on it without
    // overshooting.
    Frames(120);
    EXPECT_FLOAT_EQ(k.aimAngle, k.maxAngle);
    Lift(engine::Key::Right);
    Frames(10);
    EXPECT_FLOAT_EQ(k.aimAngle, k.maxAngle) << "the aim stays where it was let go";
}

TEST_F(HeldKeys, AreLetGoWhenTheFocusGoes) {
    const GameKeyControl& k = keys();
    Press(engine::Key::Left);
    Frames(10);
    // No key up is ever sent here, so only the loss of focus can end the hold.
    app.SetFocus(false);
    app.SetFocus(true);
    // The angle is taken after the focus has returned. Ten frames leave the aim short of its
    // limit, so if the key still counted as held, the next thirty frames would visibly turn it
    // further.
    const float angle = k.aimAngle;
    Frames(30);
    EXPECT_FLOAT_EQ(k.aimAngle, angle);
}

}  // namespace
}  // namespace twofold::testing
