// Pictures drawn by us for SDL's software renderer, to be copied pixel for pixel, and the
// store that keeps them while they are drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

struct Picture {
    SDL_Texture* texture = nullptr;  // none: no picture was made
    uint64_t contentKey = 0;
    SDL_Rect at{};  // where it goes on the target
    // The part of at outside which its pixels are all fully transparent, so that its copy,
    // blended, changes nothing there (all of at unless made smaller).
    SDL_Rect visible{};
    std::shared_ptr<const std::vector<Uint32>> pixels;  // the texture's, kept in memory
};

// Pictures by the key of what they show; each is freed once it has gone undrawn for more than
// keepFrames frames, and the least recently drawn go first while the pictures hold more than
// budgetBytes (none drawn this frame). The textures of freed pictures are kept for new pictures of
// their size (a moving picture is made again every frame at much the same size, and making a
// texture costs SDL more than filling one).
class KeptPictures {
public:
    // Freed textures kept for reuse, at most.
    static constexpr size_t kSpareTextures = 64;

    KeptPictures(SDL_Renderer* renderer, uint64_t keepFrames,
                 size_t budgetBytes = static_cast<size_t>(-1))
        : renderer_(renderer), keepFrames_(keepFrames), budgetBytes_(budgetBytes) {}
    ~KeptPictures();
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // The picture kept for key, marked drawn this frame; nullptr when none is. A picture that
    // could not be made is kept too (with no texture), so it is not tried again each frame.
    const Picture* Find(uint64_t key);
    // Makes and keeps the picture for key from ARGB pixels (at.w x at.h, unmultiplied), to be
    // copied with blending; no texture when the renderer refused one. visible, when given, is
    // the part of at outside which the pixels are all fully transparent.
    const Picture& Make(uint64_t key, std::vector<Uint32> pixels, const SDL_Rect& at,
                        const SDL_Rect* visible = nullptr);
    // Ends a frame: frees the pictures not drawn for long enough.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    // What the kept pictures hold: their textures and their pixels in memory.
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Picture picture;
        uint64_t lastUsed = 0;
    };
    static size_t BytesOf(const Picture& picture);
    struct Spare {
        SDL_Texture* texture;
        int width;
        int height;
    };
    // A texture of the size: a spare one, or a new one; nullptr when the renderer refused.
    SDL_Texture* TextureOf(int width, int height);
    void Free(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    uint64_t keepFrames_;
    size_t budgetBytes_;
    size_t bytes_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Spare> spares_;  // oldest first
    uint64_t frame_ = 1;
};

}  // namespace engine::sdl
