// Rendering text runs with SDL_ttf and keeping them while they are drawn.
#include "platform/sdl/TextCache.h"

#include "platform/sdl/DrawList.h"

namespace engine::sdl {
namespace {

// Frames an image may go undrawn before it is freed.
constexpr uint64_t kKeepFrames = 300;

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.image.fill);
        SDL_DestroyTexture(entry.image.outline);
    }
}

SDL_Texture* TextCache::Render(TTF_Font* font, const std::string& text, int* w, int* h) {
    if (font == nullptr) return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    *w = surface->w;
    *h = surface->h;
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

const TextCache::Image* TextCache::Get(const std::string& text, int pixelSize, int outlinePixels) {
    if (text.empty() || !fonts_.ok()) return nullptr;
    const auto key = std::make_tuple(text, pixelSize, outlinePixels);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    Entry entry;
    entry.lastUsed = frame_;
    entry.image.fill = Render(fonts_.Get(pixelSize), text, &entry.image.width, &entry.image.height);
    if (entry.image.fill == nullptr) return nullptr;
    entry.image.fillKey = NewContentKey();
    if (outlinePixels > 0) {
        int w = 0;
        int h = 0;
        entry.image.outline = Render(fonts_.Get(pixelSize, outlinePixels), text, &w, &h);
        entry.image.outlinePixels = entry.image.outline != nullptr ? outlinePixels : 0;
        entry.image.outlineKey = NewContentKey();
    }
    return &entries_.emplace(key, entry).first->second.image;
}

TextCache::Metrics TextCache::MetricsAt(int pixelSize) {
    TTF_Font* font = fonts_.Get(pixelSize);
    if (font == nullptr) return {pixelSize, pixelSize};
    return {TTF_FontAscent(font), TTF_FontLineSkip(font)};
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
