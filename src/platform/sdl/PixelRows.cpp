// Blending and copying pixel rows, four pixels at a time where SSE2 is at hand and eight where
// the processor has AVX2.
#include "platform/sdl/PixelRows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Blends and copies rows of 32-bit pixels whose top byte is alpha. BlendRow starts with the widest
// step the processor offers and passes its index on, from BlendRow8 to the SSE2 loop to
// BlendPixel, so each narrower step takes only what is left. BlendRowTinted does the same with
// SSE2 and BlendTintedPixel. The wide and single versions must round alike, or a pixel's colour
// would depend on its place in the row. TintsAsSdl and BlendsAsSdl answer from the SDL library and
// processor in use, once per run.
#define TWOFOLD_AVX2_ROWS 1
#endif

namespace engine::sdl {
namespace {

Uint32 BlendPixel(Uint32 source, Uint32 target) {
    const Uint32 a = source >> 24;
    // The shift by 8 below divides by 256, not 255, so both ends are handled apart: at alpha 255 a
    // channel of 255 would come out as 254, and at alpha 0 the target would darken likewise.
    if (a == 0) return target;
    if (a == 255) return source;
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const Uint32 s = (source >> shift) & 0xFF;
        const Uint32 t = (target >> shift) & 0xFF;
        // Alpha is not weighed by itself. Half-transparent 128 over an opaque target gives 127 +
        // 126 = 253, a little under opaque.
        const Uint32 weight = shift == 24 ? 255 : a;
        const Uint32 v = ((s * weight) >> 8) + ((t * (255 - a)) >> 8);
        out |= (v > 255 ? 255 : v) << shift;
    }
    return out;
}

Uint32 BlendTintedPixel(Uint32 source, Uint32 target, SDL_Color tint, bool targetHasAlpha) {
    // The divisions by 255 are exact at both ends, so no special cases are needed: at alpha 0 keep
    // is 255 and the target's colour comes back unchanged. Each division rounds down on its own,
    // and BlendTintedWide repeats them in the same order.
    const Uint32 a = (source >> 24) * tint.a / 255;
    const Uint32 keep = 255 - a;
    const Uint32 b = ((source & 0xFF) * tint.b / 255) * a / 255 + keep * (target & 0xFF) / 255;
    const Uint32 g =
        (((source >> 8) & 0xFF) * tint.g / 255) * a / 255 + keep * ((target >> 8) & 0xFF) / 255;
    const Uint32 r =
        (((source >> 16) & 0xFF) * tint.r / 255) * a / 255 + keep * ((target >> 16) & 0xFF) / 255;
    const Uint32 alpha = targetHasAlpha ? a + keep * (target >> 24) / 255 : 0;
    return (alpha << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// v / 255 rounded down, exact for every v up to 255 * 255, in each 16-bit lane.
__m128i Div255Wide(__m128i v) {
    const __m128i one = _mm_set1_epi16(1);
    // For example 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and 65025 gives 65280 >> 8 =
    // 255, so the sum still fits in 16 bits.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
}

// Two pixels widened to 16-bit channels, tinted by tint (its four channels in each pixel's
// order) and blended as BlendTintedPixel does.
__m128i BlendTintedWide(__m128i s, __m128i t, __m128i tint) {
    // Alpha is tinted along with the colours, so the alpha spread over the lanes next is already
    // the tinted one.
    s = Div255Wide(_mm_mullo_epi16(s, tint));
    __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    // The arguments run from the highest lane down, so the set lanes are 7 and 3, the alphas of
    // the two pixels.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // The colour weighed by alpha; alpha itself by 255, which leaves it as it is.
    const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, a),
                                        _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    s = Div255Wide(_mm_mullo_epi16(s, weight));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(s, Div255Wide(_mm_mullo_epi16(t, keep)));
}

// Two pixels widened to 16-bit channels, blended; alpha's own weight is 255.
__m128i BlendWide(__m128i s, __m128i t) {
    // Each pixel's alpha in all four of its channels.
    __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    // For values up to 255 this is 255 - a: 200 becomes 55.
    const __m128i keep = _mm_xor_si128(a, _mm_set1_epi16(0xFF));
    // Or-ing with 0xFF makes the weight in the alpha lanes 255 whatever alpha is there.
    const __m128i weight = _mm_or_si128(a, _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0));
    const __m128i from = _mm_srli_epi16(_mm_mullo_epi16(s, weight), 8);
    const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(t, keep), 8);
    return _mm_add_epi16(from, under);
}
#endif

