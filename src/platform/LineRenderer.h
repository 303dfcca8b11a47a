// A textured polyline through world points, its texture repeated along it.
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/DrawContext.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace engine {

// One copy of the texture per texture length (the width times the texture's aspect), shifted
// by textureOffset.
class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
public:
    // World positions; z is ignored.
    std::vector<Vec3> points;
    float width = 0.2f;
    // Without a texture the line is a plain colour.
    TexturePtr texture;
    // In texture lengths; x moves the pattern along the line (a growing x moves it back
    // towards the first point), y is unused.
    Vec2 textureOffset;
    Color color = Color::White();
    // When above 0, the texture is a row of this many round dots, evenly spaced along its
    // length, each inside the square of the texture's height about its centre. The line is
    // then drawn as a copy of the first dot, unturned, at every dot's place along it: a round
    // dot looks the same turned, and one ready picture copied per dot costs far less than a
    // textured mesh. Dots are whole at bends and at the ends.
    int roundDots = 0;

    // Copied into the points' own memory, which is kept from call to call.
    void SetPositions(const std::vector<Vec3>& positions) {
        points.assign(positions.begin(), positions.end());
    }
    void SetPositions(std::vector<Vec3>&& positions) { points = std::move(positions); }

    void Draw(DrawContext& context) const override;

private:
    void DrawDots(DrawContext& context, const TexturePtr& dots) const;

    // What the last draw built, kept so that a line drawn every frame allocates nothing; it
    // holds no state of the line's own.
    struct Buffers {
        std::vector<Vec2> flat;
        std::vector<Vec2> distinct;
        std::vector<Vertex> mesh;
        std::vector<Vec2> dots;
    };
    mutable Buffers drawn_;
};

}  // namespace engine
