// Whether an SDL renderer draws through OpenGL on a driver that rasterises on the CPU (a
// machine or virtual machine without a working GPU driver). There, SDL's own software
// renderer draws the game's frames at a fraction of the CPU time.
#pragma once

#include <SDL.h>

#include <string_view>

namespace engine::sdl {

// The driver names of the CPU rasterisers of the usual OpenGL implementations.
bool IsSoftwareGlRendererName(std::string_view glRenderer);

// True for an OpenGL or OpenGL ES renderer whose driver is one of those.
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer);

}  // namespace engine::sdl
