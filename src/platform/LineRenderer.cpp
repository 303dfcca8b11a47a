// Polylines: the mesh of tile-length pieces handed to the triangle drawer.
#include "platform/LineRenderer.h"

#include "platform/DrawContext.h"
#include "platform/LineMesh.h"

namespace engine {

void LineRenderer::Draw(DrawContext& context) const {
    if (points.size() < 2) return;
    std::vector<Vec2> flat;
    flat.reserve(points.size());
    for (const Vec3& p : points)
        flat.push_back(p.xy());
    const TexturePtr& tex = texture ? texture : Texture::White();
    // A plain line is one stretched tile.
    const float tile = texture ? width * tex->aspect() : 0.0f;
    const std::vector<Vertex> mesh = BuildLineMesh(flat, width, tile, textureOffset.x, color);
    if (!mesh.empty()) context.DrawTriangles(tex, mesh);
}

}  // namespace engine
