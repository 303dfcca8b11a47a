// Runs of text rendered to textures once and drawn from the cache while they are in use.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/Fonts.h"

namespace engine::sdl {

class TextCache {
public:
    // Glyphs in their colour, drawn untinted (a software renderer blends a tinted copy on a
    // slow path); the outline is a second texture of the same glyphs grown by outline pixels
    // on every side, in its own colour.
    struct Image {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0;  // of the fill
        int height = 0;
        int outlinePixels = 0;
        uint64_t fillKey = 0;  // content keys of the two textures
        uint64_t outlineKey = 0;
        Texels fillTexels;  // their pixels, when kept in memory
        Texels outlineTexels;
    };
    using Metrics = Fonts::Metrics;

    // keepTexels (a software renderer): the images' pixels are readable in memory as well, for
    // drawing without the renderer (see DrawList::DrawOnto); they are the textures' own.
    TextCache(SDL_Renderer* renderer, Fonts& fonts, bool keepTexels = false)
        : renderer_(renderer), fonts_(fonts), keepTexels_(keepTexels) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr when there is no font or the text is empty. The outline colour counts only
    // with outline pixels.
    const Image* Get(const std::string& text, int pixelSize, int outlinePixels, SDL_Color fill,
                     SDL_Color outline);
    Metrics MetricsAt(int pixelSize);
    // Ends a frame: images not drawn for a while are freed.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Image image;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, int, Uint32, Uint32>;
    // The texture of a run in its colour; `texels` points at its pixels when they are kept.
    SDL_Texture* Render(TTF_Font* font, const std::string& text, SDL_Color color, int* w, int* h,
                        Texels& texels);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    bool keepTexels_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace engine::sdl
