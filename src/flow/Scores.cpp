// The score keeper.
#include "flow/Scores.h"

#include <algorithm>
#include <string>

#include "flow/GameControl.h"
#include "flow/LevelUp.h"
#include "grid/FieldRules.h"
#include "grid/Rows.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/PlayerDataControl.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/GameConstants.h"
#include "rules/LevelConstants.h"
#include "rules/RequireWired.h"
#include "rules/SaturatingMath.h"
#include "services/AnalyticsControl.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

// Keeps score, level progress, the row timer and the death bar for one game. Calls from play
// change the totals at once, while endless routines started in OnStart move the slider and bars
// towards them frame by frame. Progress passes through sliderValues: SetSliderValues queues
// targets and SliderUp consumes them, calling LevelUp at each full slider. So currentLevel is the
// level reached and sliderLevel the one on show. CreateCheckPoint must run before the shot that
// BackToLastScores is to undo.
constexpr float kSliderSpeed = 0.75f;
constexpr float kDeathBarSpeed = 0.5f;
constexpr double kTimeRestartEffectTime = 1.0;
constexpr double kCounterEffectTime = 3.0;

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    text->text = value;
}

}  // namespace

void Scores::CheckWired() const {
    // The names are matched by hand, so a new scene reference has to be added to this list to be
    // checked at all.
    RequireWired("Scores", {{"templateLevelUp", templateLevelUp},
                            {"templateBubbleEmptyDestroyEffect", templateBubbleEmptyDestroyEffect},
                            {"sliderLevelScore", sliderLevelScore},
                            {"textScore", textScore},
                            {"textHighScore", textHighScore},
                            {"textLevelCurrent", textLevelCurrent},
                            {"textLevelNext", textLevelNext},
                            {"textCounter", textCounter},
                            {"imageTimeBar", imageTimeBar},
                            {"imageDeathBar", imageDeathBar},
                            {"imageCounter", imageCounter},
                            {"timeRestartEffect", timeRestartEffect},
                            {"canvas", canvas},
                            {"gameControl", gameControl},
                            {"shooter", shooter},
                            {"rows", rows},
                            {"sound", sound},
                            {"playerData", playerData},
                            {"analytics", analytics}});
}

// The clamp comes first because the level is used as an index into the LevelConstants tables. Each
// value a routine works from, such as levelTime for TimeOver and rowCount for DeathBar, is set
// before that routine starts.
void Scores::OnStart() {
    const PlayerData& data = *playerData->PlayerData();
    highScore = gameStartHighScore = data.HIGH_SCORE;
    SetScoreTexts();
    startLevel = sliderLevel = currentLevel = LevelConstants::Clamp(data.CURRENT_LEVEL);
    SetLevelTexts();
    corSliderUp = StartRoutine(SliderUp());
    levelTime = LevelConstants::TIMES[currentLevel];
    corTimeOver = StartRoutine(TimeOver());
    rowCount = static_cast<float>(GameConstants::START_ROW_COUNT_IN_AREA);
    StartRoutine(DeathBar());
}

// The points only wait in bubblePoints until SetPoints banks them, but the bubble count moves the
// level progress at once.
void Scores::SetBubblePoints(int value, int mergedBubbleCount) {
    bubblePoints = SaturatingAdd(bubblePoints, value);
    totalMergedBubble = SaturatingAdd(totalMergedBubble, mergedBubbleCount);
    SetSliderValues();
}

void Scores::SetPoints(int multiple) {
    // Zero leaves bubblePoints pending for a later call. Otherwise 24 pending points with a
    // multiple of 3 add 72 and the pending sum starts again from 0.
    if (multiple == 0) return;
    levelScore = SaturatingAdd(levelScore, SaturatingMul(multiple, bubblePoints));
    SetScoreTexts();
    bubblePoints = 0;
}

// Goes straight to the score, without a multiplier and without touching the points pending for the
// chain.
void Scores::SetSingleBubblePoint(int value) {
    levelScore = SaturatingAdd(levelScore, value);
    totalMergedBubble = SaturatingAdd(totalMergedBubble, 1);
    SetSliderValues();
    SetScoreTexts();
}

void Scores::SetScoreTexts() {
    SetText(textScore, std::to_string(levelScore));
    // Besides drawing, this stores a new record, so any change of levelScore followed by this call
    // is covered. A score that only equals the best writes nothing.
    if (highScore < levelScore) {
        PlayerData& data = *playerData->PlayerData();
        data.HIGH_SCORE = levelScore;
        playerData->Save();
        highScore = data.HIGH_SCORE;
        isHighScoreChanged = true;
    }
    SetText(textHighScore, "BEST SCORE: " + std::to_string(highScore));
}

