// Turns SDL events into the frame's touches and keys.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/InputSink.h"
#include "platform/Vec2.h"

union SDL_Event;

namespace engine::sdl {

// The game's name for an SDL key; Alt+Enter is Other.
Key KeyOf(int32_t keycode, uint16_t modifiers);

// Fingers keep small ids while down, the left mouse button acts as one more finger, and
// positions become pixels from the bottom left.
class InputFeeder {
public:
    // The window's size in SDL's window coordinates and its drawable size in pixels; mouse
    // positions come in the first and are scaled to the second.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Starts a frame: ids of touches that ended in the previous frame become free again.
    void BeginFrame();
    // Feeds one event; returns false when it asks the app to quit.
    bool Feed(const SDL_Event& event, InputSink& input);

    // What Feed makes of the events. Finger positions are 0..1 across the window from its
    // top left; mouse positions are window coordinates.
    void FingerDown(int64_t finger, float x, float y, InputSink& input);
    void FingerMove(int64_t finger, float x, float y, InputSink& input);
    void FingerUp(int64_t finger, float x, float y, InputSink& input);
    void MouseDown(int x, int y, InputSink& input);
    void MouseMove(int x, int y, InputSink& input);
    void MouseUp(int x, int y, InputSink& input);
    // Ends every touch as cancelled and lets go of held keys (the window lost focus, so
    // releases may never come).
    void CancelAll(InputSink& input);

private:
    int NewId();
    Vec2 FromWindow(int x, int y) const;
    Vec2 FromNormalised(float x, float y) const;

    std::map<int64_t, int> fingers_;
    std::optional<int> mouse_;
    // Ids of touches that ended this frame: not given out again until the next one.
    std::vector<int> released_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
};

}  // namespace engine::sdl
