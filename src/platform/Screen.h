// The size of the screen the game draws on, in pixels; the backend sets it.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel are taken as one, so the aspect stays defined.
    static void Set(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

}  // namespace engine