void Scores::SetLevelTexts() {
    SetText(textLevelCurrent, std::to_string(sliderLevel + 1));
    SetText(textLevelNext, std::to_string(sliderLevel + 2));
}

void Scores::SetSliderValues() {
    const auto& required = LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE;
    constexpr int kLast = LevelConstants::LEVEL_COUNT - 1;
    // A level is passed when the total reaches its cumulative requirement. The last level is
    // never passed, so the level stays within the tables.
    long long passed = 0;
    // Counted afresh from startLevel on each call, because totalMergedBubble covers the whole
    // game. If the first two requirements were 10 and 15, a total of 12 from level 0 would pass
    // one level and leave 2, queuing 1.0 and then 2/15, about 0.13.
    int level = startLevel;
    while (level < kLast && passed + required[level] <= totalMergedBubble) {
        passed += required[level];
        ++level;
    }
    // Starts at the old currentLevel, so levels queued by an earlier call are not queued twice.
    for (int i = currentLevel; i < level; ++i)
        sliderValues.push_back(1.0f);
    currentLevel = level;
    // Only a new level changes the record; the file is written when it does.
    PlayerData& data = *playerData->PlayerData();
    if (data.CURRENT_LEVEL != currentLevel) {
        data.CURRENT_LEVEL = currentLevel;
        playerData->Save();
    }
    const int requirement = required[currentLevel];
    // Only the last level can hold a remainder as large as its requirement; its slider
    // stops short of full so it never shows a level-up past the tables.
    const long long remainder =
        std::min<long long>(totalMergedBubble - passed, requirement > 0 ? requirement - 1 : 0);
    lastSliderValue =
        requirement > 0 ? static_cast<float>(remainder) / static_cast<float>(requirement) : 0.0f;
    sliderValues.push_back(lastSliderValue);
}

engine::Routine Scores::SliderUp() {
    for (;;) {
        if (!sliderValues.empty()) {
            const float target = sliderValues.front();
            engine::UISlider& slider = *sliderLevelScore;
            // The exact comparison relies on MoveTowards ending on the target itself. At 0.75 a
            // second, a full slide from 0 to 1 takes about 1.33 seconds.
            if (slider.value != target) {
                slider.value = engine::MoveTowards(slider.value, target,
                                                   kSliderSpeed * world().clock().deltaTime());
            } else {
                // Only a passed level queues 1.0, so a full slider means a level-up. It restarts
                // from 0 so that the next target is approached from the empty end.
                if (slider.value == 1.0f) {
                    slider.value = 0.0f;
                    LevelUp();
                }
                sliderValues.erase(sliderValues.begin());
            }
        }
        co_await engine::NextFrame();
    }
}

void Scores::LevelUp() {
    engine::GameObject& banner =
        world().Instantiate(*templateLevelUp, engine::Vec3{0.0f, 0.0f, 0.0f});
    banner.SetPosition(banner.position() + engine::Vec3{0.0f, 2.0f, 0.0f});
    // The class name is qualified because inside Scores a plain LevelUp means this method.
    if (auto* text = banner.GetComponent<twofold::LevelUp>()) {
        // Runs before sliderLevel is raised: leaving index 0 announces level 2, the number the
        // level texts show for index 1.
        text->SetLevelUpText(sliderLevel + 2);
    }
    banner.SetParent(canvas.get(), true);
    banner.SetLocalScale(engine::Vec3::One());
    sliderLevel += 1;
    sound->PlaySound(SoundIndex::NEW_LEVEL);
    SetLevelTexts();
    // Uses the raised index, so leaving index 0 pays LEVEL_POINT once and leaving index 1 pays it
    // twice.
    levelScore = SaturatingAdd(levelScore, SaturatingMul(sliderLevel, LevelConstants::LEVEL_POINT));
    SetScoreTexts();
    gameControl->WheelSpin();
    analytics->LevelUp();
}

