// Arithmetic on pixel rectangles, and sets of them kept small by merging.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::sdl {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
int Area(const SDL_Rect& r);
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);
// Whether one of the places holds all of r.
bool Within(const std::vector<SDL_Rect>& places, const SDL_Rect& r);

// Adds a rectangle to a set of places. It is merged with one it overlaps when their bounding
// box covers at most `slack` pixels more than the two do: one call then costs less than two (a
// long diagonal line stays a chain of small boxes). A rectangle another holds is dropped.
void AddPlace(std::vector<SDL_Rect>& rects, SDL_Rect r, int slack);

}  // namespace engine::sdl
