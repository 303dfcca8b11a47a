// The score keeper on the real game scene: level progress on the cumulative table, the
// slider's level-ups and banners, the high score in the player file, the row timer and the row
// it owes after a turn, the time-pause counter, game over at nine rows, and back to last shot.
#include <algorithm>
#include <string>
#include <vector>

#include "flow/LevelUp.h"
#include "game/GameSceneFixture.h"
#include "rules/LevelConstants.h"

namespace twofold::testing {
namespace {

// Drives the scene's Scores object by direct calls and by running frames, then reads its fields,
// its texts and the stored player back. Tests that need a stored level or high score put it in
// place before StartGame. A merge event takes effect in two stages: the level changes and is saved
// during the call, while the slider works through a queue of fill targets as frames pass and
// brings the banners and bonuses later. Frame counts are written as seconds times 60, and
// TakeSounds empties the sound record, so a call whose result is ignored marks where listening
// starts.
const auto& kRequired = LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE;

class ScoresTest : public GameSceneFixture {
protected:
    int Count(const std::vector<std::string>& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    // Runs frames until the slider has shown every queued target.
    void DrainSlider() {
        ASSERT_GE(FramesUntil([this] { return scores().sliderValues.empty(); }, 60 * 30), 0);
    }
    // A field of nothing but rocks, so two fields built here differ in their row count alone.
    std::vector<std::vector<std::string>> Rows(int count) {
        std::vector<std::vector<std::string>> rowsTopDown(static_cast<size_t>(count),
                                                          {"R", "R", "R", "R", "R", "R", "R", "R"});
        return rowsTopDown;
    }
};

// One merge event and its expected outcome. Levels are zero-based indexes into kRequired.
struct ProgressCase {
    const char* what;
    int startLevel;
    int merged;
    int level;
    // Holds 1.0 for each level completed and then the filled share of the level still open, so
    // passing three levels gives four entries.
    std::vector<float> queue;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.what;
}

// Both casts are needed: integer division would give 0 for any count below the requirement.
float Part(int merged, int level) {
    return static_cast<float>(merged) / static_cast<float>(kRequired[level]);
}

class LevelProgress : public ScoresTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LevelProgress, WalksTheCumulativeTableFromTheStartLevel) {
    const ProgressCase& c = GetParam();
    SetPlayerLevel(c.startLevel);
    StartGame();
    // The points value of 2 has no bearing on the expectations here; the merge count drives both
    // the level and the queue.
    scores().SetBubblePoints(2, c.merged);
    EXPECT_EQ(scores().currentLevel, c.level);
    EXPECT_EQ(StoredPlayer().CURRENT_LEVEL, c.level) << "the level reached is saved at once";
    // No frame has run since the merge event, so the slider has not taken anything off the queue
    // yet. A wrong size must stop the test, because the loop indexes by the expected length.
    ASSERT_EQ(scores().sliderValues.size(), c.queue.size());
    for (size_t i = 0; i < c.queue.size(); ++i)
        EXPECT_FLOAT_EQ(scores().sliderValues[i], c.queue[i]) << i;
}

// The three-level case reads kRequired up to kS + 3, so that index has to exist and its
// requirement has to be above 5, or the event would complete a fourth level.
constexpr int kS = 5;
// Meeting a requirement exactly completes the level and leaves an explicit 0.0 for the next one.
// On the last index, 1279, a surplus is cut to one below the requirement, so the bar stays short
// of full however many merges arrive. The lambda turns the case name into part of the test name,
// so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelProgress,
    ::testing::Values(
        ProgressCase{"OneShort", kS, kRequired[kS] - 1, kS, {Part(kRequired[kS] - 1, kS)}},
        ProgressCase{"ExactlyTheRequirement", kS, kRequired[kS], kS + 1, {1.0f, 0.0f}},
        ProgressCase{"ThreeLevelsInOneEvent",
                     kS,
                     kRequired[kS] + kRequired[kS + 1] + kRequired[kS + 2] + 5,
                     kS + 3,
                     {1.0f, 1.0f, 1.0f, Part(5, kS + 3)}},
        ProgressCase{"TheLastLevelIsNeverPassed",
                     1278,
                     1'000'000,
                     1279,
                     {1.0f, Part(kRequired[1279] - 1, 1279)}},
        ProgressCase{"AStoredLevelPastTheTablesStaysOnTheLast", 5000, 3, 1279, {Part(3, 1279)}}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.what; });

TEST_F(ScoresTest, EachQueuedLevelIsShownAsItsOwnBannerSoundAndBonus) {
    SetPlayerLevel(3);
    StartGame();
    // Exactly three requirements, so the level index goes from 3 to 6 with nothing left over.
    scores().SetBubblePoints(2, kRequired[3] + kRequired[4] + kRequired[5]);
    EXPECT_EQ(scores().sliderLevel, 3) << "the slider trails the level until it has filled";
    int banners = 0;
    std::vector<std::string> sounds;
    for (int frame = 0; frame < 60 * 20 && !scores().sliderValues.empty(); ++frame) {
        // Sampling the level around each single frame catches every step; a jump of two levels in
        // one frame would fail the check below.
        const int before = scores().sliderLevel;
        Frames(1);
        if (scores().sliderLevel != before) {
            ++banners;
            EXPECT_EQ(scores().sliderLevel, before + 1);
            auto* banner = world().FindObjectOfType<LevelUp>();
            ASSERT_NE(banner, nullptr);
            EXPECT_EQ(banner->gameObject().parent(), world().Find("Canvas"));
        }
        for (const std::string& sound : TakeSounds())
            sounds.push_back(sound);
    }
    EXPECT_EQ(banners, 3);
    EXPECT_EQ(Count(sounds, "NEW_LEVEL"), 3);
    EXPECT_EQ(scores().sliderLevel, 6);
    // The texts count from 1, so slider level 6 reads as 7 with 8 next.
    EXPECT_EQ(scores().textLevelCurrent->text, "7");
    EXPECT_EQ(scores().textLevelNext->text, "8");
    // Levels 4, 5 and 6 (1-based) are completed: 100 points per level number.
    EXPECT_EQ(scores().levelScore, (4 + 5 + 6) * LevelConstants::LEVEL_POINT);
    // The banners remove themselves 3 seconds after they appear.
    Frames(60 * 4);
    EXPECT_EQ(world().FindObjectOfType<LevelUp>(), nullptr);
}

// The padding works per line: " LEVEL 9" grows from 7 characters to 8, and "+1000" from 5 to 6,
// while "+800" is even already. The bonus belongs to the level just completed, so reaching level
// 11 shows 10 times 100.
TEST(LevelUpText, LinesOfOddLengthGetOneLeadingSpace) {
    EXPECT_EQ(LevelUp::LevelUpText(9), " LEVEL 9\n<size=60>+800<size=45>pts.");
    EXPECT_EQ(LevelUp::LevelUpText(10), "LEVEL 10\n<size=60>+900<size=45>pts.");
    EXPECT_EQ(LevelUp::LevelUpText(11), "LEVEL 11\n<size=60> +1000<size=45>pts.");
}

TEST_F(ScoresTest, TheHighScoreIsSavedOnlyOnceTheScorePassesIt) {
    PlayerData data;
    data.HIGH_SCORE = 500;
    SetPlayer(data);
    StartGame();
    // This call sets the value and the merge count but adds no score. SetPoints then adds the
    // value times its argument: 250 * 2 = 500, exactly the stored high score.
    scores().SetBubblePoints(250, 2);
    scores().SetPoints(2);
    EXPECT_EQ(scores().levelScore, 500);
    EXPECT_FALSE(scores().isHighScoreChanged) << "equal is not passed";
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 500);
    scores().SetPoints(0);
    EXPECT_EQ(scores().levelScore, 500) << "a chain without merges scores nothing";

