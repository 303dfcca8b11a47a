// Uploading code-made textures to the renderer.
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/DrawList.h"

namespace engine::sdl {
namespace {

// The format that text, window surfaces and render targets have: a software renderer then
// copies and blends between them on its fast paths.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Transparent pixels take the average colour of their visible neighbours, so that smooth
// scaling blends an edge with its own colour instead of darkening it.
std::vector<Rgba8> Bled(const Texture& texture) {
    std::vector<Rgba8> out = texture.pixels();
    const int w = texture.width();
    const int h = texture.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (texture.Pixel(x, y).a != 0) continue;
            int r = 0;
            int g = 0;
            int b = 0;
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const Rgba8 p = texture.Pixel(nx, ny);
                    if (p.a == 0) continue;
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            }
            if (n > 0) {
                out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = {
                    static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                    static_cast<uint8_t>(b / n), 0};
            }
        }
    }
    return out;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries_)
        SDL_DestroyTexture(entry.uploaded);
}

SDL_Texture* TextureCache::Get(const TexturePtr& texture, uint64_t* contentKey, bool* opaque) {
    if (!texture) return nullptr;
    Entry& entry = entries_[texture->id()];
    if (entry.uploaded != nullptr && entry.version == texture->version()) {
        if (contentKey != nullptr) *contentKey = entry.contentKey;
        if (opaque != nullptr) *opaque = entry.opaque;
        return entry.uploaded;
    }
    if (entry.uploaded == nullptr) {
        entry.uploaded = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC,
                                           texture->width(), texture->height());
        if (entry.uploaded == nullptr) {
            Log::Error(std::string("texture upload failed: ") + SDL_GetError());
            entries_.erase(texture->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.uploaded, SDL_ScaleModeLinear);
        entry.source = texture;
    }
    const std::vector<Rgba8> pixels = Bled(*texture);
    std::vector<Uint32> packed(pixels.size());
    const int pitch = texture->width() * 4;
    SDL_ConvertPixels(texture->width(), texture->height(), SDL_PIXELFORMAT_RGBA32, pixels.data(),
                      pitch, kFormat, packed.data(), pitch);
    SDL_UpdateTexture(entry.uploaded, nullptr, packed.data(), pitch);
    entry.version = texture->version();
    entry.contentKey = NewContentKey();
    entry.opaque = std::all_of(texture->pixels().begin(), texture->pixels().end(),
                               [](const Rgba8& p) { return p.a == 255; });
    if (contentKey != nullptr) *contentKey = entry.contentKey;
    if (opaque != nullptr) *opaque = entry.opaque;
    return entry.uploaded;
}

void TextureCache::Purge() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.source.expired()) return false;
        SDL_DestroyTexture(item.second.uploaded);
        return true;
    });
}

}  // namespace engine::sdl
