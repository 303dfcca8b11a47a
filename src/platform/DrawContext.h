// The drawing interface that renderers call, in world units.
#pragma once

#include <span>
#include <vector>

#include "platform/Color.h"
#include "platform/TextMarkup.h"
#include "platform/Texture.h"
#include "platform/Vec2.h"

namespace engine {

// A part of a texture: u runs left to right, v top to bottom, both 0..1.
struct UvRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

// A corner of a triangle: world position, texture coordinate (0..1) and tint.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

enum class TextAlignment { Left, Center, Right };

// How an image is cut when only part of it is shown: from the left, from the bottom, or
// clockwise (or counter-clockwise) from the top around its centre.
enum class FillMethod { Horizontal, Vertical, Radial };

// A block of lines placed about a world point; each line is aligned on its own.
struct TextBlock {
    std::span<const TextLine> lines;
    Vec2 centre;
    // Width of the box that lines align in; with 0, left-aligned lines start at the centre
    // and right-aligned ones end there.
    float boxWidth = 0.0f;
    // World units per point of font size, the object's scale included.
    float unitsPerPoint = 0.01f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::White();
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // points; 0 draws no outline
};

// A backend maps world units to its pixels through the view of the main camera.
class DrawContext {
public:
    virtual ~DrawContext() = default;

    // The size of the target in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    // The world point shown at the target's centre and half the world height it shows.
    void SetView(Vec2 centre, float halfHeight) {
        viewCentre_ = centre;
        viewHalfHeight_ = halfHeight > 0.0f ? halfHeight : 1.0f;
    }
    float PixelsPerUnit() const {
        return static_cast<float>(pixelHeight()) / (2.0f * viewHalfHeight_);
    }
    // Target pixels from the top left corner, y down.
    Vec2 WorldToPixel(Vec2 world) const {
        const float ppu = PixelsPerUnit();
        return {static_cast<float>(pixelWidth()) * 0.5f + (world.x - viewCentre_.x) * ppu,
                static_cast<float>(pixelHeight()) * 0.5f - (world.y - viewCentre_.y) * ppu};
    }

    virtual void Clear(Color color) = 0;
    // A texture, or a part of it, on a quad of size world units about centre, turned by
    // rotation degrees counter-clockwise and tinted; a negative size mirrors it.
    virtual void DrawTexture(const TexturePtr& texture, Vec2 centre, Vec2 size, float rotation,
                             Color tint, UvRect source = {}) = 0;
    // A list of triangles, three vertices each.
    virtual void DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices) = 0;
    virtual void DrawText(const TextBlock& block) = 0;

    // The texture in the world rectangle min..max, shown to amount (0..1) by method.
    void DrawFilled(const TexturePtr& texture, Vec2 min, Vec2 max, Color tint, FillMethod method,
                    float amount, bool clockwise = true);

private:
    Vec2 viewCentre_;
    float viewHalfHeight_ = 5.0f;
};

}  // namespace engine