    // Adds its 2 points directly, without a SetPoints call, giving 502.
    scores().SetSingleBubblePoint(2);
    EXPECT_TRUE(scores().isHighScoreChanged);
    EXPECT_EQ(scores().highScore, 502);
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 502);
    EXPECT_EQ(scores().textScore->text, "502");
    EXPECT_EQ(scores().textHighScore->text, "BEST SCORE: 502");
}

TEST_F(ScoresTest, TheNextRowTimerTakesTheTimeOfTheLevelReachedWhenTheLastOneRanOut) {
    SetPlayerLevel(2);
    StartGame();
    // With equal times the checks below could not tell the old level's timer from the new one's.
    ASSERT_NE(LevelConstants::TIMES[2], LevelConstants::TIMES[3]);
    EXPECT_EQ(scores().levelTime, LevelConstants::TIMES[2]);
    scores().SetBubblePoints(2, kRequired[2]);
    EXPECT_EQ(scores().currentLevel, 3);
    EXPECT_EQ(scores().levelTime, LevelConstants::TIMES[2]) << "the running timer keeps its length";
    const int rowsBefore = rows().Count();
    // The full length of the running timer, plus two frames to be past its end.
    Frames(LevelConstants::TIMES[2] * 60 + 2);
    EXPECT_EQ(scores().levelTime, LevelConstants::TIMES[3]);
    EXPECT_TRUE(scores().timeRestartEffect->activeSelf());
    EXPECT_TRUE(Settle());
    EXPECT_EQ(rows().Count(), rowsBefore + 1) << "the expired timer added a row";
    Frames(60);
    EXPECT_FALSE(scores().timeRestartEffect->activeSelf()) << "the flash lasts one second";
}

