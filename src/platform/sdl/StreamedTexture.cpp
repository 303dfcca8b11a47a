// Creating and locking streaming textures.
#include "platform/sdl/StreamedTexture.h"

namespace engine::sdl {

// Makes streaming textures and locks them for WriteStreamed; the caller owns the texture returned.
SDL_Texture* CreateStreamed(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

namespace detail {

std::optional<Texels> LockWhole(SDL_Texture* texture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return std::nullopt;
    // SDL counts the pitch in bytes and Texels in pixels, so 400 becomes 100. A refusal must
    // unlock here, because WriteStreamed unlocks only after a lock that succeeded.
    if (pixels == nullptr || pitch % 4 != 0) {
        SDL_UnlockTexture(texture);
        return std::nullopt;
    }
    return Texels{static_cast<const Uint32*>(pixels), pitch / 4};
}

}  // namespace detail
}  // namespace engine::sdl
