// Touches and keys of the current frame, fed by the backend (or the script mode) before the
// frame runs. Screen positions are in pixels with the origin at the bottom left.
#pragma once

#include <vector>

#include "platform/InputSink.h"
#include "platform/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom left
    TouchPhase phase = TouchPhase::Began;
    // A touch lifted in the frame it began still begins in that frame; it ends in the next.
    bool endPending = false;
};

class Input final : public InputSink {
public:
    Input();
    ~Input();

    // --- Read by the game ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Any key or button pressed in this frame (touches and the mouse included).
    bool anyKeyDown() const { return anyKeyDown_; }
    // Pressed in this frame (a press and release within the frame counts).
    bool GetKeyDown(Key key) const;
    // Held down now.
    bool GetKey(Key key) const;

    // --- Fed by the backend, between frames ---
    // Starts a new frame's input: ended touches go, the others become stationary.
    void BeginFrame();
    void TouchDown(int fingerId, Vec2 position) override;
    void TouchMove(int fingerId, Vec2 position) override;
    void TouchUp(int fingerId, Vec2 position) override;
    void KeyDown(Key key) override;
    void KeyUp(Key key) override;
    // Lets go of every held key (the window lost focus, so their releases may never come).
    void ReleaseAllKeys() { keysHeld_.clear(); }
    // The app stopped being the one touched: every touch is cancelled, every key let go.
    void CancelAll() override;

private:
    Touch* Find(int fingerId);
    std::vector<Touch> touches_;
    std::vector<Key> keysDown_;
    std::vector<Key> keysHeld_;
    bool anyKeyDown_ = false;
};

}  // namespace engine
