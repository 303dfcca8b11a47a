// The pictures of the game screen's controls and panels, drawn in code in the field's style:
// bonus buttons and their icons, the pause button, bars, level badges, the wheel, cards and
// buttons of the panels, the level-up ribbon and small effect sprites.
#pragma once

#include "platform/Color.h"
#include "platform/Texture.h"
#include "rules/RewardType.h"

namespace twofold::art {

// Pictures drawn at a size in world units are painted at this many pixels per unit, enough
// for a 1080 x 2400 screen.
constexpr float kHudPixelsPerUnit = 128.0f;

// A bonus button: a round badge with the bonus's icon.
engine::TexturePtr BonusButton(RewardType type);
// The face that takes a hidden bonus button's place, and the one in an empty bonus basket.
engine::TexturePtr Emoji();
engine::TexturePtr PauseButton();

// Small symbols: a clock (time bar and counter), a warning sign (death bar), an arrow
// pointing down (the bubble choice panel's minimise button).
engine::TexturePtr ClockIcon();
engine::TexturePtr WarningIcon();
engine::TexturePtr ArrowDown();

// A round badge behind a level number.
engine::TexturePtr LevelBadge(engine::Color color);
// A rounded bar of this size in world units: its dark groove, or its fill in a colour.
engine::TexturePtr BarBack(float width, float height);
engine::TexturePtr BarFill(float width, float height, engine::Color color);

// A panel's card and a panel button in a colour, each painted once and stretched to the size
// it is shown at (their corners are round enough to take it).
engine::TexturePtr Card();
engine::TexturePtr PanelButton(engine::Color color);

// The bonus wheel: eight 45-degree sectors laid out clockwise from twelve o'clock, sector k
// showing the prize of sector k mod 4 (time pause, fireball, back to last shot, change
// bubble), so that a wheel turned counter-clockwise by a degrees has the prize of sector
// a / 45 under the pointer at the top. The pointer points down.
engine::TexturePtr Wheel();
engine::TexturePtr WheelPointer();

// The level-up banner's ribbon; a star for effects.
engine::TexturePtr Ribbon();
engine::TexturePtr Star();

}  // namespace twofold::art
