// Turned copies for SDL's software renderer, kept as pictures. That renderer turns a copy
// pixel by pixel every time it is drawn (the gun, the loaded bubble and its number, a fifth of
// a frame of aiming), even when the angle has not changed since the last frame. Here a turned
// copy is drawn once, by the renderer's own rules, into a picture of the pixels it covers,
// which is then copied with blending and tinted as the renderer would have done: the pixels
// are the same. A picture does not depend on where the copy is placed (only on whole pixels
// it is moved by), so one picture serves every place. Pictures are kept for half a second
// undrawn, so an aim swept to and fro finds the angles it passes again, within a budget;
// the source's pixels, read back once, are kept a while longer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/Picture.h"

namespace engine::sdl {

class TurnedPictures {
public:
    // Frames a picture may go undrawn before it is freed, and the source pixels.
    static constexpr uint64_t kKeepFrames = 30;
    static constexpr uint64_t kKeepSourceFrames = 120;
    // What the pictures may hold (textures and pixels) before the least recently drawn go.
    static constexpr size_t kBudgetBytes = size_t{12} << 20;

    explicit TurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A copy of part of source (whose pixels have the given key) to target, turned angle
    // degrees clockwise about centre (from the target's corner) and mirrored by flip, blended.
    // No texture where the renderer would take another way (a part or a scaled copy, a quarter
    // turn, an unsmoothed texture) or no texture could be made: draw the copy turned then.
    // Call only while nothing is being drawn: the source's pixels are read back.
    Picture Get(SDL_Texture* source, uint64_t sourceKey, const SDL_Rect& part,
                const SDL_FRect& target, double angle, const SDL_FPoint& centre,
                SDL_RendererFlip flip);
    // Ends a frame: frees pictures and source pixels not drawn for a while.
    void EndFrame();
    size_t size() const { return kept_.size(); }

private:
    struct Source {
        std::vector<Uint32> pixels;  // ARGB; empty when they could not be read
        uint64_t lastUsed = 0;
    };
    const Source* Pixels(SDL_Texture* source, uint64_t sourceKey, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Source> sources_;
    KeptPictures kept_{renderer_, kKeepFrames, kBudgetBytes};
    std::vector<Uint32> turned_;
    uint64_t frame_ = 1;
};

}  // namespace engine::sdl
