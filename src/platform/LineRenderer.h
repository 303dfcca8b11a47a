// A textured polyline through world points, its texture repeated along it.
#pragma once

#include <vector>

#include "platform/Color.h"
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

    // Copied into the points' own memory, which is kept from call to call.
    void SetPositions(const std::vector<Vec3>& positions) {
        points.assign(positions.begin(), positions.end());
    }
    void SetPositions(std::vector<Vec3>&& positions) { points = std::move(positions); }

    void Draw(DrawContext& context) const override;
};

}  // namespace engine
