// An RGBA image made in code, with the painting helpers the game's art is drawn with.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Color.h"
#include "platform/Vec2.h"

namespace engine {

// One pixel, 8 bits a channel, not premultiplied.
struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Texture {
public:
    // A fully transparent image; sizes below one pixel are taken as one.
    Texture(int width, int height);
    // An image from rows of pixels (top row first); missing pixels are transparent.
    Texture(int width, int height, std::vector<Rgba8> pixels);
    // A copy is a new texture with an id of its own.
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Unique for the process; the backend caches uploaded copies under it.
    uint64_t id() const { return id_; }
    // Changes with every paint, so an uploaded copy knows when it is stale.
    uint64_t version() const { return version_; }
    // Rows from the top, left to right.
    const std::vector<Rgba8>& pixels() const { return pixels_; }
    Rgba8 Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, Rgba8 value);

    // --- Painting ---
    // Coordinates are pixels from the image's top left corner, y down; a pixel's centre lies
    // at (x + 0.5, y + 0.5). Shapes have anti-aliased edges and are laid over what is there.

    // Replaces every pixel.
    void Clear(Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    // A disc shaded from inner at focus to outer at the rim (a focus off-centre towards the
    // light gives a rounded look).
    void FillCircleGradient(Vec2 centre, float radius, Color inner, Color outer, Vec2 focus);
    // A soft glow that fades from color at its centre to nothing at radius: a highlight.
    void SoftSpot(Vec2 centre, float radius, Color color);
    // A circle's outline; radius is the middle of the stroke.
    void Ring(Vec2 centre, float radius, float thickness, Color color);
    void FillRoundedRect(Vec2 min, Vec2 max, float cornerRadius, Color color);
    // A rounded rectangle's outline, drawn inside the rectangle.
    void StrokeRoundedRect(Vec2 min, Vec2 max, float cornerRadius, float thickness, Color color);
    // A line of the given width with round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    // A closed polygon (nonzero winding), for symbols such as stars and bolts.
    void FillPolygon(std::span<const Vec2> points, Color color);
    // count dots spaced evenly along the horizontal middle: one tile of a dotted line.
    void Dots(int count, float radius, Color color);

    // The outline of a star with the given number of tips, the first pointing up turned by
    // rotationDegrees clockwise (image y points down).
    static std::vector<Vec2> StarPoints(Vec2 centre, float outerRadius, float innerRadius, int tips,
                                        float rotationDegrees = 0.0f);
    // A 1x1 white texture: plain coloured quads are drawn with it.
    static const std::shared_ptr<const Texture>& White();

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
    // Lays color over the pixel with the given share of the pixel covered (0..1).
    void Blend(int x, int y, Color color, float coverage);
    // Calls paint(x, y, centre) for every pixel whose centre lies in the box, clipped to the
    // image.
    template <class Paint>
    void ForEachPixel(Vec2 min, Vec2 max, Paint&& paint);

    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 0;
    std::vector<Rgba8> pixels_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
