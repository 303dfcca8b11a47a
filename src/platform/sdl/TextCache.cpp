// Rendering text runs with SDL_ttf and keeping them while they are drawn.
#include "platform/sdl/TextCache.h"

#include <cstddef>
#include <utility>

namespace engine::sdl {
namespace {

// Frames an image may go undrawn before it is freed.
constexpr uint64_t kKeepFrames = 300;

// Scales every pixel's alpha by alpha / 255, as a tinted copy would.
void FadeAlpha(SDL_Surface* surface, Uint8 alpha) {
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 a = (row[x] & format->Amask) >> format->Ashift;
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
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.image.fill);
        SDL_DestroyTexture(entry.image.outline);
    }
}

SDL_Texture* TextCache::Render(TTF_Font* font, const std::string& text, SDL_Color color, int* w,
                               int* h, std::vector<Uint32>& pixels) {
    if (font == nullptr) return nullptr;
    // SDL_ttf's own translucent colours come out wrong; the alpha is applied here.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (surface == nullptr) return nullptr;
    if (color.a < 255) FadeAlpha(surface, color.a);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    *w = surface->w;
    *h = surface->h;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (keepTexels_ && texture != nullptr &&
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888 && surface->format->format == format) {
        pixels.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
        SDL_ConvertPixels(surface->w, surface->h, format, surface->pixels, surface->pitch, format,
                          pixels.data(), surface->w * 4);
    }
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
    const Key key{text, pixelSize, outlinePixels, Packed(fill),
                  outlinePixels > 0 ? Packed(outline) : 0};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    Entry entry;
    entry.lastUsed = frame_;
    entry.image.fill = Render(fonts_.Get(pixelSize), text, fill, &entry.image.width,
                              &entry.image.height, entry.fillPixels);
    if (entry.image.fill == nullptr) return nullptr;
    entry.image.fillKey = NewContentKey();
    int outlineWidth = 0;
    if (outlinePixels > 0) {
        int h = 0;
        entry.image.outline = Render(fonts_.Get(pixelSize, outlinePixels), text, outline,
                                     &outlineWidth, &h, entry.outlinePixels);
        entry.image.outlinePixels = entry.image.outline != nullptr ? outlinePixels : 0;
        entry.image.outlineKey = NewContentKey();
    }
    // The texels point into the kept entry, so they are set once it is in place.
    Entry& kept = entries_.emplace(key, std::move(entry)).first->second;
    if (!kept.fillPixels.empty())
        kept.image.fillTexels = {kept.fillPixels.data(), kept.image.width};
    if (!kept.outlinePixels.empty())
        kept.image.outlineTexels = {kept.outlinePixels.data(), outlineWidth};
    return &kept.image;
}

TextCache::Metrics TextCache::MetricsAt(int pixelSize) {
    return fonts_.MetricsAt(pixelSize);
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second.image.fill);
        SDL_DestroyTexture(item.second.image.outline);
        return true;
    });
}

}  // namespace engine::sdl