#if defined(TWOFOLD_AVX2_ROWS)
// BlendWide on four pixels, two to each half.
__attribute__((target("avx2"))) __m256i BlendWide8(__m256i s, __m256i t) {
    // These shuffles work within each 128-bit half, so a pixel's alpha stays with its own pixel.
    __m256i a = _mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm256_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i keep = _mm256_xor_si256(a, _mm256_set1_epi16(0xFF));
    const __m256i weight = _mm256_or_si256(
        a, _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0));
    const __m256i from = _mm256_srli_epi16(_mm256_mullo_epi16(s, weight), 8);
    const __m256i under = _mm256_srli_epi16(_mm256_mullo_epi16(t, keep), 8);
    return _mm256_add_epi16(from, under);
}

// The pixels of BlendRow eight at a time; returns how many it blended (a multiple of eight).
__attribute__((target("avx2"))) int BlendRow8(Uint32* target, const Uint32* source, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i alpha = _mm256_and_si256(s, alphaMask);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        // Nothing to draw in these eight: the target is neither read nor written. All 32 mask bits
        // set read as -1.
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphaMask);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), s);
            continue;
        }
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + i));
        // Unpacking and packing keep to each half, so the pixels come back in their order.
        const __m256i low =
            BlendWide8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(t, zero));
        const __m256i high =
            BlendWide8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(t, zero));
        __m256i out = _mm256_packus_epi16(low, high);
        // In a mixed group BlendWide8 has also run on fully opaque and fully transparent pixels,
        // which its shift by 8 would darken; they are put back to what BlendPixel returns for
        // them.
        out = _mm256_blendv_epi8(out, s, opaque);
        out = _mm256_blendv_epi8(out, t, clear);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), out);
    }
    return i;
}

bool HasAvx2() {
    // BlendRow8 is compiled for AVX2 whatever the rest of the build targets, so it may run only
    // after this test. The processor is asked once and the answer kept.
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}
#endif

}  // namespace

void BlendRow(Uint32* target, const Uint32* source, int count) {
    int i = 0;
#if defined(TWOFOLD_AVX2_ROWS)
    // A row of 15 pixels is then done as 8, 4 and 3; without AVX2 the SSE2 loop does 12 and the
    // last loop 3.
    if (HasAvx2()) i = BlendRow8(target, source, count);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        // As in BlendRow8, groups that are wholly transparent or wholly opaque skip the blending.
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), s);
            continue;
        }
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        const __m128i low = BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(t, zero));
        const __m128i high = BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(t, zero));
        __m128i out = _mm_packus_epi16(low, high);
        // Transparent pixels keep the target's, opaque ones take the source's.
        out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
        out = _mm_or_si128(_mm_and_si128(clear, t), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), out);
    }
#endif
    for (; i < count; ++i)
        target[i] = BlendPixel(source[i], target[i]);
}

void BlendRowTinted(Uint32* target, const Uint32* source, int count, SDL_Color tint,
                    bool targetHasAlpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Listed from the highest lane down, so that blue is lowest, as in a pixel widened from ARGB.
    const __m128i wideTint =
        _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    // Clears the alpha byte when the target has none, as BlendTintedPixel does by writing 0 there.
    const __m128i colourOnly = _mm_set1_epi32(targetHasAlpha ? -1 : 0x00FFFFFF);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        const __m128i low =
            BlendTintedWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(t, zero), wideTint);
        const __m128i high =
            BlendTintedWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(t, zero), wideTint);
        const __m128i out = _mm_and_si128(_mm_packus_epi16(low, high), colourOnly);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), out);
    }
#endif
    for (; i < count; ++i)
        target[i] = BlendTintedPixel(source[i], target[i], tint, targetHasAlpha);
}

bool TintsAsSdl() {
    static const bool same = [] {
        SDL_version linked;
        // This asks the library loaded at run time, which may differ from the headers built
        // against.
        SDL_GetVersion(&linked);
        return linked.major == 2;
    }();
    return same;
}

bool BlendsAsSdl() {
#if defined(__x86_64__) || defined(__i386__)
    // On x86 the answer is whether SDL finds MMX; on other processors it is false, whatever
    // BlendRow would give there.
    static const bool same = SDL_HasMMX() == SDL_TRUE;
    return same;
#else
    return false;
#endif
}

void CopyRow(Uint32* target, const Uint32* source, int count, bool targetHasAlpha) {
    if (targetHasAlpha) {
        std::memcpy(target, source, static_cast<size_t>(count) * sizeof(Uint32));
        return;
    }
    // The unused top byte is written as 0, the same as BlendRowTinted leaves it for such a target.
    for (int i = 0; i < count; ++i)
        target[i] = source[i] & 0x00FFFFFFu;
}

}  // namespace engine::sdl