engine::Routine Scores::TimeOver() {
    float elapsed = 0.0f;
    while (elapsed < static_cast<float>(levelTime)) {
        const Turn& turn = shooter->turn();
        const bool shooterPaused = turn.IsPaused();
        const bool held = turn.IsRowTimerHeld();
        const bool heldByAd = gameControl->IsHeldByAd();
        // Held frames add nothing to elapsed, so the timer resumes where it stopped. With a
        // levelTime of 20, 5 elapsed seconds leave the bar at 0.75.
        if (!shooterPaused && !held && !heldByAd && !isCounterEnable) {
            elapsed += world().clock().deltaTime();
            imageTimeBar->fillAmount =
                engine::Lerp(1.0f, 0.0f, elapsed / static_cast<float>(levelTime));
        }
        // A paused launcher does not stop this counter. The holds are read before each one-second
        // wait, so one that begins during the wait does not prevent that tick.
        if (!held && !heldByAd && isCounterEnable) {
            co_await engine::WaitSeconds(1.0);
            counterTime -= 1;
            SetText(textCounter, std::to_string(counterTime));
            if (counterTime <= 0) {
                isCounterEnable = false;
                engine::GameObject& counter = imageCounter->gameObject();
                counter.SetActive(false);
                world().Destroy(
                    &world().Instantiate(*templateBubbleEmptyDestroyEffect, counter.position()),
                    kCounterEffectTime);
            }
        }
        co_await engine::NextFrame();
    }
    timeRestartEffect->SetActive(true);
    // Drops a hide still pending from an earlier run, which would otherwise cut the new effect
    // short.
    CancelInvoke("RemoveTimeRestartEffect");
    Invoke("RemoveTimeRestartEffect", kTimeRestartEffectTime,
           [this] { RemoveTimeRestartEffect(); });
    shooter->AddTimeUpRow();
    // The length is chosen only here, between runs, so a level passed while the timer runs changes
    // the next run and not the current one. This routine then ends and its successor takes over.
    levelTime = LevelConstants::TIMES[currentLevel];
    corTimeOver = StartRoutine(TimeOver());
}

void Scores::RemoveTimeRestartEffect() {
    timeRestartEffect->SetActive(false);
}

void Scores::PauseTime() {
    // The counter is set, not added to, so a second call while it runs starts the full duration
    // again.
    counterTime = GameConstants::BONUS_TIME_PUASE_DURATION;
    imageCounter->gameObject().SetActive(true);
    isCounterEnable = true;
}

engine::Routine Scores::DeathBar() {
    for (;;) {
        // The bar is full at one row more than the area's maximum.
        const float full = static_cast<float>(GameConstants::MAX_ROW_COUNT_IN_AREA + 1);
        imageDeathBar->fillAmount =
            engine::MoveTowards(imageDeathBar->fillAmount, rowCount / full,
                                kDeathBarSpeed * world().clock().deltaTime());
        co_await engine::NextFrame();
    }
}

void Scores::SetRowCount() {
    rowCount = static_cast<float>(rows->Count());
    // rowCount is already updated here, so the death bar follows later changes even after the game
    // has ended.
    if (isGameOver_ || !IsOverfull(rows->field())) return;
    isGameOver_ = true;
    // Stops the row timer and the slider, so queued level-ups no longer add points. DeathBar is
    // stopped as well and is started again to finish its move.
    StopAllRoutines();
    StartRoutine(DeathBar());
    shooter->GameOver();
    gameControl->GameOver(levelScore, isHighScoreChanged);
}

void Scores::CreateCheckPoint() {
    // The values follow the member order of ScoreCheckPoint; two swapped ints would still compile.
    // lastSliderValue is kept because the visible slider may still be on its way there.
    scoreCheckPoint = {levelScore, totalMergedBubble, currentLevel, lastSliderValue, highScore};
}

void Scores::BackToLastScores() {
    StopRoutine(corSliderUp);
    levelScore = scoreCheckPoint.LEVEL_SCORE;
    totalMergedBubble = scoreCheckPoint.TOTAL_MERGED_BUBBLE;
    highScore = scoreCheckPoint.HIGH_SCORE;
    // Compared with the best at game start, since highScore may have risen during this game. With
    // 500 at the start and 450 at the check point, the flag is false even if the undone shot
    // reached 600.
    isHighScoreChanged = gameStartHighScore < scoreCheckPoint.LEVEL_SCORE;
    // The record goes back before SetScoreTexts, which compares the restored score with the
    // restored best.
    playerData->PlayerData()->HIGH_SCORE = highScore;
    playerData->Save();
    SetScoreTexts();
    currentLevel = sliderLevel = scoreCheckPoint.CURRENT_LEVEL;
    SetLevelTexts();
    sliderLevelScore->value = scoreCheckPoint.SLIDER_VALUE;
    lastSliderValue = scoreCheckPoint.SLIDER_VALUE;
    // Targets queued by the undone shot must go, or the new routine would play their level-ups.
    sliderValues.clear();
    corSliderUp = StartRoutine(SliderUp());
}

}  // namespace twofold
