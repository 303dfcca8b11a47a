// Rows of ARGB8888 pixels laid onto a surface's rows with the software renderer's own
// arithmetic, so that a copy we carry out shows the very pixels SDL's would.
#pragma once

#include <SDL.h>

namespace engine::sdl {

// Blends count source pixels (unmultiplied alpha) over the target's: a transparent pixel
// leaves the target's, an opaque one replaces it, and any other gives each channel, alpha
// included, (source * a >> 8) + (target * (255 - a) >> 8), alpha weighing its own channel
// by 255.
void BlendRow(Uint32* target, const Uint32* source, int count);

// Whether BlendRow gives what SDL's blend gives here: SDL blends so with MMX on x86, and
// otherwise by other arithmetic (NEON on ARM, say).
bool BlendsAsSdl();

// Blends count source pixels (unmultiplied alpha) over the target's as SDL 2 blends a copy
// tinted by colour (each channel, alpha included, times tint / 255): the tinted source's
// colour is weighed by its alpha, then each channel becomes s + (255 - a) * t / 255, every
// division rounding down. A target without alpha gets its fourth byte zero.
void BlendRowTinted(Uint32* target, const Uint32* source, int count, SDL_Color tint,
                    bool targetHasAlpha);

// Whether BlendRowTinted gives what SDL's tinted blend gives here: SDL 2 blends so on every
// machine (its generated blits, the same C everywhere).
bool TintsAsSdl();

// Copies count source pixels unblended; a target without alpha gets their colour only (its
// fourth byte zero).
void CopyRow(Uint32* target, const Uint32* source, int count, bool targetHasAlpha);

}  // namespace engine::sdl
