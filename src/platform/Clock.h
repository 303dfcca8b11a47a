// Frame time and game time. Game time is kept in double so that equal steps add up exactly
// enough for waits to resume on the frame that the timings assume.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    // Starts a new frame of dt seconds; a held clock runs frames of no time.
    void Advance(double dt) {
        if (held_) dt = 0.0;
        deltaTime_ = dt;
        time_ += dt;
        ++frameCount_;
    }
    // Seconds of game time at the start of this frame.
    double time() const { return time_; }
    // The length of this frame in seconds.
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    double deltaTimeExact() const { return deltaTime_; }
    // Frames run so far; the frame now running has this number.
    uint64_t frameCount() const { return frameCount_; }
    // While held, frames go on running but game time stands still, so every animation,
    // wait and delayed call holds where it is.
    void SetHeld(bool held) { held_ = held; }
    // Two times within this much of each other count as equal (waits, delayed calls).
    static constexpr double kEpsilon = 1e-7;

private:
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    uint64_t frameCount_ = 0;
    bool held_ = false;
};

}  // namespace engine
