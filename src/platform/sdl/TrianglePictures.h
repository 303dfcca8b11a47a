// Triangle lists drawn by us for SDL's software renderer, whose own triangle drawing takes a
// generic path for every pixel (a fifth of a frame while aiming: the aim line is a textured
// mesh). A group of triangles is drawn once into a picture of the pixels it covers, by the
// software renderer's rules (corners cut to whole pixels, pixel centres, the top-left rule,
// the nearest texel), and the picture is copied with blending, a fast path. A picture is kept
// while it is drawn frame after frame (the aim held still) and freed soon after.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Texture.h"
#include "platform/sdl/Picture.h"

namespace engine::sdl {

class TrianglePictures {
public:
    // Frames a picture may go undrawn before it is freed.
    static constexpr uint64_t kKeepFrames = 2;

    explicit TrianglePictures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The triangle list (positions in target pixels, texture coordinates from 0 to 1) over
    // texels (nullptr: white) whose pixels have the given key, on a target of the given size.
    // No texture when it covers no pixel of the target or the renderer refused one.
    Picture Get(const Texture* texels, uint64_t texelsKey, std::span<const SDL_Vertex> vertices,
                int targetWidth, int targetHeight);
    // Ends a frame: frees pictures not drawn for kKeepFrames.
    void EndFrame() { kept_.EndFrame(); }
    size_t size() const { return kept_.size(); }

private:
    SDL_Renderer* renderer_;
    KeptPictures kept_{renderer_, kKeepFrames};
    std::vector<Uint32> pixels_;
};

}  // namespace engine::sdl
