// The headless backend: the screen size and the software-rendered screenshot.
#include "platform/headless/HeadlessBackend.h"

#include "platform/Screen.h"
#include "platform/sdl/Screenshot.h"

namespace engine::headless {

HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight) {
    Screen::Set(screenWidth, screenHeight);
}

bool HeadlessBackend::Screenshot(World& world, const std::string& path, int width,
                                 int height) const {
    return sdl::SaveScreenshot(world, path, width, height);
}

}  // namespace engine::headless
