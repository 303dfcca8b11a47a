// SDL events to touches and keys.
#include "platform/sdl/InputFeeder.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

// Turns SDL events into touches and key presses for an InputSink. Feed sorts the events; fingers
// and the left mouse button both become touches with small ids, drawn from one shared pool so that
// they never clash. An id is held from press to release, then set aside in released_ until
// BeginFrame, which therefore has to run before each frame's events are fed. Positions are scaled
// to pixels by the sizes last given to SetSizes and flipped, so that y grows upwards.
Key KeyOf(SDL_Keycode key, uint16_t modifiers) {
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_F11:
            return Key::F11;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Alt+Enter belongs to the window (fullscreen), not to the game.
            return (modifiers & KMOD_ALT) != 0 ? Key::Other : Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_p:
            return Key::P;
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return Key::Digit4;
        default:
            return Key::Other;
    }
}

// Sizes below one are raised to one, because FromWindow divides by the window's size.
void InputFeeder::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

void InputFeeder::BeginFrame() {
    // From here on the ids that ended in the last frame may be given out again.
    released_.clear();
}

int InputFeeder::NewId() {
    // The lowest id neither held nor ended this frame, so an ended touch is not overwritten
    // by a new one before the game has seen it end.
    for (int id = 0;; ++id) {
        // With ids 0 and 2 held and 1 released this frame, the result is 3. An empty mouse_ equals
        // no id, so it blocks none.
        const bool held = std::any_of(fingers_.begin(), fingers_.end(),
                                      [id](const auto& f) { return f.second == id; }) ||
                          mouse_ == id;
        if (!held && std::find(released_.begin(), released_.end(), id) == released_.end())
            return id;
    }
}

// Mouse positions come in window units, which may be larger than pixels. In a window of 800 by 600
// with 1600 by 1200 pixels, (100, 50) becomes (200, 1100).
Vec2 InputFeeder::FromWindow(int x, int y) const {
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {static_cast<float>(x) * sx,
            static_cast<float>(pixelHeight_) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window, so its size in window units plays no
// part. On 1600 by 1200 pixels, (0.25, 0.25) becomes (400, 900).
Vec2 InputFeeder::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

void InputFeeder::FingerDown(int64_t finger, float x, float y, InputSink& input) {
    // A second press of a finger already down is ignored; a new id would replace the old one,
    // whose touch would then never end.
    if (fingers_.contains(finger)) return;
    const int id = NewId();
    fingers_[finger] = id;
    input.TouchDown(id, FromNormalised(x, y));
}

void InputFeeder::FingerMove(int64_t finger, float x, float y, InputSink& input) {
    // A finger that is not held, for example one cancelled while still on the screen, moves
    // nothing.
    if (auto it = fingers_.find(finger); it != fingers_.end())
        input.TouchMove(it->second, FromNormalised(x, y));
}

void InputFeeder::FingerUp(int64_t finger, float x, float y, InputSink& input) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    input.TouchUp(it->second, FromNormalised(x, y));
    // The id has to be saved before the erase, which makes the iterator invalid.
    released_.push_back(it->second);
    fingers_.erase(it);
}

void InputFeeder::MouseDown(int x, int y, InputSink& input) {
    if (mouse_) return;
    mouse_ = NewId();
    input.TouchDown(*mouse_, FromWindow(x, y));
}

void InputFeeder::MouseMove(int x, int y, InputSink& input) {
    // Movement counts only while the button is down; plain hovering is not passed on.
    if (mouse_) input.TouchMove(*mouse_, FromWindow(x, y));
}

void InputFeeder::MouseUp(int x, int y, InputSink& input) {
    // A release can arrive after CancelAll has already ended the touch, and must not end it twice.
    if (!mouse_) return;
    input.TouchUp(*mouse_, FromWindow(x, y));
    released_.push_back(*mouse_);
    mouse_.reset();
}

// The sink is told once for everything, then the ids are set aside as after normal releases. Later
// moves and releases of the cancelled fingers find no entry and are dropped until a new press.
void InputFeeder::CancelAll(InputSink& input) {
    input.CancelAll();
    for (const auto& [finger, id] : fingers_)
        released_.push_back(id);
    fingers_.clear();
    if (mouse_) {
        released_.push_back(*mouse_);
        mouse_.reset();
    }
}

// Returns false only when the program should end; events of no interest still return true.
bool InputFeeder::Feed(const SDL_Event& event, InputSink& input) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            // Without focus the matching releases may never arrive, so touches would otherwise
            // stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                CancelAll(input);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAll(input);
            break;
        case SDL_KEYDOWN:
            // Repeats that the system sends while a key is held are dropped, so one press gives
            // one KeyDown.
            if (event.key.repeat == 0)
                input.KeyDown(KeyOf(event.key.keysym.sym, event.key.keysym.mod));
            break;
        case SDL_KEYUP:
            input.KeyUp(KeyOf(event.key.keysym.sym, event.key.keysym.mod));
            break;
        case SDL_FINGERDOWN:
            FingerDown(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y, input);
            break;
        case SDL_FINGERMOTION:
            FingerMove(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y, input);
            break;
        case SDL_FINGERUP:
            FingerUp(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y, input);
            break;
        // Mouse events that SDL makes from touches are skipped: the finger events carry them.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // Only the left button makes a touch; any other one is reported as a press of an
            // unnamed key.
            if (event.button.button == SDL_BUTTON_LEFT)
                MouseDown(event.button.x, event.button.y, input);
            else
                input.KeyDown(Key::Other);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                MouseMove(event.motion.x, event.motion.y, input);
            break;
        case SDL_MOUSEBUTTONUP:
            // Releases of other buttons are ignored, so they cannot end a touch the left button
            // still holds.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                MouseUp(event.button.x, event.button.y, input);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine::sdl
