// The places of a target that a frame drew on, so that only those are shown: overlapping
// places are merged while that costs little, and the whole target stands for them when they
// cover most of it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

class ChangedAreas {
public:
    // A new frame of a target of this size: nothing changed yet.
    void Reset(int width, int height);
    // A place drawn on, cut to the target.
    void Add(const SDL_Rect& place);
    void AddWhole();

    bool whole() const { return whole_; }
    bool empty() const { return !whole_ && rects_.empty(); }
    // The places, apart from one another except where merging would cost more; the whole
    // target as one when whole().
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    // The pixels the places cover, counted once per place.
    int64_t pixels() const;

private:
    int width_ = 0;
    int height_ = 0;
    bool whole_ = false;
    std::vector<SDL_Rect> rects_;
};

}  // namespace engine::sdl
