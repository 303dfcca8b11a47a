// Triangles for a wide polyline whose texture repeats along it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/Color.h"
#include "platform/DrawContext.h"
#include "platform/Vec2.h"

namespace engine {

// A piece of the line is four triangles about its centre: centre, l0, r0; centre, r0, r1;
// centre, r1, l1; centre, l1, l0 (l and r its left and right corners where it starts, 0,
// and ends, 1). SDL's software renderer draws two triangles that make an upright rectangle
// as a plain copy, which would lose the turn of a piece that runs up, down or left.
constexpr size_t kPieceVertices = 12;

// The polyline through points, width wide, as a triangle list. Each segment is a rectangle
// cut into pieces of at most one tile: the texture repeats every tileLength world units
// along the line, shifted by offset tiles, and every piece's u stays within 0..1 (the
// texture's left edge to its right). v runs from the line's left side (0) to its right (1),
// seen along its direction. Where the line bends, a wedge (one triangle) closes the outer
// side of the corner with the texture's column at that point.
std::vector<Vertex> BuildLineMesh(std::span<const Vec2> points, float width, float tileLength,
                                  float offset, Color color);
// The same into out, with distinct for the points that are not repeats of the one before:
// both are cleared first and keep their memory, so a line drawn every frame allocates nothing.
void BuildLineMesh(std::span<const Vec2> points, float width, float tileLength, float offset,
                   Color color, std::vector<Vec2>& distinct, std::vector<Vertex>& out);

}  // namespace engine
