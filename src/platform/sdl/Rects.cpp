// Pixel rectangles: overlaps, bounding boxes and merged sets.
#include "platform/sdl/Rects.h"

#include <algorithm>
#include <cstddef>

namespace engine::sdl {

// Computes with half-open pixel rectangles, where x + w and y + h lie just outside, so ones that
// only touch do not overlap. AddPlace builds on the other functions to keep a set of places small
// by merging.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Rectangles that do not overlap give a zero or negative width or height, so test with Overlap
// first.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

int Area(const SDL_Rect& r) {
    return r.w * r.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Within(const std::vector<SDL_Rect>& places, const SDL_Rect& r) {
    return std::any_of(places.begin(), places.end(),
                       [&r](const SDL_Rect& place) { return Contains(place, r); });
}

void AddPlace(std::vector<SDL_Rect>& rects, SDL_Rect r, int slack) {
    for (size_t i = 0; i < rects.size();) {
        const SDL_Rect both = Union(rects[i], r);
        if (Area(both) == Area(rects[i])) return;
        // The sum counts shared pixels twice. Two 10x10 squares 5 apart in x have a 150-pixel box,
        // within 200, and merge; 9 apart both ways it is 361, needing a slack of 161.
        if (Overlap(rects[i], r) && Area(both) <= Area(rects[i]) + Area(r) + slack) {
            r = both;
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach places already passed, so the search restarts;
            // each merge removes one, so it ends.
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(r);
}

}  // namespace engine::sdl
