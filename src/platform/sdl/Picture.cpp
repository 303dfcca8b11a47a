// Making pictures and keeping them while they are drawn.
#include "platform/sdl/Picture.h"

#include "platform/sdl/DrawList.h"

namespace engine::sdl {

Picture MakePicture(SDL_Renderer* renderer, const std::vector<Uint32>& pixels, const SDL_Rect& at) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, at.w, at.h);
    if (texture == nullptr) return {};
    SDL_UpdateTexture(texture, nullptr, pixels.data(), at.w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, NewContentKey(), at};
}

KeptPictures::~KeptPictures() {
    for (auto& [key, entry] : entries_) {
        if (entry.picture.texture != nullptr) SDL_DestroyTexture(entry.picture.texture);
    }
}

const Picture* KeptPictures::Find(uint64_t key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.picture;
}

const Picture& KeptPictures::Keep(uint64_t key, const Picture& picture) {
    Entry& entry = entries_[key];
    if (entry.picture.texture != nullptr && entry.picture.texture != picture.texture)
        SDL_DestroyTexture(entry.picture.texture);
    entry.picture = picture;
    entry.lastUsed = frame_;
    return entry.picture;
}

void KeptPictures::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        if (frame_ - item.second.lastUsed <= keepFrames_) return false;
        if (item.second.picture.texture != nullptr) SDL_DestroyTexture(item.second.picture.texture);
        return true;
    });
}

}  // namespace engine::sdl
