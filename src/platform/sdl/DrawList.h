// A frame's drawing, collected before it is carried out: each copy or triangle list with the
// pixels it may touch and a key that is equal only for commands that draw the same pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace engine::sdl {

// A key for uploaded pixels, new for every upload, so equal keys mean equal pixels.
uint64_t NewContentKey();

// Copies part of source (all of it when part is nullptr) over the renderer's whole current
// target as its pixels are, alpha included: no tint and no blending. The source's own blend
// mode and tint are put back after. False when the renderer refused.
bool CopyAsIs(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect* part);

// A hash over the bytes that decide what is drawn (plain structs without padding): the keys of
// commands and of pictures drawn once. Every frame hashes every command's fields, so eight
// bytes are mixed in at a time, each step one to one: values that differ in a single word
// never share a hash.
class KeyHash {
public:
    template <class T>
    void Add(const T& value) {
        constexpr size_t kWords = sizeof(T) / 8;
        constexpr size_t kTail = sizeof(T) % 8;
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        if constexpr (kWords > 0) {
            for (size_t w = 0; w < kWords; ++w) {
                uint64_t word = 0;
                std::memcpy(&word, bytes + w * 8, 8);
                Mix(word);
            }
        }
        if constexpr (kTail > 0) {
            uint64_t word = 0;
            std::memcpy(&word, bytes + kWords * 8, kTail);
            Mix(word ^ (static_cast<uint64_t>(kTail) << 56));
        }
    }
    uint64_t value() const { return value_; }

private:
    void Mix(uint64_t word) {
        value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ull;
        value_ ^= value_ >> 29;
    }

    uint64_t value_ = 14695981039346656037ull;
};

// A texture's pixels kept in memory as well: ARGB8888, unmultiplied, `pitch` pixels a row.
struct Texels {
    const Uint32* pixels = nullptr;
    int pitch = 0;
};

struct DrawCommand {
    // nullptr: plain coloured triangles, or with no vertices a rectangle filled with tint
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};    // copies: the texels copied
    SDL_FRect target{};   // copies and fills: the target rectangle
    double angle = 0.0;   // copies: degrees clockwise about centre
    SDL_FPoint centre{};  // copies: the turning point, from the target's corner
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};  // fills: the colour
    // copies: every texel fully opaque, so with a fully opaque tint it is copied unblended
    bool opaque = false;
    Texels texels{};         // copies: the texture's pixels, when they are kept in memory
    size_t firstVertex = 0;  // triangles: vertices of the list
    size_t vertexCount = 0;  // 0 for a copy
    SDL_Rect bounds{};       // target pixels it may change
    SDL_Rect solid{};        // target pixels it paints over with opaque colours (maybe empty)
    uint64_t key = 0;        // same key, same pixels drawn
};

class DrawList {
public:
    // Starts a frame on a target of the given size, cleared to an opaque colour.
    void Reset(int width, int height, SDL_Color clear);
    // Commands that cannot change a pixel of the target are left out.
    // A copy is turned about the target's centre, or about centre (from the target's
    // corner) when one is given. visible, when given, is the part of the target its texels
    // that are not fully transparent fall in (before turning); the command's bounds then hold
    // only that part.
    void Copy(SDL_Texture* texture, uint64_t contentKey, const SDL_Rect& source,
              const SDL_FRect& target, double angle, SDL_RendererFlip flip, SDL_Color tint,
              bool opaque = false, const SDL_FPoint* centre = nullptr,
              const SDL_FRect* visible = nullptr, Texels texels = {});
    // Fills a rectangle with a colour, blended by its alpha: what a copy of a texture of one
    // colour draws, far faster on a software renderer than a tinted copy.
    void Fill(const SDL_FRect& target, SDL_Color colour);
    // A long list is kept as several commands of kTrianglesPerCommand triangles, each with
    // its own bounds, so a change to one part of a mesh does not draw the rest again.
    void Triangles(SDL_Texture* texture, uint64_t contentKey, std::span<const SDL_Vertex> vertices);
    static constexpr size_t kTrianglesPerCommand = 4;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Color clearColor() const { return clear_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    // Clears the renderer's target and carries out every command.
    void DrawAll(SDL_Renderer* renderer) const;
    // Carries out one command.
    void Draw(SDL_Renderer* renderer, const DrawCommand& command) const;
    // Carries out a copy of kept texels on the surface a software renderer draws on, as that
    // renderer would, clipped to clip when given: unturned, unmirrored and unscaled, tinted only
    // when blended, onto 32-bit pixels with red, green and blue where ARGB8888 has them. False,
    // with nothing drawn, for any other command or surface, and for a blended copy where SDL
    // blends by other arithmetic than ours (see BlendsAsSdl, TintsAsSdl). Anything the
    // renderer has queued must have been carried out first.
    bool DrawOnto(SDL_Surface* surface, const DrawCommand& command, const SDL_Rect* clip) const;

private:
    void Add(DrawCommand command, uint64_t hash);
    void AddTriangles(SDL_Texture* texture, uint64_t contentKey,
                      std::span<const SDL_Vertex> vertices);

    int width_ = 1;
    int height_ = 1;
    SDL_Color clear_{0, 0, 0, 255};
    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine::sdl
