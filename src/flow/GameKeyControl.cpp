// The game's keys.
#include "flow/GameKeyControl.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "flow/BonusButtons.h"
#include "flow/BonusWheel.h"
#include "flow/GameControl.h"
#include "flow/HelpPanel.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/MathUtil.h"
#include "platform/ScreenOverlay.h"
#include "platform/UIButton.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "shooting/BubbleBasket.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

using engine::Key;

// How far from the gun the key aim's point lies; the aim needs only its direction.
constexpr float kAimReach = 4.0f;

}  // namespace

void GameKeyControl::CheckWired() const {
    RequireWired("GameKeyControl", {{"gameControl", gameControl},
                                    {"shooter", shooter},
                                    {"basket", basket},
                                    {"panelPause", panelPause}});
}

// The angle is measured from straight up, so the sine gives x and the cosine gives y: 0 degrees
// yields (0, 1), and 75 degrees about (0.97, 0.26), up and far to the right.
engine::Vec2 GameKeyControl::AimDirection() const {
    const float radians = aimAngle * engine::kDegToRad;
    return {std::sin(radians), std::cos(radians)};
}

// The top panel is looked up once, before any key acts, and that answer decides the whole frame.
// Back, p, a panel's confirm and play are tried in this order and each ends the frame, so a press
// that closes a panel cannot also reach the launcher.
void GameKeyControl::OnUpdate() {
    // A screen of the platform's (an advertisement) lies over the game: its own buttons
    // answer, not the game's keys.
    if (engine::ScreenOverlay::CoversView(world())) return;
    const engine::Input& input = world().input();
    const TopPanel top = FindTopPanel(*gameControl);
    if (top == TopPanel::Choice) {
        Choose();
    } else {
        // Runs in every frame without the choice on top, so a number enlarged earlier gets its
        // normal size back however the panel was closed.
        Highlight(-1);
    }
    if (input.GetKeyDown(Key::Escape) || input.GetKeyDown(Key::Back)) {
        Back(top);
        return;
    }
    if (input.GetKeyDown(Key::P)) {
        // p pauses the game in play and resumes it from the pause panel; other panels keep it.
        if (top == TopPanel::Pause) {
            panelPause->ShowHidePauseMenu(false);
        } else if (top == TopPanel::None) {
            PauseGame();
        }
        return;
    }
    // Enter and space confirm here but fire in Play, so this return must stand even when neither
    // was pressed: it keeps turning, swapping and the bonus keys from working under a panel.
    if (top != TopPanel::None) {
        if (input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space)) Confirm(top);
        return;
    }
    Play();
}

void GameKeyControl::Back(TopPanel top) {
    switch (top) {
        case TopPanel::Pause:
            panelPause->ShowHidePauseMenu(false);
            break;
        case TopPanel::GameOver:
            gameControl->ReturnMenu();
            break;
        case TopPanel::Choice:
            // The bonus is paid already: folding the choice away shows the field behind it.
            gameControl->panelChangeBubbleSelect->Minimize();
            break;
        case TopPanel::Wheel:
            // The prize is the player's: the wheel waits for its spin.
            break;
        case TopPanel::Rate:
            gameControl->RateRemindMeLater();
            break;
        case TopPanel::Help:
            CloseHelp();
            break;
        case TopPanel::None:
            PauseGame();
            break;
    }
}

void GameKeyControl::CloseHelp() {
    // Both helps arrive as TopPanel::Help, so the pause panel's own is asked first; if it is not
    // shown, the help on top is the first game's.
    if (panelPause->help->IsShown()) {
        panelPause->help->Close();
    } else {
        gameControl->CloseHelpScreen();
    }
}

void GameKeyControl::PauseGame() {
    // With the game over and no panel on top, back and p do nothing, so no pause is laid over the
    // end of a game.
    if (shooter->turn().IsGameOver()) return;
    // The key aim waits under the panel unseen; it is drawn again once the game goes on.
    shooter->DisableLine();
    panelPause->ShowHidePauseMenu(true);
}

void GameKeyControl::Confirm(TopPanel top) {
    switch (top) {
        case TopPanel::Pause:
            panelPause->ShowHidePauseMenu(false);
            break;
        case TopPanel::GameOver:
            gameControl->GameRestart();
            break;
        case TopPanel::Wheel:
            gameControl->bonusWheel->buttonSpin->Press();
            break;
        case TopPanel::Help:
            CloseHelp();
            break;
        case TopPanel::Choice: {
            const auto& buttons = gameControl->panelChangeBubbleSelect->choiceButtons;
            // Choose has run earlier in the same frame and wrapped the index into range. With no
            // buttons it leaves the index alone, and the size test below refuses it; a negative
            // index would become a huge number and be refused too.
            const auto picked = static_cast<size_t>(choiceIndex);
            if (picked < buttons.size()) buttons[picked]->Press();
            break;
        }
        // The rating prompt's answers are the player's to press.
        case TopPanel::Rate:
        case TopPanel::None:
            break;
    }
}

bool GameKeyControl::LauncherTakesInput() const {
    return shooter->turn().TakesInput();
}