TEST_F(ScoresTest, ARowOwedDuringAShotArrivesAfterTheTurn) {
    StartGame();
    const std::vector<std::string> rocks(8, "R");
    // The 32 has no equal in the lowest row, so the shot lands without merging and the row counts
    // stay predictable.
    SetField({rocks, rocks, rocks, {"2", "4", "8", "16", "2", "4", "8", "16"}});
    SetLauncher("32");
    const int rowsBefore = rows().Count();
    // Aim below the field, then let the timer run out while the bubble flies.
    const float left = static_cast<float>(scores().levelTime) - 0.05f;
    // The 0.05 s is three frames and three more come off here, so the shot starts about six frames
    // before the timer runs out.
    Frames(static_cast<int>(left * 60.0f) - 3);
    TakeSounds();
    ShootSlot(-1, 3);
    ASSERT_TRUE(shooter().turn().IsShooting());
    Frames(4);
    EXPECT_TRUE(shooter().turn().IsNewRowAddFromTime()) << "the row waits for the turn to end";
    EXPECT_EQ(rows().Count(), rowsBefore);
    // Reading the sounds here also clears them, so the later count covers just the time after the
    // turn was still in progress.
    EXPECT_EQ(Count(TakeSounds(), "ADD_NEW_ROW"), 0);
    EXPECT_TRUE(Settle());
    EXPECT_FALSE(shooter().turn().IsNewRowAddFromTime());
    EXPECT_EQ(Count(TakeSounds(), "ADD_NEW_ROW"), 1);
    // The shot made a row below the field; the owed row came in at the top.
    EXPECT_EQ(rows().Count(), rowsBefore + 2);
}

TEST_F(ScoresTest, TheRowTimerStandsStillWhileTheLauncherOrTheRowTimerIsHeld) {
    StartGame();
    Frames(60);
    const float fill = scores().imageTimeBar->fillAmount;
    // Proves that the timer was running; a bar that never moved would pass the equality checks
    // below for the wrong reason.
    ASSERT_LT(fill, 1.0f);
    shooter().turn().Hold(Turn::Holder::Pause);
    Frames(120);
    EXPECT_FLOAT_EQ(scores().imageTimeBar->fillAmount, fill);
    shooter().turn().Release(Turn::Holder::Pause);
    // The pause is released first, so this hold is tested on its own.
    shooter().turn().HoldRowTimer();
    Frames(120);
    EXPECT_FLOAT_EQ(scores().imageTimeBar->fillAmount, fill);
    shooter().turn().ReleaseRowTimer();
    Frames(2);
    EXPECT_LT(scores().imageTimeBar->fillAmount, fill);
}

