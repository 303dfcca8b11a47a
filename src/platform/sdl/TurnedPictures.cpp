// Turning copies once, as SDL's software renderer turns them, and keeping the pictures.
#include "platform/sdl/TurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/DrawList.h"

namespace engine::sdl {
namespace {

constexpr int kOne = 1 << 16;  // texel steps are kept in 16.16 fixed point
constexpr int kHalf = 1 << 15;

// The box the turned texel centres of a width x height copy reach, relative to its corner.
SDL_Rect TurnedBox(int width, int height, double sine, double cosine, SDL_FPoint centre) {
    const double cx = centre.x;
    const double cy = centre.y;
    double x0 = 1e30;
    double y0 = 1e30;
    double x1 = -1e30;
    double y1 = -1e30;
    for (const double sx : {0.5, width - 0.5}) {
        for (const double sy : {0.5, height - 0.5}) {
            const double x = cosine * (sx - cx) - sine * (sy - cy) + cx;
            const double y = sine * (sx - cx) + cosine * (sy - cy) + cy;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left,
            static_cast<int>(std::ceil(y1)) - top};
}

// The four texels about a pixel's centre, its place between them (ex, ey, in 16.16 fixed
// point) and where the blend goes.
struct Quad {
    Uint32 c00, c01, c10, c11;
    int ex, ey;
    Uint32* out;
};

// Each quad's texels blended channel by channel: along x first, in each of the two rows, then
// along y; each step is floor(difference * weight / 65536) plus the first value, which stays
// within 0..255. Two quads are blended at once (the same one twice is fine).
#if defined(__SSE2__)
[[gnu::always_inline]] inline void Blend(const Quad& p, const Quad& q) {
    const __m128i zero = _mm_setzero_si128();
    // p's channels in the low half, q's in the high.
    auto channels = [zero](Uint32 a, Uint32 b) {
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                                    _mm_cvtsi32_si128(static_cast<int>(b))),
                                 zero);
    };
    auto weights = [](int a, int b) {
        return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<int16_t>(a)),
                                  _mm_set1_epi16(static_cast<int16_t>(b)));
    };
    // (difference * weight) >> 16 for a weight of 0..65535 and a difference of -255..255: the
    // signed high half of the product with the weight taken as a signed 16-bit number, plus
    // the difference where that made the weight 65536 smaller (its sign bit set).
    auto step = [](__m128i difference, __m128i weight) {
        const __m128i high = _mm_mulhi_epi16(difference, weight);
        return _mm_add_epi16(high, _mm_and_si128(difference, _mm_srai_epi16(weight, 15)));
    };
    const __m128i ex = weights(p.ex, q.ex);
    const __m128i ey = weights(p.ey, q.ey);
    const __m128i a = channels(p.c00, q.c00);
    const __m128i c = channels(p.c10, q.c10);
    const __m128i top = _mm_add_epi16(step(_mm_sub_epi16(channels(p.c01, q.c01), a), ex), a);
    const __m128i bottom = _mm_add_epi16(step(_mm_sub_epi16(channels(p.c11, q.c11), c), ex), c);
    const __m128i value = _mm_add_epi16(step(_mm_sub_epi16(bottom, top), ey), top);
    const __m128i packed = _mm_packus_epi16(value, zero);
    *p.out = static_cast<Uint32>(_mm_cvtsi128_si32(packed));
    *q.out = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 4)));
}
#else
Uint32 Bilinear(const Quad& q) {
    Uint32 value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto channel = [shift](Uint32 c) { return static_cast<int>((c >> shift) & 0xff); };
        const int t1 = (((channel(q.c01) - channel(q.c00)) * q.ex) >> 16) + channel(q.c00);
        const int t2 = (((channel(q.c11) - channel(q.c10)) * q.ex) >> 16) + channel(q.c10);
        value |= static_cast<Uint32>((((t2 - t1) * q.ey) >> 16) + t1) << shift;
    }
    return value;
}

[[gnu::always_inline]] inline void Blend(const Quad& p, const Quad& q) {
    *p.out = Bilinear(p);
    *q.out = Bilinear(q);
}
#endif

