// Textures made in code, uploaded to one SDL renderer on first use and kept by id.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Texture.h"
#include "platform/sdl/DrawList.h"

namespace engine::sdl {

class TextureCache {
public:
    // keepTexels (a software renderer): the uploaded pixels are readable in memory as well, for
    // drawing without the renderer (see DrawList::DrawOnto); they are the texture's own.
    explicit TextureCache(SDL_Renderer* renderer, bool keepTexels = false)
        : renderer_(renderer), keepTexels_(keepTexels) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // An uploaded copy and what is known of its pixels.
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t contentKey = 0;  // changes with every upload
        bool opaque = false;      // every pixel fully opaque
        bool uniform = false;     // every pixel the colour `colour`
        SDL_Color colour{};
        // The smallest rectangle of texels holding every pixel that is not fully transparent.
        SDL_Rect visible{};
        Texels texels;  // the pixels uploaded, when kept
    };

    // The uploaded copy, made or refreshed when the texture is new or has been painted since;
    // nullptr if the renderer refused it.
    const Uploaded* Get(const TexturePtr& texture);
    // Frees the copies of textures that no longer exist.
    void Purge();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Uploaded uploaded;
        uint64_t version = 0;
        std::weak_ptr<const Texture> source;
    };
    SDL_Renderer* renderer_;
    bool keepTexels_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine::sdl
