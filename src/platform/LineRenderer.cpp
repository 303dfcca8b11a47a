// Polylines: the mesh of tile-length pieces handed to the triangle drawer, or a dotted line's
// dots copied one by one.
#include "platform/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawContext.h"
#include "platform/LineDots.h"
#include "platform/LineMesh.h"

namespace engine {

void LineRenderer::Draw(DrawContext& context) const {
    if (points.size() < 2) return;
    std::vector<Vec2>& flat = drawn_.flat;
    flat.clear();
    for (const Vec3& p : points)
        flat.push_back(p.xy());
    if (roundDots > 0 && texture) {
        DrawDots(context, texture);
        return;
    }
    const TexturePtr& tex = texture ? texture : Texture::White();
    // A plain line is one stretched tile.
    const float tile = texture ? width * tex->aspect() : 0.0f;
    BuildLineMesh(flat, width, tile, textureOffset.x, color, drawn_.distinct, drawn_.mesh);
    if (!drawn_.mesh.empty()) context.DrawTriangles(tex, drawn_.mesh);
}

void LineRenderer::DrawDots(DrawContext& context, const TexturePtr& dots) const {
    const float aspect = dots->aspect();
    const float n = static_cast<float>(roundDots);
    if (!(width > 0.0f) || !(aspect > 0.0f)) return;
    // Dot j of the pattern lies at u = (j + 0.5) / n, and u = 0 at distance -shift * tile
    // (see BuildLineMesh).
    const float tile = width * aspect;
    const float shift = textureOffset.x - std::floor(textureOffset.x);
    const float spacing = tile / n;
    PlaceLineDots(drawn_.flat, spacing, (0.5f / n - shift) * tile, drawn_.dots);
    // The first dot's square, across the texture's height.
    const float half = 0.5f / aspect;
    const UvRect first{std::max(0.0f, 0.5f / n - half), 0.0f, std::min(1.0f, 0.5f / n + half),
                       1.0f};
    for (const Vec2 at : drawn_.dots)
        context.DrawTexture(dots, at, {width, width}, 0.0f, color, first);
}

}  // namespace engine
