// The score keeper of one game: points with the chain multiplier, level progress counted in
// merged bubbles, the slider and its level-up banners, the row timer, the time-pause counter,
// the death bar, the check point of the last shot, and the row count that ends the game.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/UIImage.h"
#include "platform/UISlider.h"
#include "platform/UIText.h"

namespace twofold {

class AnalyticsControl;
class GameControl;
class PlayerDataControl;
class Rows;
class Shooter;
class SoundControl;

class Scores : public engine::ComponentOf<Scores> {
public:
    struct ScoreCheckPoint {
        int LEVEL_SCORE = 0;
        int TOTAL_MERGED_BUBBLE = 0;
        int CURRENT_LEVEL = 0;
        float SLIDER_VALUE = 0.0f;
        int HIGH_SCORE = 0;
    };

    // Set by the scene.
    engine::Ref<engine::GameObject> templateLevelUp;
    engine::Ref<engine::GameObject> templateBubbleEmptyDestroyEffect;
    engine::Ref<engine::UISlider> sliderLevelScore;
    engine::Ref<engine::UIText> textScore;
    engine::Ref<engine::UIText> textHighScore;
    engine::Ref<engine::UIText> textLevelCurrent;
    engine::Ref<engine::UIText> textLevelNext;
    engine::Ref<engine::UIText> textCounter;
    engine::Ref<engine::UIImage> imageTimeBar;
    engine::Ref<engine::UIImage> imageDeathBar;
    engine::Ref<engine::UIImage> imageCounter;
    engine::Ref<engine::GameObject> timeRestartEffect;
    // Where the level-up banners are shown.
    engine::Ref<engine::GameObject> canvas;
    // What it calls, set by the scene as well.
    engine::Ref<GameControl> gameControl;
    engine::Ref<Shooter> shooter;
    engine::Ref<Rows> rows;
    engine::Ref<SoundControl> sound;
    engine::Ref<PlayerDataControl> playerData;
    engine::Ref<AnalyticsControl> analytics;

    int levelScore = 0;
    int totalMergedBubble = 0;
    int highScore = 0;
    int gameStartHighScore = 0;
    bool isHighScoreChanged = false;
    // Length of the running row timer, seconds.
    int levelTime = 0;
    // The level index reached by totalMergedBubble.
    int currentLevel = 0;
    // The level index at game start; progress is counted from here.
    int startLevel = 0;
    float rowCount = 0.0f;
    // Points of the running merge chain, not yet multiplied.
    int bubblePoints = 0;
    // Slider targets, oldest first: 1.0 for each level passed, then the fraction reached.
    std::vector<float> sliderValues;
    float lastSliderValue = 0.0f;
    // The level the slider and the level texts show; trails currentLevel while level-ups
    // are still animating.
    int sliderLevel = 0;
    ScoreCheckPoint scoreCheckPoint;
    engine::RoutineHandle corTimeOver;
    engine::RoutineHandle corSliderUp;
    bool isCounterEnable = false;
    int counterTime = 0;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;

    void SetBubblePoints(int value, int mergedBubbleCount);
    void SetPoints(int multiple);
    void SetSingleBubblePoint(int value);
    void CreateCheckPoint();
    void BackToLastScores();
    // Reads the row count; more than eight rows end the game.
    void SetRowCount();
    // Starts the 30-second counter that holds the row timer.
    void PauseTime();
    int GetLevelScore() const { return levelScore; }
    int GetCurrentLevel() const { return currentLevel; }

protected:
    void OnStart() override;

private:
    void SetScoreTexts();
    void SetLevelTexts();
    void SetSliderValues();
    void LevelUp();
    void RemoveTimeRestartEffect();
    engine::Routine SliderUp();
    // The row timer. It stands still while a panel holds the launcher, the launcher's turn
    // holds the row timer, an advertisement covers the game or the time-pause counter runs;
    // the counter counts down unless the turn holds the row timer or an advertisement is up.
    engine::Routine TimeOver();
    engine::Routine DeathBar();

    // Set once the ninth row has ended the game; later row counts only move the death bar.
    bool isGameOver_ = false;
};

}  // namespace twofold
