// Collecting a frame's changed places.
#include "platform/sdl/ChangedAreas.h"

#include "platform/sdl/Rects.h"

namespace engine::sdl {
namespace {

// Pixels that cost about as much to send as one more rectangle does.
constexpr int kMergeSlack = 2048;

}  // namespace

void ChangedAreas::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    whole_ = false;
    rects_.clear();
}

void ChangedAreas::AddWhole() {
    whole_ = true;
    rects_.assign(1, SDL_Rect{0, 0, width_, height_});
}

void ChangedAreas::Add(const SDL_Rect& place) {
    if (whole_) return;
    const SDL_Rect target{0, 0, width_, height_};
    SDL_Rect part{};
    if (!SDL_IntersectRect(&place, &target, &part)) return;
    AddPlace(rects_, part, kMergeSlack);
    // Past half the target, one copy of it all costs no more than the pieces.
    if (2 * pixels() > static_cast<int64_t>(width_) * height_) AddWhole();
}

int64_t ChangedAreas::pixels() const {
    int64_t sum = 0;
    for (const SDL_Rect& r : rects_)
        sum += Area(r);
    return sum;
}

}  // namespace engine::sdl
