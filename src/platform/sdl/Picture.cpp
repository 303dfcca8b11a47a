// Making pictures and keeping them while they are drawn.
#include "platform/sdl/Picture.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/DrawList.h"

namespace engine::sdl {

// Keeps drawn pictures by key and recycles their textures. A caller asks Find first, calls Make
// when it gives nothing, and ends each frame with EndFrame, which drops what has gone unused.
// Dropped textures move from entries_ to spares_, where TextureOf looks before creating one;
// bytes_ follows the entries only, not the spares. The renderer must outlive the store, which
// destroys its textures here.
KeptPictures::~KeptPictures() {
    for (auto& [key, entry] : entries_) {
        if (entry.picture.texture != nullptr) SDL_DestroyTexture(entry.picture.texture);
    }
    for (const Spare& spare : spares_)
        SDL_DestroyTexture(spare.texture);
}

const Picture* KeptPictures::Find(uint64_t key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.picture;
}

SDL_Texture* KeptPictures::TextureOf(int width, int height) {
    auto it = std::find_if(spares_.rbegin(), spares_.rend(),
                           [=](const Spare& s) { return s.width == width && s.height == height; });
    if (it != spares_.rend()) {
        SDL_Texture* texture = it->texture;
        // A reverse iterator's base is one element further on, so the next one's base is the spare
        // itself.
        spares_.erase(std::next(it).base());
        return texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    // Set only on new textures: a spare one still has its blend mode.
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void KeptPictures::Free(SDL_Texture* texture) {
    if (texture == nullptr) return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    spares_.push_back({texture, width, height});
    if (spares_.size() > kSpareTextures) {
        SDL_DestroyTexture(spares_.front().texture);
        spares_.erase(spares_.begin());
    }
}

size_t KeptPictures::BytesOf(const Picture& picture) {
    if (picture.texture == nullptr) return 0;
    // Four bytes a pixel, held twice, as texture and in memory: 100 by 50 counts as 40000.
    return static_cast<size_t>(picture.at.w) * static_cast<size_t>(picture.at.h) * 4 * 2;
}

const Picture& KeptPictures::Make(uint64_t key, std::vector<Uint32> pixels, const SDL_Rect& at,
                                  const SDL_Rect* visible) {
    Entry& entry = entries_[key];
    bytes_ -= BytesOf(entry.picture);
    // The old texture is freed before one is sought, so remaking a picture at the same size gets
    // it straight back.
    Free(entry.picture.texture);
    entry.picture = {};
    entry.lastUsed = frame_;
    SDL_Texture* texture = TextureOf(at.w, at.h);
    if (texture == nullptr) return entry.picture;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), at.w * 4);
    // The pixels are moved away only after the texture has been filled from them.
    entry.picture = {texture, NewContentKey(), at, visible != nullptr ? *visible : at,
                     std::make_shared<const std::vector<Uint32>>(std::move(pixels))};
    bytes_ += BytesOf(entry.picture);
    return entry.picture;
}

void KeptPictures::EndFrame() {
    // Counting up first makes a picture drawn in the frame just ended one frame old, so a keep of
    // 1 still spares it.
    ++frame_;
    uint64_t keep = keepFrames_;
    // Over the budget, pictures drawn longer ago go first (but none drawn this frame).
    while (true) {
        std::erase_if(entries_, [this, keep](auto& item) {
            if (frame_ - item.second.lastUsed <= keep) return false;
            bytes_ -= BytesOf(item.second.picture);
            Free(item.second.picture.texture);
            return true;
        });
        if (bytes_ <= budgetBytes_ || keep <= 1) break;
        // From 60 the limit goes 30, 15, 7, 3, 1, and stops as soon as the budget is met.
        keep /= 2;
    }
}

}  // namespace engine::sdl
