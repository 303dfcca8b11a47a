// The score keeper.
#include "flow/Scores.h"

#include "flow/GameControl.h"
#include "grid/Rows.h"
#include "persistence/PlayerDataControl.h"
#include "platform/World.h"
#include "rules/GameConstants.h"
#include "rules/SaturatingMath.h"
#include "shooting/Shooter.h"

namespace twofold {

void Scores::OnCreate() {
    gameControl = world().FindObjectOfType<GameControl>();
    shooter = world().FindObjectOfType<Shooter>();
}

void Scores::OnStart() {
    const PlayerData* data = PlayerDataControl::Instance().PlayerData();
    highScore = gameStartHighScore = data ? data->HIGH_SCORE : 0;
    startLevel = currentLevel = data ? data->CURRENT_LEVEL : 0;
    rowCount = static_cast<float>(GameConstants::START_ROW_COUNT_IN_AREA);
}

void Scores::SetBubblePoints(int value, int mergedBubbleCount) {
    bubblePoints = SaturatingAdd(bubblePoints, value);
    totalMergedBubble = SaturatingAdd(totalMergedBubble, mergedBubbleCount);
}

void Scores::SetPoints(int multiple) {
    if (multiple == 0) return;
    levelScore = SaturatingAdd(levelScore, SaturatingMul(multiple, bubblePoints));
    bubblePoints = 0;
}

void Scores::SetSingleBubblePoint(int value) {
    levelScore = SaturatingAdd(levelScore, value);
    totalMergedBubble = SaturatingAdd(totalMergedBubble, 1);
}

void Scores::CreateCheckPoint() {
    scoreCheckPoint = {levelScore, totalMergedBubble, currentLevel, lastSliderValue, highScore};
}

void Scores::BackToLastScores() {
    levelScore = scoreCheckPoint.LEVEL_SCORE;
    totalMergedBubble = scoreCheckPoint.TOTAL_MERGED_BUBBLE;
    highScore = scoreCheckPoint.HIGH_SCORE;
    isHighScoreChanged = gameStartHighScore < scoreCheckPoint.LEVEL_SCORE;
    currentLevel = scoreCheckPoint.CURRENT_LEVEL;
    lastSliderValue = scoreCheckPoint.SLIDER_VALUE;
}

void Scores::SetRowCount() {
    rowCount = static_cast<float>(Rows::Instance().Count());
    if (rowCount > static_cast<float>(GameConstants::MAX_ROW_COUNT_IN_AREA)) {
        if (shooter) shooter->GameOver();
        if (gameControl) gameControl->GameOver(levelScore, isHighScoreChanged);
    }
}

}  // namespace twofold
