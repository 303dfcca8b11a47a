// Uploading code-made textures to the renderer.
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/StreamedTexture.h"

namespace engine::sdl {
namespace {

// The format that text, window surfaces and render targets have: a software renderer then
// copies and blends between them on its fast paths.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Each channel is widened to Uint32 before its shift, since a uint8_t would be promoted to signed
// int and an alpha of 128 or more would reach the sign bit.
Uint32 Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (Uint32{a} << 24) | (Uint32{r} << 16) | (Uint32{g} << 8) | Uint32{b};
}

// The pixels in kFormat, into rows `pitch` pixels apart. Transparent pixels take the average
// colour of their visible neighbours, so that smooth scaling blends an edge with its own colour
// instead of darkening it.
void PackInto(const Texture& texture, Uint32* rows, int pitch) {
    const int w = texture.width();
    const int h = texture.height();
    const std::vector<Rgba8>& pixels = texture.pixels();
    for (int y = 0; y < h; ++y) {
        Uint32* out = rows + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            const size_t at =
                static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const Rgba8 own = pixels[at];
            // Any alpha above 0 keeps the pixel exactly as it is; only fully transparent ones get
            // a borrowed colour.
            if (own.a != 0) {
                out[x] = Pack(own.r, own.g, own.b, own.a);
                continue;
            }
            int r = 0;
            int g = 0;
            int b = 0;
            int n = 0;
            // The 3 x 3 window is cut at the image's edges. It includes the pixel itself, which
            // the alpha test below skips because its alpha is 0.
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    const Rgba8 p = pixels[static_cast<size_t>(ny) * static_cast<size_t>(w) +
                                           static_cast<size_t>(nx)];
                    if (p.a == 0) continue;
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            }
            // A plain average, not weighted by alpha: reds of 255 and 100 give 355 / 2 = 177.
            // Alpha stays 0, so the pixel remains invisible. With no visible neighbour it keeps
            // its own colour, which also avoids dividing by zero.
            out[x] = n > 0 ? Pack(static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                  static_cast<uint8_t>(b / n), 0)
                           : Pack(own.r, own.g, own.b, 0);
        }
    }
}

// The smallest rectangle holding every texel that is not fully transparent; empty for an
// image with none.
SDL_Rect VisibleRect(const Texture& texture) {
    // The bounds start inside out, so the first visible texel sets all four. The right and bottom
    // bounds are exclusive: a single visible texel at (3, 2) gives {3, 2, 1, 1}.
    int x0 = texture.width();
    int y0 = texture.height();
    int x1 = 0;
    int y1 = 0;
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            if (texture.Pixel(x, y).a == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    // Checking x alone is enough, since a visible texel moves the bounds on both axes.
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries_)
        SDL_DestroyTexture(entry.uploaded.texture);
}

const TextureCache::Uploaded* TextureCache::Get(const TexturePtr& texture) {
    if (!texture) return nullptr;
    // This inserts an empty entry for a new id, so the failure paths below have to erase it again.
    // References into the map survive rehashing, so the returned pointer holds until the entry is
    // erased.
    Entry& entry = entries_[texture->id()];
    Uploaded& up = entry.uploaded;
    // The null check comes first because a new entry's version 0 could equal the texture's own.
    if (up.texture != nullptr && entry.version == texture->version()) return &up;
    // A repainted texture is written into the SDL texture it already has, so this relies on an id
    // keeping its width and height.
    if (up.texture == nullptr) {
        // Kept pixels are the texture's own: a software renderer draws from them in place.
        up.texture = keepTexels_ ? CreateStreamed(renderer_, texture->width(), texture->height())
                                 : SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC,
                                                     texture->width(), texture->height());
        if (up.texture == nullptr) {
            Log::Error(std::string("texture upload failed: ") + SDL_GetError());
            entries_.erase(texture->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
        // Held weakly, so the cache does not keep the source alive and Purge can tell when it is
        // gone.
        entry.source = texture;
    }
    if (keepTexels_) {
        const std::optional<Texels> kept = WriteStreamed(
            up.texture, true, [&](Uint32* rows, int pitch) { PackInto(*texture, rows, pitch); });
        if (!kept) {
            Log::Error(std::string("texture upload failed: ") + SDL_GetError());
            // The old copy goes too when a rewrite fails, so the next Get starts from a new
            // texture.
            SDL_DestroyTexture(up.texture);
            entries_.erase(texture->id());
            return nullptr;
        }
        up.texels = *kept;
    } else {
        std::vector<Uint32> packed(static_cast<size_t>(texture->width()) *
                                   static_cast<size_t>(texture->height()));
        PackInto(*texture, packed.data(), texture->width());
        // SDL takes the pitch in bytes, PackInto in pixels: a width of 64 is passed as 256 here
        // and as 64 above.
        SDL_UpdateTexture(up.texture, nullptr, packed.data(), texture->width() * 4);
    }
    entry.version = texture->version();
    // A repaint keeps the same SDL_Texture pointer, so the new key is what tells the new pixels
    // from the old.
    up.contentKey = NewContentKey();
    const std::vector<Rgba8>& pixels = texture->pixels();
    up.opaque =
        std::all_of(pixels.begin(), pixels.end(), [](const Rgba8& p) { return p.a == 255; });
    const Rgba8 first = pixels.empty() ? Rgba8{} : pixels.front();
    // The emptiness check is needed because all_of is true for an empty range. These tests read
    // the source pixels, not the packed ones, whose transparent texels may have changed colour.
    up.uniform = !pixels.empty() && std::all_of(pixels.begin(), pixels.end(),
                                                [first](const Rgba8& p) { return p == first; });
    // This is just the first pixel's colour, so it describes the whole texture only when uniform
    // is set.
    up.colour = SDL_Color{first.r, first.g, first.b, first.a};
    up.visible = VisibleRect(*texture);
    return &up;
}

void TextureCache::Purge() {
    std::erase_if(entries_, [](auto& item) {
        // An expired source can no longer be passed to Get, so its upload is freed here along with
        // the entry, which ends any pointer Get returned for it.
        if (!item.second.source.expired()) return false;
        SDL_DestroyTexture(item.second.uploaded.texture);
        return true;
    });
}

}  // namespace engine::sdl
