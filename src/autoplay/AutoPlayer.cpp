// The bot's frame: watch the game, then touch as a person would.
#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AimSweep.h"
#include "autoplay/ShotChoice.h"
#include "flow/GameControl.h"
#include "flow/Scores.h"
#include "grid/Rows.h"
#include "persistence/PlayerDataControl.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/UISystem.h"
#include "shooting/BubbleBasket.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

// The one finger the bot touches with.
constexpr int kFinger = 0;
// Frames a panel's tap gets to play out (its hide tween, the next panel's show).
constexpr int kPanelWait = 20;
// Frames an owned bonus gets to load.
constexpr int kBonusWait = 30;
// From this many rows the bot spends owned bonuses.
constexpr int kBonusRows = 7;

// The buttons the bot presses when they are shown and take presses: closing the help, turning
// down the rating (the store page would leave the game), spinning the wheel, resuming a pause
// and restarting at game over.
constexpr std::array<const char*, 5> kPanelButtons = {"Help Close", "Rate No Thanks", "Spin",
                                                      "Resume", "Restart"};

std::optional<Cell> CellOf(const engine::Ref<Bubble>& bubble) {
    if (!bubble) return std::nullopt;
    return Cell{bubble->type, bubble->value};
}

// Where a finger on the button's middle lands: only when it takes presses and nothing drawn
// over it takes the touch first.
std::optional<engine::Vec2> PressablePoint(engine::World& world, const engine::UIButton& button) {
    const engine::UIRect* rect = button.rect();
    if (rect == nullptr || !button.IsPressable()) return std::nullopt;
    const engine::Vec2 middle = (rect->WorldMin() + rect->WorldMax()) * 0.5f;
    const engine::UIRect* hit = world.ui().HitTest(middle);
    for (const engine::GameObject* o = hit ? &hit->gameObject() : nullptr; o != nullptr;
         o = o->parent()) {
        if (o == &button.gameObject()) return middle;
        if (o->GetComponent<engine::UIButton>() != nullptr) break;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> PressablePoint(engine::World& world, const char* name) {
    for (engine::UIButton* b : world.FindObjectsOfType<engine::UIButton>()) {
        if (b->gameObject().name() != name) continue;
        if (auto point = PressablePoint(world, *b)) return point;
    }
    return std::nullopt;
}

}  // namespace

void AutoPlayer::Act(engine::World& world, engine::Input& input) {
    Observe(world);
    if (wait_ > 0) {
        --wait_;
        return;
    }
    Shooter* shooter = world.FindObjectOfType<Shooter>();
    if (shooter == nullptr) {
        // The game scene went under a held aim (a scene load): the finger lifts.
        if (stage_ == Stage::Touched || stage_ == Stage::Moved) input.TouchUp(kFinger, aimScreen_);
        stage_ = Stage::Idle;
        return;
    }
    switch (stage_) {
        case Stage::Touched:
            input.TouchMove(kFinger, aimScreen_);
            stage_ = Stage::Moved;
            return;
        case Stage::Moved:
            input.TouchUp(kFinger, aimScreen_);
            stage_ = Stage::Released;
            return;
        case Stage::Released:
            stage_ = Stage::Idle;
            // An aim that fired nothing is planned again.
            if (shooter->turn().IsShooting()) {
                ++figures_.shots;
                swapped_ = false;
                bonusTried_ = false;
            }
            return;
        case Stage::Idle:
            break;
    }
    if (TapPanelButton(world, input)) {
        wait_ = kPanelWait;
        return;
    }
    const Turn& turn = shooter->turn();
    // A swap under way is a next bubble on its way.
    const bool ready = turn.TakesInput() && !shooter->IsHeldByAd() &&
                       !turn.IsNextBubbleOnItsWay() && shooter->loader->shooterBubble;
    if (!ready || holdShots_) return;
    if (!bonusTried_ && TapOwnedBonus(world, *shooter, input)) {
        bonusTried_ = true;
        wait_ = kBonusWait;
        return;
    }
    PlanShot(world, *shooter, input);
}

void AutoPlayer::Observe(engine::World& world) {
    if (Scores* scores = world.FindObjectOfType<Scores>()) {
        if (scores != scores_.get()) {
            // A game scene built again: a restart, or a new game from the menu.
            scores_ = scores;
            ++figures_.games;
            mergedSeen_ = -1;
            gameOverSeen_ = false;
        }
        figures_.bestScore = std::max(figures_.bestScore, scores->levelScore);
        figures_.highestLevel = std::max(figures_.highestLevel, scores->currentLevel);
        // The merged count is read between turns only, once the game has set it up.
        const Shooter* shooter = world.FindObjectOfType<Shooter>();
        if (shooter != nullptr && (shooter->turn().TakesInput() || shooter->turn().IsGameOver())) {
            const int merged = scores->totalMergedBubble;
            if (mergedSeen_ >= 0 && merged > mergedSeen_) figures_.merges += merged - mergedSeen_;
            mergedSeen_ = merged;
        }
        if (shooter != nullptr && shooter->turn().IsGameOver() && !gameOverSeen_) {
            gameOverSeen_ = true;
            engine::Log::Debug("autoplay: game " + std::to_string(figures_.games) +
                               " over at level " + std::to_string(scores->currentLevel) +
                               ", score " + std::to_string(scores->levelScore) + ", after " +
                               std::to_string(figures_.shots) + " shots");
        }
    }
    if (const Rows* rows = world.FindObjectOfType<Rows>()) {
        for (const FieldRow& row : rows->field().rows) {
            for (const std::optional<Cell>& cell : row.cells) {
                if (cell && cell->type == BubbleTypes::BUBBLE) {
                    figures_.largest = std::max(figures_.largest, cell->value);
                }
            }
        }
    }
}

bool AutoPlayer::TapPanelButton(engine::World& world, engine::Input& input) {
    for (const char* name : kPanelButtons) {
        if (const auto point = PressablePoint(world, name)) {
            TapAt(world, input, *point);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::TapOwnedBonus(engine::World& world, Shooter& shooter, engine::Input& input) {
    const Rows* rows = world.FindObjectOfType<Rows>();
    GameControl* control = world.FindObjectOfType<GameControl>();
    const Bubble* loaded = shooter.loader->shooterBubble.get();
    if (rows == nullptr || control == nullptr || !control->playerData ||
        rows->field().Count() < kBonusRows || shooter.turn().IsBonusUsing() || loaded == nullptr ||
        loaded->type != BubbleTypes::BUBBLE) {
        return false;
    }
    const PlayerData& owned = *control->playerData->PlayerData();
    if (owned.FIREBALL_COUNT > 0) {
        if (const auto point = PressablePoint(world, "Bonus Fireball")) {
            TapAt(world, input, *point);
            return true;
        }
    }
    if (owned.BONUS_BUBBLE > 0) {
        if (const engine::GameObject* basket = world.FindWithTag("Bonus Basket")) {
            TapAt(world, input, basket->position().xy());
            return true;
        }
    }
    return false;
}

void AutoPlayer::PlanShot(engine::World& world, Shooter& shooter, engine::Input& input) {
    const Rows* rows = world.FindObjectOfType<Rows>();
    const BubbleBasket* basket = world.FindObjectOfType<BubbleBasket>();
    const std::optional<Cell> loaded = CellOf(shooter.loader->shooterBubble);
    if (rows == nullptr || basket == nullptr || !loaded) return;
    const std::vector<AimAt> aims = SweepAims(*shooter.aim);
    std::vector<Slot> targets;
    targets.reserve(aims.size());
    for (const AimAt& a : aims)
        targets.push_back(a.target);
    // A bonus bubble is fired, never swapped away.
    const std::optional<Cell> swap =
        swapped_ || shooter.turn().IsBonusUsing() ? std::nullopt : CellOf(basket->bubbleInBasket);
    const std::optional<ShotChoice> choice =
        ChooseShot(rows->field(), *loaded, swap, targets, Rows::RowPitch());
    if (!choice) {
        // Nothing in reach this frame (bubbles still settling): look again shortly.
        wait_ = kPanelWait;
        return;
    }
    if (choice->swap) {
        swapped_ = true;
        if (const engine::GameObject* swapAt = world.FindWithTag("Bubble Basket")) {
            TapAt(world, input, swapAt->position().xy());
        }
        return;
    }
    for (const AimAt& a : aims) {
        if (a.target != choice->target) continue;
        aimScreen_ = ScreenPoint(world, a.point);
        input.TouchDown(kFinger, aimScreen_);
        stage_ = Stage::Touched;
        return;
    }
}

void AutoPlayer::TapAt(engine::World& world, engine::Input& input, engine::Vec2 point) {
    const engine::Vec2 screen = ScreenPoint(world, point);
    input.TouchDown(kFinger, screen);
    input.TouchUp(kFinger, screen);
}

engine::Vec2 AutoPlayer::ScreenPoint(engine::World& world, engine::Vec2 point) const {
    engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) return point;
    return camera->WorldToScreenPoint(engine::Vec3{point, 0.0f}).xy();
}

}  // namespace twofold
