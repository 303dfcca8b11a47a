// Asking the OpenGL driver behind a renderer for its name.
#include "platform/sdl/SoftwareGl.h"

#include <array>
#include <string_view>

namespace engine::sdl {
namespace {

// Judges a renderer by its driver's name, then by a trial on its window. Each test rests on the
// one before: the trial runs only for an OpenGL renderer whose driver string contains a known
// rasteriser name.
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

}  // namespace

bool IsSoftwareGlRendererName(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kRasterisers = {"llvmpipe", "softpipe",
                                                              "Software Rasterizer", "SWR"};
    for (std::string_view name : kRasterisers) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
    // Searching back from position 0 can match only at the start, so "opengl" and "opengles2" pass
    // while "software" does not.
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    // The renderer's context is current once the renderer exists.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    const unsigned char* name = getString(kGlRenderer);
    return name != nullptr && IsSoftwareGlRendererName(reinterpret_cast<const char*>(name));
}

bool KeepsPresentedFrame(SDL_Renderer* renderer) {
    if (SDL_RenderGetWindow(renderer) == nullptr || !DrawsThroughSoftwareGl(renderer)) return false;
    SDL_SetRenderTarget(renderer, nullptr);
    constexpr Uint8 kShades[] = {1, 2, 3};
    // The shades differ so that the pixel read back tells which of the three frames the back
    // buffer holds.
    for (Uint8 shade : kShades) {
        SDL_SetRenderDrawColor(renderer, 0, 0, shade, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0)
        return false;
    // Blue is the lowest byte, so a kept frame reads 0xFF000003; two buffers swapped in turn would
    // give the second frame, 0xFF000002.
    return pixel == 0xFF000000u + kShades[2];
}

}  // namespace engine::sdl
