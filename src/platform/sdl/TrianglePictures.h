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
#include <unordered_map>
#include <vector>

#include "platform/Texture.h"

namespace engine::sdl {

class TrianglePictures {
public:
    // Frames a picture may go undrawn before it is freed.
    static constexpr uint64_t kKeepFrames = 2;

    struct Picture {
        SDL_Texture* texture = nullptr;  // the covered pixels, unblended; transparent elsewhere
        uint64_t contentKey = 0;
        SDL_Rect at{};  // where it goes on the target
    };

    explicit TrianglePictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TrianglePictures();
    TrianglePictures(const TrianglePictures&) = delete;
    TrianglePictures& operator=(const TrianglePictures&) = delete;

    // The triangle list (positions in target pixels, texture coordinates from 0 to 1) over
    // texels (nullptr: white) whose pixels have the given key, on a target of the given size.
    // No texture when it covers no pixel of the target or the renderer refused one.
    Picture Get(const Texture* texels, uint64_t texelsKey, std::span<const SDL_Vertex> vertices,
                int targetWidth, int targetHeight);
    // Ends a frame: frees pictures not drawn for kKeepFrames.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Picture picture;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Uint32> pixels_;
    uint64_t frame_ = 1;
};

}  // namespace engine::sdl