// Each pixel of the box takes the texels under its centre, turned back, blended in 16.16 fixed
// point channel by channel; a pixel whose four texels are not all inside stays transparent.
// Returns the part of the box outside which every pixel is fully transparent (from its corner).
SDL_Rect Turn(const std::vector<Uint32>& src, int width, int height, const SDL_Rect& box,
              double sine, double cosine, SDL_FPoint centre, bool flipX, bool flipY,
              std::vector<Uint32>& out) {
    out.assign(static_cast<size_t>(box.w) * static_cast<size_t>(box.h), 0);
    // Turning back is turning the other way.
    const int isin = static_cast<int>(-sine * kOne);
    const int icos = static_cast<int>(cosine * kOne);
    const int cx = static_cast<int>(centre.x * static_cast<double>(kOne));
    const int cy = static_cast<int>(centre.y * static_cast<double>(kOne));
    // Pixels are blended in pairs: one may wait for the next.
    Quad pending{};
    bool waiting = false;
    int left = box.w;
    int right = 0;
    int top = box.h;
    int bottom = 0;
    for (int y = 0; y < box.h; ++y) {
        int rowFirst = -1;
        int rowLast = -1;
        const double fromX = box.x + 0.5 - centre.x;
        const double fromY = box.y + y + 0.5 - centre.y;
        int sdx = static_cast<int>((icos * fromX - isin * fromY) + cx - kHalf);
        int sdy = static_cast<int>((isin * fromX + icos * fromY) + cy - kHalf);
        // The pixels of the row whose texels can lie inside, a pixel wider on each side than
        // worked out in doubles; each is still checked.
        double first = 0.0;
        double last = box.w;
        auto within = [&](int start, int step, int size) {
            // Mirrored or not, a texel used lies from -1 to size texels along this axis.
            const double lowest = -kOne;
            const double beyond = static_cast<double>(size) * kOne;
            if (step == 0) {
                if (start < lowest || start >= beyond) last = first;
                return;
            }
            const double a = (lowest - start) / step;
            const double b = (beyond - start) / step;
            first = std::max(first, std::floor(std::min(a, b)) - 1.0);
            last = std::min(last, std::ceil(std::max(a, b)) + 1.0);
        };
        within(sdx, icos, width);
        within(sdy, isin, height);
        const int begin = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(box.w)));
        const int end = static_cast<int>(std::clamp(last, 0.0, static_cast<double>(box.w)));
        Uint32* pixel = out.data() + static_cast<size_t>(y) * static_cast<size_t>(box.w) +
                        static_cast<size_t>(begin);
        sdx += begin * icos;
        sdy += begin * isin;
        for (int x = begin; x < end; ++x, sdx += icos, sdy += isin, ++pixel) {
            int dx = sdx >> 16;
            int dy = sdy >> 16;
            if (flipX) dx = width - 1 - dx;
            if (flipY) dy = height - 1 - dy;
            if (dx <= -1 || dy <= -1 || dx >= width - 1 || dy >= height - 1) continue;
            const Uint32* row = src.data() + static_cast<size_t>(dy) * static_cast<size_t>(width);
            Uint32 c00 = row[dx];
            Uint32 c01 = row[dx + 1];
            Uint32 c10 = row[dx + width];
            Uint32 c11 = row[dx + width + 1];
            // Four clear texels blend to a clear pixel, which it already is.
            if ((c00 | c01 | c10 | c11) == 0) continue;
            if (flipX) {
                std::swap(c00, c01);
                std::swap(c10, c11);
            }
            if (flipY) {
                std::swap(c00, c10);
                std::swap(c01, c11);
            }
            // Only texels with some alpha blend to a pixel with some.
            if (((c00 | c01 | c10 | c11) >> 24) != 0) {
                if (rowFirst < 0) rowFirst = x;
                rowLast = x;
            }
            const Quad quad{c00, c01, c10, c11, sdx & 0xffff, sdy & 0xffff, pixel};
            if (waiting) {
                Blend(pending, quad);
                waiting = false;
            } else {
                pending = quad;
                waiting = true;
            }
        }
        if (rowFirst >= 0) {
            left = std::min(left, rowFirst);
            right = std::max(right, rowLast + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (waiting) Blend(pending, pending);
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

const TurnedPictures::Source* TurnedPictures::Pixels(SDL_Texture* source, uint64_t sourceKey,
                                                     int width, int height) {
    auto [it, added] = sources_.try_emplace(sourceKey);
    Source& s = it->second;
    s.lastUsed = frame_;
    if (!added) return s.pixels.empty() ? nullptr : &s;

    // Read through a target of our own unless the source is one: the source's pixels as they
    // are, alpha included.
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(source, nullptr, &access, nullptr, nullptr);
    SDL_Texture* readable = source;
    if (access != SDL_TEXTUREACCESS_TARGET) {
        readable = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
        if (readable == nullptr) return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, readable) == 0;
    if (ok && readable != source) ok = CopyAsIs(renderer_, source, nullptr);
    if (ok) {
        s.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s.pixels.data(),
                                  width * 4) == 0;
    }
    SDL_SetRenderTarget(renderer_, previous);
    if (readable != source) SDL_DestroyTexture(readable);
    if (!ok) {
        s.pixels.clear();
        return nullptr;
    }
    return &s;
}

Picture TurnedPictures::Get(SDL_Texture* source, uint64_t sourceKey, const SDL_Rect& part,
                            const SDL_FRect& target, double angle, const SDL_FPoint& centre,
                            SDL_RendererFlip flip) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (source == nullptr || SDL_QueryTexture(source, &format, nullptr, &width, &height) != 0)
        return {};
    // The renderer places a copy at whole pixels; a scaled one is scaled before it is turned.
    // Far off any target (or not a place at all) it is left to the renderer.
    constexpr float kFar = 1 << 20;
    const bool near = std::isfinite(target.x) && std::isfinite(target.y) &&
                      std::fabs(target.x) < kFar && std::fabs(target.y) < kFar &&
                      std::fabs(target.w) < kFar && std::fabs(target.h) < kFar;
    if (!near) return {};
    const SDL_Rect corner{static_cast<int>(target.x), static_cast<int>(target.y),
                          static_cast<int>(target.w), static_cast<int>(target.h)};
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source, &scale);
    const double quarters = angle / 90.0;
    const bool whole = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
    if (!whole || corner.w != width || corner.h != height || scale == SDL_ScaleModeNearest ||
        static_cast<int>(quarters) == quarters || SDL_BITSPERPIXEL(format) != 32 ||
        !SDL_ISPIXELFORMAT_ALPHA(format))
        return {};

    // Kept at the origin: the place only moves the picture by whole pixels.
    auto placed = [&corner](Picture picture) {
        picture.at.x += corner.x;
        picture.at.y += corner.y;
        picture.visible.x += corner.x;
        picture.visible.y += corner.y;
        return picture;
    };
    KeyHash hash;
    hash.Add(sourceKey);
    hash.Add(corner.w);
    hash.Add(corner.h);
    hash.Add(angle);
    hash.Add(centre);
    hash.Add(flip);
    const uint64_t key = hash.value();
    if (const Picture* kept = kept_.Find(key)) return placed(*kept);
    const Source* pixels = Pixels(source, sourceKey, width, height);
    if (pixels == nullptr) return {};

    const double radians = angle * (std::numbers::pi / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    const SDL_Rect box = TurnedBox(width, height, sine, cosine, centre);
    if (box.w <= 0 || box.h <= 0) return {};
    SDL_Rect visible =
        Turn(pixels->pixels, width, height, box, sine, cosine, centre,
             (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0, turned_);
    visible.x += box.x;
    visible.y += box.y;
    return placed(kept_.Make(key, std::move(turned_), box, &visible));
}

void TurnedPictures::EndFrame() {
    ++frame_;
    kept_.EndFrame();
    std::erase_if(sources_, [this](const auto& item) {
        return frame_ - item.second.lastUsed > kKeepSourceFrames;
    });
}

}  // namespace engine::sdl
