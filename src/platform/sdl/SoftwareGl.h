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

// Whether a window's OpenGL renderer on a CPU rasteriser still holds the last frame it
// presented, so that the next frame need only draw what changed. Such a driver presents by
// copying its back buffer out and leaves it as it was; that is checked, not assumed, by
// presenting three near-black frames and reading the back buffer. False for every other
// renderer: a GPU's buffers change hands at each present.
bool KeepsPresentedFrame(SDL_Renderer* renderer);

}  // namespace engine::sdl
