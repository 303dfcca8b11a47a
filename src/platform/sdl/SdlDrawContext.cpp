// Drawing with SDL_Renderer: textured quads, triangle lists and laid-out text.
#include "platform/sdl/SdlDrawContext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "platform/MathUtil.h"
#include "platform/sdl/SoftwareGl.h"

namespace engine::sdl {
namespace {

// Glyphs are never rendered larger than this many pixels.
constexpr int kMaxTextPixels = 1024;
// Uploads of textures that are gone are freed once in this many frames.
constexpr uint64_t kPurgeFrames = 16;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The angle on the nearest of the steps a copy's pictures are kept at: so many steps a turn
// that from one to the next the copy's farthest corner from its turning point moves by under a
// pixel (at most half a pixel from the angle asked, less than the eye tells on an edge that is
// smoothed anyway), so an aim that moves a little, or sweeps faster than a kept picture lasts,
// draws a picture it drew before. An angle on a step stays as it is.
double TurnStep(double angle, const SDL_FRect& target, SDL_FPoint about) {
    const double reach = std::hypot(std::max<double>(about.x, target.w - about.x),
                                    std::max<double>(about.y, target.h - about.y));
    if (!std::isfinite(angle) || !std::isfinite(reach) || reach < 1.0) return angle;
    const double steps = std::ceil(2.0 * std::numbers::pi * reach);
    const double step = 360.0 / steps;
    const double on = std::round(angle / step) * step;
    // Within a rounding error of a step it already is on it.
    return std::fabs(on - angle) < 1e-9 ? angle : on;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, bool retained, SDL_Surface* surface)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      textures_(renderer, software_),
      texts_(renderer, fonts_, software_) {
    if (software_) turned_ = std::make_unique<TurnedPictures>(renderer);
    if (retained && SDL_RenderTargetSupported(renderer)) {
        // The surface a software renderer draws on: its own, or the window's.
        std::function<SDL_Surface*()> target;
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        if (software_ && surface != nullptr) {
            target = [surface] { return surface; };
        } else if (software_ && window != nullptr) {
            target = [window] { return SDL_GetWindowSurface(window); };
        }
        backdrop_ = std::make_unique<Backdrop>(renderer, software_ || KeepsPresentedFrame(renderer),
                                               std::move(target));
        // Only a software renderer pays for scaling per pixel; elsewhere a copy would cost a
        // change of target (a flush) and gain nothing.
        if (software_) copies_ = std::make_unique<SizedCopies>(renderer);
    }
    BeginFrame();
}

SdlDrawContext::~SdlDrawContext() = default;

void SdlDrawContext::BeginFrame() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
        width_ = std::max(w, 1);
        height_ = std::max(h, 1);
    }
    list_.Reset(width_, height_, SDL_Color{0, 0, 0, 255});
}

void SdlDrawContext::Flush() {
    if (backdrop_) {
        backdrop_->Draw(list_);
    } else {
        list_.DrawAll(renderer_);
        whole_.Reset(width_, height_);
        whole_.AddWhole();
    }
    SDL_RenderFlush(renderer_);
}

void SdlDrawContext::EndFrame() {
    if (copies_) copies_->EndFrame();
    if (turned_) turned_->EndFrame();
    // Freeing the uploads of textures that are gone walks every upload; now and then is enough.
    if (++frames_ % kPurgeFrames == 0) textures_.Purge();
    texts_.EndFrame();
}

void SdlDrawContext::Invalidate() {
    if (backdrop_) backdrop_->Invalidate();
}