void GameKeyControl::Play() {
    const engine::Input& input = world().input();
    if (input.touchCount() > 0) {
        // A finger aims: the keys take the aim again at their next turn.
        isKeyAiming = false;
        // A key still down when the finger lifts starts again at the slow speed. The angle itself
        // is kept, so the key aim goes on from where it was.
        heldTime_ = 0.0f;
        return;
    }
    if (input.GetKeyDown(Key::Tab) && LauncherTakesInput()) {
        if (const engine::Camera* camera = engine::Camera::Main(world())) {
            // SwapControl is given a screen point, so the basket's world position goes through the
            // camera first; without a main camera the press does nothing.
            shooter->SwapControl(camera->WorldToScreenPoint(basket->gameObject().position()));
            shooter->DisableLine();
        }
        return;
    }
    constexpr std::array<Key, 4> kBonusKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    for (size_t i = 0; i < kBonusKeys.size(); ++i) {
        if (input.GetKeyDown(kBonusKeys[i])) PressBonusButton(static_cast<int>(i));
    }
    Turn();
    const bool fire =
        input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::Space) || input.GetKeyDown(Key::Enter);
    if (fire) isKeyAiming = true;
    // Turn has already run, so the angle can be changed while the launcher refuses input; only the
    // line and the shot wait. A fire press made then is not stored, though it leaves the key aim
    // on.
    if (!isKeyAiming || !LauncherTakesInput()) return;
    // Must come before Shoot, which takes no direction: a fire press that is the first key used
    // still leaves with the launcher aimed at the present angle.
    AimLauncher();
    if (fire) shooter->Shoot();
}

void GameKeyControl::Turn() {
    const engine::Input& input = world().input();
    if (input.GetKeyDown(Key::Down)) {
        aimAngle = 0.0f;
        isKeyAiming = true;
    }
    const bool left = input.GetKey(Key::Left) || input.GetKeyDown(Key::Left);
    const bool right = input.GetKey(Key::Right) || input.GetKeyDown(Key::Right);
    // Neither key or both at once: the aim stays, and the next hold starts slowly again.
    if (left == right) {
        heldTime_ = 0.0f;
        return;
    }
    float step = 0.0f;
    // The first frame of a press turns by a fixed step whatever the frame time, so single taps
    // give fine, repeatable corrections.
    if (input.GetKeyDown(left ? Key::Left : Key::Right)) {
        step = tapStep;
        heldTime_ = 0.0f;
    } else {
        const float dt = world().clock().deltaTime();
        // Speed grows with the time held, up to the cap: with the default values, 0.5 s gives 30 +
        // 90 * 0.5 = 75 degrees per second, and 110 is reached after about 0.9 s. Multiplying by
        // the frame time keeps the turn independent of the frame rate.
        step = std::min(maxTurnSpeed, turnSpeed + turnSpeedGrowth * heldTime_) * dt;
        heldTime_ += dt;
    }
    aimAngle = std::clamp(aimAngle + (right ? step : -step), -maxAngle, maxAngle);
    isKeyAiming = true;
}

void GameKeyControl::AimLauncher() {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr || !shooter->shooterGun) return;
    const engine::Vec2 gun = shooter->shooterGun->position().xy();
    // A gun at (0, -3) with the angle at 0 gives the point (0, 1). It is then turned into a screen
    // position, the form in which CreateShooterLine takes its aim.
    const engine::Vec3 point{gun + AimDirection() * kAimReach, 0.0f};
    const engine::Vec3 screen = camera->WorldToScreenPoint(point);
    shooter->CreateShooterLine({screen.x, screen.y, 0.0f});
}

void GameKeyControl::Choose() {
    const engine::Input& input = world().input();
    const int count = static_cast<int>(gameControl->panelChangeBubbleSelect->choiceButtons.size());
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    if (input.GetKeyDown(Key::Left)) --choiceIndex;
    if (input.GetKeyDown(Key::Right)) ++choiceIndex;
    // Wraps at both ends. Adding count handles the negative remainder: with 5 buttons, -1 becomes
    // (-1 + 5) % 5 = 4, and 5 becomes 0.
    choiceIndex = (choiceIndex % count + count) % count;
    Highlight(choiceIndex);
}

void GameKeyControl::Highlight(int index) {
    engine::GameObject* next = nullptr;
    if (index >= 0) {
        const auto& button =
            gameControl->panelChangeBubbleSelect->choiceButtons[static_cast<size_t>(index)];
        next = &button->gameObject();
    }
    // Called every frame, so scales are touched only when the pick changes; this also covers
    // nothing picked before and nothing now.
    if (highlighted_.get() == next) return;
    // The old pick shrinks before the new one grows, so one button at most is enlarged. It returns
    // to scale one, not to a remembered size.
    if (highlighted_) highlighted_->SetLocalScale(engine::Vec3::One());
    highlighted_ = next;
    if (next != nullptr) {
        next->SetLocalScale(engine::Vec3{choiceHighlightScale, choiceHighlightScale, 1.0f});
    }
}

void GameKeyControl::PressBonusButton(int index) {
    // The order here sets which digit presses which button: 1 changes the bubble, 2 is the time
    // bonus, 3 goes back a shot, 4 is the fireball. The index is not checked, so it must stay
    // within 0 to 3, as Play's loop keeps it.
    const std::array<const engine::Ref<BonusButtons>*, 4> buttons{
        &gameControl->bonusButtonChangeBubble, &gameControl->bonusButtonTimeReload,
        &gameControl->bonusButtonBackToLastShoot, &gameControl->bonusButtonFireball};
    const engine::Ref<BonusButtons>& bonus = *buttons[static_cast<size_t>(index)];
    bonus->button->Press();
}

}  // namespace twofold
