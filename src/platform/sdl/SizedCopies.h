// Copies of textures at the pixel size they are drawn at, so that a software renderer copies
// them pixel for pixel instead of scaling and filtering them every frame. A copy is made by the
// renderer's own scaling, so it holds the pixels a scaled draw would have given. A small copy
// is made at once (a pulsing sprite soon has a copy for every size it passes through); a
// large one once its size has been drawn two frames in a row, so a panel that grows in is
// drawn scaled meanwhile. Copies not drawn for a while are freed, and the least recently
// drawn go first when they hold more than kBudgetBytes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/sdl/DrawList.h"

namespace engine::sdl {

class SizedCopies {
public:
    // Frames a copy may go undrawn before it is freed.
    static constexpr uint64_t kKeepFrames = 120;
    // Copies of at most this many pixels are made the first time they are asked for.
    static constexpr int kSmallPixels = 128 * 128;
    static constexpr size_t kBudgetBytes = size_t{64} << 20;

    struct Copy {
        SDL_Texture* texture = nullptr;
        uint64_t contentKey = 0;
        // its pixels, the texture's own once made (none when they could not be read)
        Texels texels;
    };

    explicit SizedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SizedCopies();
    SizedCopies(const SizedCopies&) = delete;
    SizedCopies& operator=(const SizedCopies&) = delete;

    // The part of source (whose pixels have the given content key) at width x height pixels;
    // no texture while the size is new or when no copy can be made. Call only while nothing
    // is being drawn: a copy is drawn on a target of its own.
    Copy Get(SDL_Texture* source, uint64_t sourceKey, const SDL_Rect& part, int width, int height);
    // Ends a frame: frees copies not drawn for kKeepFrames.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Copy copy;
        uint64_t lastUsed = 0;
        bool tried = false;  // a copy was asked of the renderer
        size_t bytes = 0;
    };
    using Key = std::tuple<uint64_t, int, int, int, int, int, int>;
    // Makes the copy; when it is in ARGB8888 it is a streaming texture whose pixels `texels`
    // points at.
    SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& part, int width, int height,
                      Texels& texels);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
};

}  // namespace engine::sdl
