// Rendering text runs with SDL_ttf and keeping them while they are drawn.
#include "platform/sdl/TextCache.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "platform/sdl/StreamedTexture.h"

namespace engine::sdl {
namespace {

// Frames an image may go undrawn before it is freed.
constexpr uint64_t kKeepFrames = 300;

// Scales every pixel's alpha by alpha / 255, as a tinted copy would.
void FadeAlpha(SDL_Surface* surface, Uint8 alpha) {
    const SDL_PixelFormat* format = surface->format;
    // The loop reads each pixel as one Uint32 and needs alpha bits to scale, so a surface of any
    // other layout is left as it is.
    if (format->BytesPerPixel != 4 || format->Amask == 0) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the width times 4, so the row offset is added to a
        // byte pointer before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 a = (row[x] & format->Amask) >> format->Ashift;
            // Division rounds down and the colour bits stay: alpha 200 faded by 128 becomes 25600
            // / 255 = 100.
            row[x] = (row[x] & ~format->Amask) | (((a * alpha) / 255) << format->Ashift);
        }
    }
    SDL_UnlockSurface(surface);
}

Uint32 Packed(SDL_Color c) {
    return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
}

}  // namespace

TextCache::~TextCache() {
    // The cache owns both textures of every entry. It has to go before its renderer does, because
    // SDL_DestroyRenderer frees the renderer's textures itself.
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.image.fill);
        SDL_DestroyTexture(entry.image.outline);
    }
}

SDL_Texture* TextCache::Render(TTF_Font* font, const std::string& text, SDL_Color color, int* w,
                               int* h, Texels& texels) {
    if (font == nullptr) return nullptr;
    // SDL_ttf's own translucent colours come out wrong; the alpha is applied here.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (surface == nullptr) return nullptr;
    // Done before the pixels are copied anywhere, so both kinds of texture below carry the faded
    // alpha.
    if (color.a < 255) FadeAlpha(surface, color.a);
    *w = surface->w;
    *h = surface->h;
    SDL_Texture* texture = nullptr;
    const Uint32 format = surface->format->format;
    if (keepTexels_ && format == SDL_PIXELFORMAT_ARGB8888) {
        // A streaming texture's pixels stay readable where the renderer draws from them: one
        // copy serves both.
        texture = CreateStreamed(renderer_, surface->w, surface->h);
        const std::optional<Texels> written =
            texture == nullptr
                ? std::nullopt
                : WriteStreamed(texture, true, [&](Uint32* rows, int pitch) {
                      // The row pitch arrives in pixels while SDL counts bytes, hence the times 4.
                      // Both formats are the same, so this only copies rows.
                      SDL_ConvertPixels(surface->w, surface->h, format, surface->pixels,
                                        surface->pitch, format, rows, pitch * 4);
                  });
        if (written) {
            texels = *written;
        } else if (texture != nullptr) {
            // Clearing the pointer sends an unwritten texture to the plain upload below; the run
            // is still drawn, but without kept texels.
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (texture == nullptr) texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

const TextCache::Image* TextCache::Get(const std::string& text, int pixelSize, int outlinePixels,
                                       SDL_Color fill, SDL_Color outline) {
    if (text.empty() || !fonts_.ok()) return nullptr;
    // Colours are baked into the pixels, so each fill colour or alpha is an entry of its own.
    // Without an outline its colour is stored as 0, and calls that differ only there share one
    // entry.
    const Key key{text, pixelSize, outlinePixels, Packed(fill),
                  outlinePixels > 0 ? Packed(outline) : 0};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // Map nodes do not move, so the pointer holds until EndFrame drops the entry or the cache
        // is destroyed.
        return &it->second.image;
    }
    Entry entry;
    entry.lastUsed = frame_;
    entry.image.fill = Render(fonts_.Get(pixelSize), text, fill, &entry.image.width,
                              &entry.image.height, entry.image.fillTexels);
    // A failure is not stored, so the next call for this run tries again.
    if (entry.image.fill == nullptr) return nullptr;
    entry.image.fillKey = NewContentKey();
    if (outlinePixels > 0) {
        int w = 0;
        int h = 0;
        entry.image.outline = Render(fonts_.Get(pixelSize, outlinePixels), text, outline, &w, &h,
                                     entry.image.outlineTexels);
        // If the outline fails, the entry is kept with its fill alone, and later hits do not retry
        // the outline.
        entry.image.outlinePixels = entry.image.outline != nullptr ? outlinePixels : 0;
        entry.image.outlineKey = NewContentKey();
    }
    return &entries_.emplace(key, std::move(entry)).first->second.image;
}

TextCache::Metrics TextCache::MetricsAt(int pixelSize) {
    return fonts_.MetricsAt(pixelSize);
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        // An entry last used in frame 10 survives while frame_ is at most 310 and is freed when it
        // reaches 311.
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second.image.fill);
        SDL_DestroyTexture(item.second.image.outline);
        return true;
    });
}

}  // namespace engine::sdl
