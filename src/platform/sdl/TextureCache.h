// Textures made in code, uploaded to one SDL renderer on first use and kept by id.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Texture.h"

namespace engine::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The uploaded copy, made or refreshed when the texture is new or has been painted since;
    // nullptr if the renderer refused it. contentKey, when given, receives a key that changes
    // with every upload; opaque, whether every pixel is fully opaque; visible, the smallest
    // rectangle of texels holding every pixel that is not fully transparent.
    SDL_Texture* Get(const TexturePtr& texture, uint64_t* contentKey = nullptr,
                     bool* opaque = nullptr, SDL_Rect* visible = nullptr);
    // Frees the copies of textures that no longer exist.
    void Purge();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* uploaded = nullptr;
        uint64_t version = 0;
        uint64_t contentKey = 0;
        bool opaque = false;
        SDL_Rect visible{};
        std::weak_ptr<const Texture> source;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine::sdl
