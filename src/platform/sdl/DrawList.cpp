// Collecting and carrying out a frame's drawing.
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/PixelRows.h"

namespace engine::sdl {
namespace {

// The whole pixels a box of floats touches, one more on each side for smooth scaling, cut to
// the target; empty when nothing of it is inside.
SDL_Rect Cover(float x0, float y0, float x1, float y1, int width, int height) {
    // With x0 = 10.3 and x1 = 20.6, left is 9 and right is 22. A box wholly off one side ends up
    // with right below left, and the clamp to zero turns that into the empty width that Add looks
    // for.
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(height, static_cast<int>(std::ceil(y1)) + 1);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The whole pixels a rectangle of floats is sure to paint, with a software renderer's rounding
// (corner and size each cut to whole pixels) and a GPU's (pixels whose centres it holds).
SDL_Rect Inner(const SDL_FRect& r, int width, int height) {
    // Rounds inwards, the opposite of Cover, because pixels counted here must be painted under
    // both ways of rounding. With x = 10.5 and w = 5.5 the plain sum ends at 16, but cutting
    // corner and size first ends at 15, so the smaller one wins and columns 11 to 14 remain.
    const int left = std::max(0, static_cast<int>(std::ceil(r.x)));
    const int top = std::max(0, static_cast<int>(std::ceil(r.y)));
    const int right = std::min({width, static_cast<int>(std::floor(r.x + r.w)),
                                static_cast<int>(std::floor(r.x) + std::floor(r.w))});
    const int bottom = std::min({height, static_cast<int>(std::floor(r.y + r.h)),
                                 static_cast<int>(std::floor(r.y) + std::floor(r.h))});
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

// The counter is raised before it is returned, so the first key is 1. Being atomic, it gives two
// threads different keys.
uint64_t NewContentKey() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

bool CopyAsIs(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect* part) {
    // These starting values are what gets put back should a getter fail and leave them untouched.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    // Without blending, the source's alpha replaces the target's instead of being mixed with it.
    // The tints must be neutral as well, since SDL multiplies by them even when it does not blend.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const bool ok = SDL_RenderCopy(renderer, source, part, nullptr) == 0;
    // The result is already kept in ok, so the texture gets its own state back after a refused
    // copy too.
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    return ok;
}

void DrawList::Reset(int width, int height, SDL_Color clear) {
    width_ = width;
    height_ = height;
    clear_ = clear;
    // The stored clear colour is made opaque whatever alpha was passed, so clearColor() agrees
    // with what DrawAll clears to.
    clear_.a = 255;
    // Triangle commands refer to vertices_ by index, so both lists have to be emptied together.
    commands_.clear();
    vertices_.clear();
}

// Every kind of command ends here. The bounds go into the key on top of the caller's hash, so the
// same picture limited to another visible part gets a key of its own.
void DrawList::Add(DrawCommand command, uint64_t hash) {
    if (command.bounds.w <= 0 || command.bounds.h <= 0) return;
    KeyHash h;
    h.Add(hash);
    h.Add(command.bounds);
    command.key = h.value();
    commands_.push_back(command);
}

void DrawList::Copy(SDL_Texture* texture, uint64_t contentKey, const SDL_Rect& source,
                    const SDL_FRect& target, double angle, SDL_RendererFlip flip, SDL_Color tint,
                    bool opaque, const SDL_FPoint* centre, const SDL_FRect* visible,
                    Texels texels) {
    if (texture == nullptr || tint.a == 0) return;
    DrawCommand c;
    c.texture = texture;
    c.source = source;
    c.target = target;
    c.angle = angle;
    c.flip = flip;
    c.tint = tint;
    c.opaque = opaque;
    c.texels = texels;
    // The turning point is relative to the target's corner, as SDL_RenderCopyExF expects it, not a
    // position on the whole target.
    c.centre = centre != nullptr ? *centre : SDL_FPoint{target.w * 0.5f, target.h * 0.5f};
    // A turned rectangle stays inside the circle about its turning point through its
    // farthest corner.
    const float cx = angle == 0.0 ? target.x + target.w * 0.5f : target.x + c.centre.x;
    const float cy = angle == 0.0 ? target.y + target.h * 0.5f : target.y + c.centre.y;
    // For a 40 by 30 target turned about its middle, reach is hypot(20, 15) = 25. Turned about its
    // own corner it is hypot(40, 30) = 50. The bounds depend on the turning point but not on the
    // angle.
    const float reach = angle == 0.0 ? 0.0f
                                     : std::hypot(std::max(c.centre.x, target.w - c.centre.x),
                                                  std::max(c.centre.y, target.h - c.centre.y));
    const float rx = angle == 0.0 ? target.w * 0.5f : reach;
    const float ry = angle == 0.0 ? target.h * 0.5f : reach;
    // Only an unturned, untransparent copy is sure to hide what lies beneath it; otherwise solid
    // stays empty.
    if (opaque && tint.a == 255 && angle == 0.0) c.solid = Inner(target, width_, height_);
    // visible is measured before turning, so a turned copy ignores it and uses the full circle.
    if (angle == 0.0 && visible != nullptr) {
        c.bounds = Cover(visible->x, visible->y, visible->x + visible->w, visible->y + visible->h,
                         width_, height_);
    } else {
        c.bounds = Cover(cx - rx, cy - ry, cx + rx, cy + ry, width_, height_);
    }
    KeyHash h;
    h.Add(contentKey);
    h.Add(source);
    h.Add(target);
    h.Add(angle);
    // Unturned, the turning point changes nothing.
    if (angle != 0.0) h.Add(c.centre);
    h.Add(static_cast<int>(flip));
    h.Add(tint);
    Add(c, h.value());
}

// Leaves texture null and vertexCount zero, which is how Draw recognises a fill.
void DrawList::Fill(const SDL_FRect& target, SDL_Color colour) {
    if (colour.a == 0) return;
    DrawCommand c;
    c.target = target;
    c.tint = colour;
    c.bounds = Cover(target.x, target.y, target.x + target.w, target.y + target.h, width_, height_);
    if (colour.a == 255) c.solid = Inner(target, width_, height_);
    KeyHash h;
    h.Add(target);
    h.Add(colour);
    Add(c, h.value());
}

void DrawList::Triangles(SDL_Texture* texture, uint64_t contentKey,
                         std::span<const SDL_Vertex> vertices) {
    // One or two vertices left over at the end form no triangle and are dropped. With 32 vertices,
    // count is 30 and the commands get 12, 12 and 6.
    const size_t count = vertices.size() - vertices.size() % 3;
    const size_t step = kTrianglesPerCommand * 3;
    for (size_t first = 0; first < count; first += step)
        AddTriangles(texture, contentKey, vertices.subspan(first, std::min(step, count - first)));
}

void DrawList::AddTriangles(SDL_Texture* texture, uint64_t contentKey,
                            std::span<const SDL_Vertex> vertices) {
    const size_t count = vertices.size();
    DrawCommand c;
    c.texture = texture;
    // An index is kept rather than a pointer, because vertices_ may move its storage as it grows.
    c.firstVertex = vertices_.size();
    c.vertexCount = count;
    // Needs at least one vertex; Triangles never passes an empty piece.
    float x0 = vertices[0].position.x;
    float y0 = vertices[0].position.y;
    float x1 = x0;
    float y1 = y0;
    KeyHash h;
    h.Add(contentKey);
    for (size_t i = 0; i < count; ++i) {
        const SDL_Vertex& v = vertices[i];
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
        // The vertices themselves are hashed, not their place in vertices_, so a mesh that did not
        // change keeps its keys when other triangles are added before it.
        h.Add(v.position);
        h.Add(v.color);
        h.Add(v.tex_coord);
        vertices_.push_back(v);
    }
    c.bounds = Cover(x0, y0, x1, y1, width_, height_);
    // Add would refuse this command too, but its vertices would stay behind in the list. Cutting
    // back to firstVertex removes exactly those just appended.
    if (c.bounds.w <= 0 || c.bounds.h <= 0) {
        vertices_.resize(c.firstVertex);
        return;
    }
    Add(c, h.value());
}

// Commands are carried out in the order they were added, so later ones lie over earlier ones.
void DrawList::DrawAll(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer);
    for (const DrawCommand& c : commands_)
        Draw(renderer, c);
}

void DrawList::Draw(SDL_Renderer* renderer, const DrawCommand& c) const {
    // Must be tested before the null texture, since plain coloured triangles have no texture
    // either and would be taken for a fill.
    if (c.vertexCount > 0) {
        if (SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex],
                               static_cast<int>(c.vertexCount), nullptr, 0) != 0) {
            // The flag is shared by all lists, so a failure that repeats every frame is logged
            // once per run.
            static bool told = false;
            if (!told) Log::Error(std::string("triangles not drawn: ") + SDL_GetError());
            told = true;
        }
        return;
    }
    if (c.texture == nullptr) {
        // An opaque colour needs no mixing with the target, so blending is switched off for it.
        SDL_SetRenderDrawBlendMode(renderer,
                                   c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.tint.r, c.tint.g, c.tint.b, c.tint.a);
        SDL_RenderFillRectF(renderer, &c.target);
        return;
    }
    // A turned copy has transparent corners whatever its texels.
    const bool unblended = c.opaque && c.tint.a == 255 && c.angle == 0.0;
    // Blend mode and tint belong to the texture, not to the call. They are set for every copy
    // because an earlier command may have left others on the same texture.
    SDL_SetTextureBlendMode(c.texture, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(c.texture, c.tint.a);
    // The software renderer turns through a slower path even for a zero angle.
    if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, c.texture, &c.source, &c.target);
    } else {
        SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.target, c.angle, &c.centre, c.flip);
    }
}

