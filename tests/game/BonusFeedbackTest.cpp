// Feedback where a player waits for it: the wheel's prize flying to its button before its
// count changes, the notice that a video closed early paid nothing (in the game and on the
// menu), and stored counts that read as counts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "flow/BonusWheel.h"
#include "flow/PrizeFlight.h"
#include "game/GameSceneFixture.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

using PrizeFlightTest = GameSceneFixture;

TEST_F(PrizeFlightTest, TheWheelsPrizeFliesToItsButtonAndTheCountChangesWhenItLands) {
    PlayerData data;
    data.FIREBALL_COUNT = 1;
    SetPlayer(data);
    StartGame();
    GameControl& control = gameControl();
    ASSERT_EQ(control.textFireballCount->text, "x1");
    // The holds are set by hand to stand in for an open wheel. Without them the two checks after
    // the spin result would pass even if BonusWheelSpinResult released nothing.
    shooter().turn().Hold(Turn::Holder::Wheel);
    shooter().turn().HoldRowTimer();
    control.BonusWheelSpinResult(RewardType::FIREBALL);

    EXPECT_EQ(StoredPlayer().FIREBALL_COUNT, 2) << "booked and saved at once";
    EXPECT_FALSE(shooter().turn().IsPaused());
    EXPECT_FALSE(shooter().turn().IsRowTimerHeld());
    EXPECT_EQ(control.textFireballCount->text, "x1") << "not before the prize lands";
    // No frame has run since the result came in, so the position read here is where the flight
    // starts.
    const std::vector<PrizeFlight*> flights = world().FindObjectsOfType<PrizeFlight>();
    ASSERT_EQ(flights.size(), 1u);
    const engine::Vec3 start = flights[0]->gameObject().position();
    const engine::Vec3 wheel = control.bonusWheel->wheel->position();
    EXPECT_NEAR(start.x, wheel.x, 0.01f);
    EXPECT_NEAR(start.y, wheel.y, 0.01f);

    const engine::Vec3 button = control.textFireballCount->gameObject().position();
    engine::Vec3 last = start;
    // The limit of 120 frames is twice what the test accepts, so a slow flight fails with its real
    // length, while one that never ends gives a negative count.
    const int frames = FramesUntil(
        [&] {
            // The flight can no longer be found once it is over, so its position is noted in every
            // frame that still has it. What remains in `last` is the final place seen, which may
            // be a step short of the button, hence the 0.3 tolerance.
            const auto left = world().FindObjectsOfType<PrizeFlight>();
            if (!left.empty()) last = left[0]->gameObject().position();
            return left.empty();
        },
        60 * 2);
    ASSERT_GE(frames, 0) << "the flight ends";
    EXPECT_LE(frames, 60) << "a short flight";
    EXPECT_LT(std::abs(last.x - button.x) + std::abs(last.y - button.y), 0.3f)
        << "it ends on the button";
    EXPECT_EQ(control.textFireballCount->text, "x2");
}

TEST_F(PrizeFlightTest, StoredCountsReadAsCountsOnTheButtonsAndTheElectricBasket) {
    PlayerData data;
    data.CHANGE_BUBBLE_COUNT = 3;
    data.BONUS_BUBBLE = 2;
    SetPlayer(data);
    StartGame();
    EXPECT_EQ(gameControl().textChangeBubbleCount->text, "x3");
    EXPECT_EQ(gameControl().textBonusCount->text, "x2");
    EXPECT_EQ(gameControl().textFireballCount->text, "") << "none held, nothing written";
}

// Every run gets its own empty data directory, so no count carries over from another script. A
// fatal ASSERT cannot be used in a function that returns a value, so callers check the number of
// dumps before they index them.
std::vector<Json> Dumps(const std::string& script) {
    testing_support::TempDirectory dir;
    const RunResult r =
        RunTwofold({"--headless", "--script", "-", "--data-dir", dir.path()}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return DumpLines(r.out);
}

bool Has(const Json& dump, const char* panel) {
    for (const auto& p : dump["panels"])
        if (p == panel) return true;
    return false;
}

// Half-second dumps for 12 s: the stand-in video closes within them.
std::string Watch() {
    // Dump i is taken (i + 1) * 0.5 s after the tap: dump 0 at 0.5 s, dump 23 at 12 s.
    std::string lines;
    for (int i = 0; i < 24; ++i)
        lines += "wait 0.5\ndump\n";
    return lines;
}

// The dumps in which the panel shows, by their place.
std::vector<size_t> Showing(const std::vector<Json>& dumps, const char* panel) {
    // The places rise in order, so front and back are the first and last sighting; both need a
    // check for empty first.
    std::vector<size_t> at;
    for (size_t i = 0; i < dumps.size(); ++i)
        if (Has(dumps[i], panel)) at.push_back(i);
    return at;
}

TEST(NoRewardScript, AVideoClosedEarlyInAGameSaysNothingWasPaid) {
    // Dumps 0 to 23 follow the video closed early and 24 to 47 the one watched to its end, as "ad
    // closed" is given only before the first tap.
    const auto dumps = Dumps(
        "platform android\npref isHelpScreenShowed 1\nstart game\nwait 2\n"
        "ad closed\ntap time-pause\n" +
        Watch() + "tap time-pause\n" + Watch());
    ASSERT_EQ(dumps.size(), 48u);
    const auto shown = Showing(dumps, "no-reward");
    ASSERT_FALSE(shown.empty()) << "the notice shows after the closed video";
    EXPECT_GT(shown.front(), 0u) << "not while the video covers the game";
    // One bound covers both claims: the notice is gone by dump 23, and a sighting at 24 or later,
    // during the second video, would fail as well.
    EXPECT_LT(shown.back(), 23u)
        << "it goes by itself, and a watched video says nothing of the kind";
    // Six dumps half a second apart allow the notice about 3 s on screen.
    EXPECT_LE(shown.size(), 6u);
    EXPECT_EQ(dumps[23]["score"]["counter"], nullptr) << "no time pause granted";
    EXPECT_EQ(dumps[23]["player"]["TIME_PAUSE_COUNT"], 0);
    EXPECT_NE(dumps[47]["score"]["counter"], nullptr) << "a watched video pays";
}

TEST(NoRewardScript, AVideoClosedEarlyOnTheMenuSaysNothingWasPaid) {
    const auto dumps =
        Dumps("platform android\nstart menu\nwait 2\nad closed\ntap daily-video\n" + Watch());
    ASSERT_EQ(dumps.size(), 24u);
    EXPECT_FALSE(Showing(dumps, "no-reward").empty());
    EXPECT_EQ(dumps[23]["player"]["BONUS_BUBBLE"], 1) << "the daily gift only";
}

}  // namespace
}  // namespace twofold::testing
