// PNG screenshots drawn by SDL's software renderer, and reading images back.
#pragma once

#include <memory>
#include <string>

#include "platform/Texture.h"

namespace engine {
class World;
}

namespace engine::sdl {

class SurfaceTarget;

// Draws the world through its main camera into a width x height image, with no display
// needed, and writes it to path; false (logged) when the image cannot be made or written.
// The renderer and the textures it has uploaded are kept from one screenshot to the next of
// the same size, so a script that takes many uploads each picture once; every screenshot is
// drawn whole.
class Screenshots {
public:
    Screenshots();
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    bool Save(World& world, const std::string& path, int width, int height);

private:
    std::unique_ptr<SurfaceTarget> target_;
};

// One screenshot, keeping nothing.
bool SaveScreenshot(World& world, const std::string& path, int width, int height);

// The pixels of an image file; nullptr (logged) when it cannot be read.
std::shared_ptr<Texture> ReadImage(const std::string& path);

}  // namespace engine::sdl
