// The backend without a window or audio device.
//
//     engine::headless::HeadlessBackend backend;
//     for (int i = 0; i < frames; ++i)
//         world.Step(backend.FrameTime());
//     backend.Screenshot(world, "frame.png", 540, 960);
#pragma once

#include <string>

namespace engine {
class World;
}

namespace engine::headless {

// Frames of exactly 1/60 s, and screenshots of the current frame drawn off screen.
class HeadlessBackend {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    // The screen the game lays itself out for, in pixels.
    explicit HeadlessBackend(int screenWidth = 1080, int screenHeight = 1920);

    double FrameTime() const { return kFrameTime; }
    // The current frame as a PNG of the given size; false (logged) on failure.
    bool Screenshot(World& world, const std::string& path, int width, int height) const;
};

}  // namespace engine::headless
