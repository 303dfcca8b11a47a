// Pictures drawn by us for SDL's software renderer, to be copied pixel for pixel, and the
// store that keeps them while they are drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

struct Picture {
    SDL_Texture* texture = nullptr;  // none: no picture was made
    uint64_t contentKey = 0;
    SDL_Rect at{};  // where it goes on the target
};

// A picture of ARGB pixels (at.w x at.h, unmultiplied) to be copied with blending; no texture
// when the renderer refused one.
Picture MakePicture(SDL_Renderer* renderer, const std::vector<Uint32>& pixels, const SDL_Rect& at);

// Pictures by the key of what they show; each is freed (its texture destroyed) once it has
// gone undrawn for more than keepFrames frames.
class KeptPictures {
public:
    explicit KeptPictures(uint64_t keepFrames) : keepFrames_(keepFrames) {}
    ~KeptPictures();
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // The picture kept for key, marked drawn this frame; nullptr when none is. A picture that
    // could not be made is kept too (with no texture), so it is not tried again each frame.
    const Picture* Find(uint64_t key);
    // Keeps the picture for key; its texture is the store's from now on.
    const Picture& Keep(uint64_t key, const Picture& picture);
    // Ends a frame: frees the pictures not drawn for long enough.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Picture picture;
        uint64_t lastUsed = 0;
    };
    uint64_t keepFrames_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 1;
};

}  // namespace engine::sdl
