// Textures whose pixels we write ourselves and, on a software renderer, read again where the
// renderer keeps them: its streaming texture's pixels are the texture's own surface, so one
// copy serves the renderer and our own drawing (see DrawList::DrawOnto) instead of two.
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/sdl/DrawList.h"

namespace engine::sdl {

// A streaming ARGB8888 texture, blended and smoothly scaled; nullptr when refused.
SDL_Texture* CreateStreamed(SDL_Renderer* renderer, int width, int height);

// Locks the whole of a streaming ARGB8888 texture, lets write(rows, pitch) fill it (pitch in
// pixels) and unlocks it. nullopt when it could not be locked (nothing was written). With
// keep, the texels are where the pixels stay readable: the rows written, when the renderer
// draws from them in place (locking again finds them where they were); else none.
template <class Write>
std::optional<Texels> WriteStreamed(SDL_Texture* texture, bool keep, Write&& write);

namespace detail {
// Locks the whole texture: its rows and their pitch in pixels; nullopt when refused.
std::optional<Texels> LockWhole(SDL_Texture* texture);
}  // namespace detail

template <class Write>
std::optional<Texels> WriteStreamed(SDL_Texture* texture, bool keep, Write&& write) {
    const std::optional<Texels> locked = detail::LockWhole(texture);
    if (!locked) return std::nullopt;
    Uint32* rows = const_cast<Uint32*>(locked->pixels);
    std::forward<Write>(write)(rows, locked->pitch);
    SDL_UnlockTexture(texture);
    if (!keep) return Texels{};
    const std::optional<Texels> again = detail::LockWhole(texture);
    if (!again) return Texels{};
    SDL_UnlockTexture(texture);
    return again->pixels == locked->pixels ? *locked : Texels{};
}

}  // namespace engine::sdl
