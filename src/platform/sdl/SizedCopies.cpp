// Making, keeping and freeing drawn-size copies of textures.
#include "platform/sdl/SizedCopies.h"

#include <optional>

#include "platform/sdl/StreamedTexture.h"

namespace engine::sdl {
namespace {

// Copies larger than this many pixels a side are not made; such a texture is drawn scaled.
constexpr int kMaxSide = 4096;

}  // namespace

SizedCopies::~SizedCopies() {
    for (auto& [key, entry] : entries_) {
        if (entry.copy.texture != nullptr) SDL_DestroyTexture(entry.copy.texture);
    }
}

SDL_Texture* SizedCopies::Make(SDL_Texture* source, const SDL_Rect& part, int width, int height,
                               Texels& texels) {
    // In the source's own format, so the renderer scales it as it would when drawing it.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
    SDL_Texture* kept = nullptr;
    if (ok) {
        // Tint and blending come when the copy is drawn.
        ok = CopyAsIs(renderer_, source, &part);
        // Read into a streaming texture, whose pixels stay readable where the renderer draws
        // from them: one copy instead of the drawn one and a read-back one.
        if (ok && format == SDL_PIXELFORMAT_ARGB8888)
            kept = CreateStreamed(renderer_, width, height);
        if (kept != nullptr) {
            bool read = false;
            const std::optional<Texels> written =
                WriteStreamed(kept, true, [&](Uint32* rows, int pitch) {
                    read = SDL_RenderReadPixels(renderer_, nullptr, format, rows, pitch * 4) == 0;
                });
            if (written && read) {
                texels = *written;
            } else {
                SDL_DestroyTexture(kept);
                kept = nullptr;
            }
        }
        SDL_SetRenderTarget(renderer_, target);
    }
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    if (kept != nullptr) {
        SDL_DestroyTexture(copy);
        copy = kept;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_SetTextureBlendMode(copy, mode);
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source, &scale);
    SDL_SetTextureScaleMode(copy, scale);
    return copy;
}

SizedCopies::Copy SizedCopies::Get(SDL_Texture* source, uint64_t sourceKey, const SDL_Rect& part,
                                   int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return {};
    const Key key{sourceKey, part.x, part.y, part.w, part.h, width, height};
    const bool small = width * height <= kSmallPixels;
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    const bool drawnLastFrame = !added && entry.lastUsed + 1 == frame_;
    entry.lastUsed = frame_;
    if (!entry.tried && (small || drawnLastFrame)) {
        entry.tried = true;
        entry.copy.texture = Make(source, part, width, height, entry.copy.texels);
        entry.copy.contentKey = NewContentKey();
        entry.bytes = entry.copy.texture != nullptr ? size_t(width) * size_t(height) * 4 : 0;
        bytes_ += entry.bytes;
    }
    return entry.copy;
}

void SizedCopies::EndFrame() {
    ++frame_;
    uint64_t keep = kKeepFrames;
    // Over the budget, copies drawn longer ago go first (but none drawn this frame).
    while (true) {
        std::erase_if(entries_, [this, keep](auto& item) {
            if (frame_ - item.second.lastUsed <= keep) return false;
            if (item.second.copy.texture != nullptr) SDL_DestroyTexture(item.second.copy.texture);
            bytes_ -= item.second.bytes;
            return true;
        });
        if (bytes_ <= kBudgetBytes || keep <= 1) break;
        keep /= 2;
    }
}

}  // namespace engine::sdl