void SdlDrawContext::Clear(Color color) {
    list_.Reset(width_, height_, ToSdl(color));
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
    const TextureCache::Uploaded* up = textures_.Get(texture);
    if (up == nullptr) return;
    const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    if (up->uniform && rotation == 0.0f) {
        const SDL_Color t = ToSdl(tint);
        auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
        list_.Fill(dst, {times(up->colour.r, t.r), times(up->colour.g, t.g),
                         times(up->colour.b, t.b), times(up->colour.a, t.a)});
        return;
    }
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
    // Where the visible texels of the source land in a target rectangle (mirrored when the
    // copy is); nothing outside it changes. Smooth scaling reaches one texel further.
    auto visibleIn = [&](const SDL_FRect& target) {
        const SDL_Rect grown{up->visible.x - 1, up->visible.y - 1, up->visible.w + 2,
                             up->visible.h + 2};
        SDL_Rect part{};
        SDL_IntersectRect(&grown, &src, &part);
        const float kx = target.w / static_cast<float>(sw);
        const float ky = target.h / static_cast<float>(sh);
        float x0 = static_cast<float>(part.x - sx) * kx;
        float y0 = static_cast<float>(part.y - sy) * ky;
        float x1 = static_cast<float>(part.x + part.w - sx) * kx;
        float y1 = static_cast<float>(part.y + part.h - sy) * ky;
        if (size.x < 0.0f) {
            const float left = target.w - x1;
            x1 = target.w - x0;
            x0 = left;
        }
        if (size.y < 0.0f) {
            const float top = target.h - y1;
            y1 = target.h - y0;
            y0 = top;
        }
        return SDL_FRect{target.x + x0, target.y + y0, x1 - x0, y1 - y0};
    };
    const int flip =
        (size.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    if (copies_) {
        // Whole pixels, as the software renderer places a copy; it scales a turned or
        // mirrored copy to this size before it turns it, so the sized copy stands in there
        // too.
        const int iw = static_cast<int>(dst.w);
        const int ih = static_cast<int>(dst.h);
        if (iw != sw || ih != sh) {
            const SizedCopies::Copy copy = copies_->Get(up->texture, up->contentKey, src, iw, ih);
            if (copy.texture != nullptr) {
                const SDL_FRect at{static_cast<float>(static_cast<int>(dst.x)),
                                   static_cast<float>(static_cast<int>(dst.y)),
                                   static_cast<float>(iw), static_cast<float>(ih)};
                // The software renderer turns a copy about the centre of the unrounded size
                // from the rounded corner.
                const SDL_FPoint centre{dst.w * 0.5f, dst.h * 0.5f};
                const SDL_FRect visible = visibleIn(at);
                AddCopy(copy.texture, copy.contentKey, SDL_Rect{0, 0, iw, ih}, at,
                        -static_cast<double>(rotation), static_cast<SDL_RendererFlip>(flip),
                        ToSdl(tint), up->opaque, &centre, &visible, copy.texels);
                return;
            }
        }
    }
    const SDL_FRect visible = visibleIn(dst);
    AddCopy(up->texture, up->contentKey, src, dst, -static_cast<double>(rotation),
            static_cast<SDL_RendererFlip>(flip), ToSdl(tint), up->opaque, nullptr, &visible,
            up->texels);
}

void SdlDrawContext::AddCopy(SDL_Texture* texture, uint64_t contentKey, const SDL_Rect& source,
                             const SDL_FRect& target, double angle, SDL_RendererFlip flip,
                             SDL_Color tint, bool opaque, const SDL_FPoint* centre,
                             const SDL_FRect* visible, Texels texels) {
    if (turned_ && angle != 0.0 && source.x == 0 && source.y == 0) {
        const SDL_FPoint about =
            centre != nullptr ? *centre : SDL_FPoint{target.w * 0.5f, target.h * 0.5f};
        angle = TurnStep(angle, target, about);
        const Picture p = turned_->Get(texture, contentKey, source, target, angle, about, flip);
        if (p.texture != nullptr) {
            AddPicture(p, tint);
            return;
        }
    }
    if (software_ && angle == 0.0 && flip == SDL_FLIP_NONE) {
        // The software renderer cuts an unturned copy's corner and size to whole pixels. Cut
        // here, a copy moved by less than a pixel is the same command as before, and is left
        // as it is on the target.
        const SDL_FRect cut{std::trunc(target.x), std::trunc(target.y), std::trunc(target.w),
                            std::trunc(target.h)};
        SDL_FRect seen{};
        if (visible != nullptr)
            seen = {visible->x + cut.x - target.x, visible->y + cut.y - target.y, visible->w,
                    visible->h};
        list_.Copy(texture, contentKey, source, cut, angle, flip, tint, opaque, nullptr,
                   visible != nullptr ? &seen : nullptr, texels);
        return;
    }
    list_.Copy(texture, contentKey, source, target, angle, flip, tint, opaque, centre, visible,
               texels);
}

void SdlDrawContext::AddPicture(const Picture& picture, SDL_Color tint) {
    const SDL_Rect& at = picture.at;
    const SDL_FRect target{static_cast<float>(at.x), static_cast<float>(at.y),
                           static_cast<float>(at.w), static_cast<float>(at.h)};
    const Texels texels{picture.pixels ? picture.pixels->data() : nullptr, at.w};
    // Blended, only the part holding pixels with some alpha can change the target.
    const SDL_Rect& v = picture.visible;
    const SDL_FRect visible{static_cast<float>(v.x), static_cast<float>(v.y),
                            static_cast<float>(v.w), static_cast<float>(v.h)};
    AddCopy(picture.texture, picture.contentKey, SDL_Rect{0, 0, at.w, at.h}, target, 0.0,
            SDL_FLIP_NONE, tint, false, nullptr, &visible, texels);
}

void SdlDrawContext::DrawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    const TextureCache::Uploaded* up = texture ? textures_.Get(texture) : nullptr;
    SDL_Texture* uploaded = up != nullptr ? up->texture : nullptr;
    const uint64_t key = up != nullptr ? up->contentKey : 0;
    scratch_.clear();
    for (const Vertex& v : vertices) {
        const Vec2 p = WorldToPixel(v.position);
        scratch_.push_back({{p.x, p.y}, ToSdl(v.color), {Clamp01(v.uv.x), Clamp01(v.uv.y)}});
    }
    list_.Triangles(uploaded, key, scratch_);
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
    const SDL_Color fill = ToSdl(block.color);
    const SDL_Color outlineColor =
        ToSdl(block.outlineColor.WithAlpha(block.outlineColor.a * block.color.a));
    constexpr SDL_Color kUntinted{255, 255, 255, 255};

    // Lay out the block with its top left corner at (0, 0), lines aligned on their baselines.
    std::vector<PlacedRun>& placed = placedRuns_;
    std::vector<LineBox>& lines = lineBoxes_;
    placed.clear();
    lines.clear();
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
            const TextCache::Image* image = texts_.Get(run.text, px, outline, fill, outlineColor);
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
    for (const PlacedRun& p : placed) {
        if (p.image->outline == nullptr) continue;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(p.image->outline, nullptr, nullptr, &w, &h);
        const float o = static_cast<float>(p.image->outlinePixels);
        AddCopy(p.image->outline, p.image->outlineKey, SDL_Rect{0, 0, w, h},
                target(p.x - o, p.y - o, static_cast<float>(w), static_cast<float>(h)), angle,
                SDL_FLIP_NONE, kUntinted, false, nullptr, nullptr, p.image->outlineTexels);
    }
    for (const PlacedRun& p : placed) {
        const int w = p.image->width;
        const int h = p.image->height;
        AddCopy(p.image->fill, p.image->fillKey, SDL_Rect{0, 0, w, h},
                target(p.x, p.y, static_cast<float>(w), static_cast<float>(h)), angle,
                SDL_FLIP_NONE, kUntinted, false, nullptr, nullptr, p.image->fillTexels);
    }
}

}  // namespace engine::sdl
