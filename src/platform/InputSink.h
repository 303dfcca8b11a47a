// Where touches and keys are fed: the frame's Input, or anything that passes them on to it
// (a recorder of the window's input).
#pragma once

#include "platform/Vec2.h"

namespace engine {

// The keys the game reads by name; every other key is Other. Back is the phone's back key.
enum class Key {
    Escape,
    Back,
    F11,
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    Tab,
    P,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Other,
};

// Screen positions are in pixels with the origin at the bottom left.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void TouchDown(int fingerId, Vec2 position) = 0;
    virtual void TouchMove(int fingerId, Vec2 position) = 0;
    virtual void TouchUp(int fingerId, Vec2 position) = 0;
    virtual void KeyDown(Key key) = 0;
    virtual void KeyUp(Key key) = 0;
    // The app stopped being the one touched: every touch is cancelled, every key let go.
    virtual void CancelAll() = 0;
};

}  // namespace engine
