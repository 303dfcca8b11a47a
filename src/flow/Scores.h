// The score keeper of one game: points with the chain multiplier, merged-bubble progress,
// the check point of the last shot, and the row count that ends the game.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class GameControl;
class Shooter;

class Scores : public engine::ComponentOf<Scores> {
public:
    struct ScoreCheckPoint {
        int LEVEL_SCORE = 0;
        int TOTAL_MERGED_BUBBLE = 0;
        int CURRENT_LEVEL = 0;
        float SLIDER_VALUE = 0.0f;
        int HIGH_SCORE = 0;
    };

    engine::Ref<GameControl> gameControl;
    engine::Ref<Shooter> shooter;

    int levelScore = 0;
    int totalMergedBubble = 0;
    int highScore = 0;
    int gameStartHighScore = 0;
    bool isHighScoreChanged = false;
    int levelTime = 0;
    int currentLevel = 0;
    int startLevel = 0;
    float rowCount = 0.0f;
    int bubblePoints = 0;
    float lastSliderValue = 0.0f;
    ScoreCheckPoint scoreCheckPoint;
    // Holds the row timer and the time-pause counter.
    bool IsPaused = false;

    void SetBubblePoints(int value, int mergedBubbleCount);
    void SetPoints(int multiple);
    void SetSingleBubblePoint(int value);
    void CreateCheckPoint();
    void BackToLastScores();
    void SetRowCount();
    int GetLevelScore() const { return levelScore; }
    int GetCurrentLevel() const { return currentLevel; }

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace twofold