bool DrawList::DrawOnto(SDL_Surface* surface, const DrawCommand& c, const SDL_Rect* clip) const {
    // The checks that return false all come before the first pixel is written, so the caller can
    // still hand the command to Draw.
    if (c.vertexCount > 0 || c.texture == nullptr || c.texels.pixels == nullptr) return false;
    if (c.angle != 0.0 || c.flip != SDL_FLIP_NONE) return false;
    const bool tinted = c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255 || c.tint.a != 255;
    // An opaque copy tinted by colour alone is not blended: SDL carries that out.
    if (tinted && (!TintsAsSdl() || (c.opaque && c.tint.a == 255))) return false;
    const SDL_PixelFormat* f = surface->format;
    // The row functions work on whole 32-bit pixels in ARGB8888 order. A surface that needs
    // locking is refused because its pixels are accessed here without a lock.
    if (f->BytesPerPixel != 4 || f->Rmask != 0xFF0000u || f->Gmask != 0xFF00u ||
        f->Bmask != 0xFFu || SDL_MUSTLOCK(surface))
        return false;
    // Where the software renderer puts a copy: corner and size cut to whole pixels.
    const SDL_Rect placed{static_cast<int>(c.target.x), static_cast<int>(c.target.y),
                          static_cast<int>(c.target.w), static_cast<int>(c.target.h)};
    // Rows are copied texel for pixel, so sizes that differ after cutting would need scaling.
    if (placed.w != c.source.w || placed.h != c.source.h) return false;
    SDL_Rect drawn{0, 0, surface->w, surface->h};
    // Nothing to draw inside the clip or the surface counts as carried out, hence true.
    if (clip != nullptr && !SDL_IntersectRect(clip, &drawn, &drawn)) return true;
    if (!SDL_IntersectRect(&placed, &drawn, &drawn)) return true;
    const bool unblended = c.opaque && !tinted;
    if (!unblended && !tinted && !BlendsAsSdl()) return false;
    const bool targetHasAlpha = f->Amask != 0;
    // Skips the texels cut off at the top and left. With placed.y = -5 and drawn.y = 0, reading
    // starts five rows below source.y. This pitch counts pixels, while the surface's counts bytes,
    // which is why the target pointer is a byte pointer.
    const Uint32* from = c.texels.pixels +
                         static_cast<ptrdiff_t>(c.source.y + drawn.y - placed.y) * c.texels.pitch +
                         (c.source.x + drawn.x - placed.x);
    auto* to = static_cast<Uint8*>(surface->pixels) +
               static_cast<ptrdiff_t>(drawn.y) * surface->pitch +
               static_cast<ptrdiff_t>(drawn.x) * 4;
    for (int y = 0; y < drawn.h; ++y, from += c.texels.pitch, to += surface->pitch) {
        auto* row = reinterpret_cast<Uint32*>(to);
        if (unblended) {
            CopyRow(row, from, drawn.w, targetHasAlpha);
        } else if (tinted) {
            BlendRowTinted(row, from, drawn.w, c.tint, targetHasAlpha);
        } else {
            BlendRow(row, from, drawn.w);
        }
    }
    return true;
}

}  // namespace engine::sdl