TEST_F(ScoresTest, TheTimePauseCounterHoldsTheTimerForThirtySecondsAndKeepsCountingUnderAPanel) {
    StartGame();
    scores().PauseTime();
    EXPECT_TRUE(scores().imageCounter->gameObject().activeSelf());
    const float fill = scores().imageTimeBar->fillAmount;
    Frames(61);
    // One step is 60 frames of waiting plus one more, which takes the counter from 30 to 29.
    EXPECT_EQ(scores().textCounter->text, "29");
    // The shooter's pause (a panel) does not stop the counter; the row timer's hold does.
    shooter().turn().Hold(Turn::Holder::Pause);
    // Each step waits a second and then a frame.
    Frames(61 * 10);
    // Ten more steps of 61 frames bring 29 down to 19 although the pause is held.
    EXPECT_EQ(scores().counterTime, 19);
    shooter().turn().Release(Turn::Holder::Pause);
    shooter().turn().HoldRowTimer();
    Frames(60 * 5);
    EXPECT_GE(scores().counterTime, 18) << "only a second already started may finish";
    shooter().turn().ReleaseRowTimer();
    // At most 19 steps remain, 19 * 61 = 1159 frames, which fits within the limit of 1500.
    EXPECT_GE(FramesUntil([this] { return !scores().isCounterEnable; }, 60 * 25), 0);
    EXPECT_EQ(scores().counterTime, 0);
    EXPECT_FALSE(scores().imageCounter->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(scores().imageTimeBar->fillAmount, fill) << "no row time passed meanwhile";
}

TEST_F(ScoresTest, EightRowsKeepTheGameGoingTheNinthEndsIt) {
    StartGame();
    SetField(Rows(8));
    EXPECT_FALSE(shooter().turn().IsGameOver());
    EXPECT_FALSE(gameControl().panelGameOver->activeSelf());
    TakeSounds();
    SetField(Rows(9));
    EXPECT_TRUE(shooter().turn().IsGameOver());
    EXPECT_TRUE(gameControl().panelGameOver->activeSelf());
    // Comparing the whole list also rules out a second GAME_OVER or any other sound.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"GAME_OVER"});
    const float timeLeft = scores().imageTimeBar->fillAmount;
    // The death bar still runs and fills to nine ninths; the row timer has stopped.
    Frames(120);
    EXPECT_FLOAT_EQ(scores().imageDeathBar->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(scores().imageTimeBar->fillAmount, timeLeft);
    // A later row count does not end the game a second time.
    scores().SetRowCount();
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ScoresTest, BackToLastShotUndoesTheShotsScoreLevelAndHighScore) {
    PlayerData data;
    data.HIGH_SCORE = 300;
    SetPlayer(data);
    StartGame();
    scores().SetBubblePoints(4, 10);
    // Adds 4 * 1 = 4 points, the score the checkpoint will hold.
    scores().SetPoints(1);
    Frames(120);
    scores().CreateCheckPoint();
    // A copy, so the expected values do not depend on what later calls do to the member.
    const Scores::ScoreCheckPoint saved = scores().scoreCheckPoint;

    // The shot passes the high score and completes the level.
    scores().SetBubblePoints(200, kRequired[0]);
    // Adds 200 * 2 to the 4 points already there, and 404 passes the stored 300.
    scores().SetPoints(2);
    // These three conditions make sure there is a level and a high score to undo.
    ASSERT_EQ(scores().currentLevel, 1);
    ASSERT_EQ(StoredPlayer().HIGH_SCORE, 404);
    ASSERT_TRUE(scores().isHighScoreChanged);

    // No frame runs between the shot and this call, so the completed level is still waiting in the
    // slider queue and has to be dropped from there too.
    scores().BackToLastScores();
    EXPECT_EQ(scores().levelScore, saved.LEVEL_SCORE);
    EXPECT_EQ(scores().totalMergedBubble, 10);
    EXPECT_EQ(scores().currentLevel, 0);
    EXPECT_EQ(scores().sliderLevel, 0);
    EXPECT_EQ(scores().highScore, 300);
    EXPECT_FALSE(scores().isHighScoreChanged);
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 300) << "the undone high score is withdrawn";
    EXPECT_TRUE(scores().sliderValues.empty());
    EXPECT_FLOAT_EQ(scores().sliderLevelScore->value, saved.SLIDER_VALUE);
    // The level the undone shot completed is not shown or rewarded.
    TakeSounds();
    // Three seconds give a leftover slider target the time to show itself as a sound, a banner or
    // a bonus.
    Frames(60 * 3);
    EXPECT_EQ(Count(TakeSounds(), "NEW_LEVEL"), 0);
    EXPECT_EQ(world().FindObjectOfType<LevelUp>(), nullptr);
    EXPECT_EQ(scores().levelScore, saved.LEVEL_SCORE);
}

}  // namespace
}  // namespace twofold::testing
