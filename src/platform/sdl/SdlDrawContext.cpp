// Drawing with SDL_Renderer: textured quads, triangle lists and laid-out text.
#include "platform/sdl/SdlDrawContext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/MathUtil.h"

namespace engine::sdl {
namespace {

// Glyphs are never rendered larger than this many pixels.
constexpr int kMaxTextPixels = 1024;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

void Tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a));
}

// Copies texture to a rectangle, turned clockwise on screen by angle degrees about its centre.
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
          const SDL_FRect& target, double angle, SDL_RendererFlip flip) {
    // The software renderer turns through a slower path even for a zero angle.
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, source, &target);
    } else {
        SDL_RenderCopyExF(renderer, texture, source, &target, angle, nullptr, flip);
    }
}

}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer, fonts_) {
    BeginFrame();
}

void SdlDrawContext::BeginFrame() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
        width_ = std::max(w, 1);
        height_ = std::max(h, 1);
    }
}

void SdlDrawContext::EndFrame() {
    textures_.Purge();
    texts_.EndFrame();
}

void SdlDrawContext::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlDrawContext::DrawTexture(const TexturePtr& texture, Vec2 centre, Vec2 size, float rotation,
                                 Color tint, UvRect source) {
    if (tint.a <= 0.0f) return;
    const float ppu = PixelsPerUnit();
    const float w = std::fabs(size.x) * ppu;
    const float h = std::fabs(size.y) * ppu;
    if (w <= 0.0f || h <= 0.0f) return;
    const Vec2 c = WorldToPixel(centre);
    // Nothing of it can reach the target.
    const float reach = 0.5f * std::sqrt(w * w + h * h);
    if (c.x + reach < 0.0f || c.y + reach < 0.0f || c.x - reach > static_cast<float>(width_) ||
        c.y - reach > static_cast<float>(height_))
        return;
    SDL_Texture* uploaded = textures_.Get(texture);
    if (uploaded == nullptr) return;
    // The source in whole texels, at least one, inside the texture.
    auto span = [](float from, float to, int texels) {
        const int first =
            std::clamp(static_cast<int>(std::lround(Clamp01(from) * static_cast<float>(texels))), 0,
                       texels - 1);
        const int last =
            std::clamp(static_cast<int>(std::lround(Clamp01(to) * static_cast<float>(texels))),
                       first + 1, texels);
        return std::make_pair(first, last - first);
    };
    const auto [sx, sw] = span(source.u0, source.u1, texture->width());
    const auto [sy, sh] = span(source.v0, source.v1, texture->height());
    const SDL_Rect src{sx, sy, sw, sh};
    const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    const int flip =
        (size.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    Tint(uploaded, tint);
    Copy(renderer_, uploaded, &src, dst, -static_cast<double>(rotation),
         static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawContext::DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    SDL_Texture* uploaded = texture ? textures_.Get(texture) : nullptr;
    scratch_.clear();
    for (const Vertex& v : vertices) {
        const Vec2 p = WorldToPixel(v.position);
        scratch_.push_back({{p.x, p.y}, ToSdl(v.color), {Clamp01(v.uv.x), Clamp01(v.uv.y)}});
    }
    const int count = static_cast<int>(scratch_.size() - scratch_.size() % 3);
    if (SDL_RenderGeometry(renderer_, uploaded, scratch_.data(), count, nullptr, 0) != 0) {
        static bool told = false;
        if (!told) Log::Error(std::string("triangles not drawn: ") + SDL_GetError());
        told = true;
    }
}

void SdlDrawContext::DrawText(const TextBlock& block) {
    if (block.color.a <= 0.0f || block.lines.empty()) return;
    const float pixelsPerPoint = block.unitsPerPoint * PixelsPerUnit();
    auto pixels = [&](float points) {
        return std::clamp(static_cast<int>(std::lround(points * pixelsPerPoint)), 0,
                          kMaxTextPixels);
    };
    const int outline = block.outlineWidth > 0.0f && block.outlineColor.a > 0.0f
                            ? std::max(1, pixels(block.outlineWidth))
                            : 0;

    // Lay out the block with its top left corner at (0, 0), lines aligned on their baselines.
    struct Placed {
        const TextCache::Image* image;
        float x;
        float y;
    };
    std::vector<Placed> placed;
    struct LineBox {
        size_t first;
        float width;
    };
    std::vector<LineBox> lines;
    float y = 0.0f;
    for (const TextLine& line : block.lines) {
        int ascent = 0;
        int skip = 0;
        for (const TextRun& run : line.runs) {
            const TextCache::Metrics m = texts_.MetricsAt(std::max(1, pixels(run.size)));
            ascent = std::max(ascent, m.ascent);
            skip = std::max(skip, m.lineSkip);
        }
        if (line.runs.empty()) {
            const TextCache::Metrics m = texts_.MetricsAt(std::max(1, pixels(line.size)));
            ascent = m.ascent;
            skip = m.lineSkip;
        }
        LineBox box{placed.size(), 0.0f};
        for (const TextRun& run : line.runs) {
            const int px = pixels(run.size);
            if (px < 2) continue;
            const TextCache::Image* image = texts_.Get(run.text, px, outline);
            if (image == nullptr) continue;
            const float top = y + static_cast<float>(ascent - texts_.MetricsAt(px).ascent);
            placed.push_back({image, box.width, top});
            box.width += static_cast<float>(image->width);
        }
        lines.push_back(box);
        y += static_cast<float>(skip);
    }
    const float height = y;

    // Place each line by its alignment about the anchor.
    const float boxWidth = block.boxWidth * PixelsPerUnit();
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t end = i + 1 < lines.size() ? lines[i + 1].first : placed.size();
        float left = -lines[i].width * 0.5f;
        if (block.alignment == TextAlignment::Left)
            left = -boxWidth * 0.5f;
        else if (block.alignment == TextAlignment::Right)
            left = boxWidth * 0.5f - lines[i].width;
        for (size_t k = lines[i].first; k < end; ++k) {
            placed[k].x += left;
            placed[k].y -= height * 0.5f;
        }
    }

    const Vec2 anchor = WorldToPixel(block.centre);
    const double angle = -static_cast<double>(block.rotation);
    const float rad = static_cast<float>(angle) * kDegToRad;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    // A rectangle given relative to the unturned anchor, turned about the anchor.
    auto target = [&](float x, float y0, float w, float h) {
        const float cx = x + w * 0.5f;
        const float cy = y0 + h * 0.5f;
        const float rx = cx * cs - cy * sn;
        const float ry = cx * sn + cy * cs;
        return SDL_FRect{anchor.x + rx - w * 0.5f, anchor.y + ry - h * 0.5f, w, h};
    };
    // Every outline first, so no outline covers a neighbouring run's glyphs.
    for (const Placed& p : placed) {
        if (p.image->outline == nullptr) continue;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(p.image->outline, nullptr, nullptr, &w, &h);
        const float o = static_cast<float>(p.image->outlinePixels);
        Tint(p.image->outline, block.outlineColor.WithAlpha(block.outlineColor.a * block.color.a));
        Copy(renderer_, p.image->outline, nullptr,
             target(p.x - o, p.y - o, static_cast<float>(w), static_cast<float>(h)), angle,
             SDL_FLIP_NONE);
    }
    for (const Placed& p : placed) {
        Tint(p.image->fill, block.color);
        Copy(renderer_, p.image->fill, nullptr,
             target(p.x, p.y, static_cast<float>(p.image->width),
                    static_cast<float>(p.image->height)),
             angle, SDL_FLIP_NONE);
    }
}

}  // namespace engine::sdl
