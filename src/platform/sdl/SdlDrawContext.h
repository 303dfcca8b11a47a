// The drawing interface on an SDL renderer, with its texture and text caches.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/DrawContext.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

// Draws on a window's renderer or on a software one over a surface.
class SdlDrawContext : public DrawContext {
public:
    explicit SdlDrawContext(SDL_Renderer* renderer);

    // Takes the renderer's output size in real pixels; call before drawing each frame.
    void BeginFrame();
    // Frees uploaded textures that are gone and texts no longer drawn.
    void EndFrame();

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void Clear(Color color) override;
    void DrawTexture(const TexturePtr& texture, Vec2 centre, Vec2 size, float rotation, Color tint,
                     UvRect source = {}) override;
    void DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices) override;
    void DrawText(const TextBlock& block) override;

    const TextureCache& textures() const { return textures_; }
    const TextCache& texts() const { return texts_; }

private:
    SDL_Renderer* renderer_;
    int width_ = 1;
    int height_ = 1;
    TextureCache textures_;
    Fonts fonts_;
    TextCache texts_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine::sdl
