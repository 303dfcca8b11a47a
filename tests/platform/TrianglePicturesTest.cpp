// Triangles drawn into pictures must cover the pixels SDL's software renderer covers, with its
// texels and colours, and pictures are kept only while they are drawn.
#include "platform/sdl/TrianglePictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/LineMesh.h"
#include "platform/SoftwareTarget.h"

namespace engine::sdl {
namespace {

// Draws the same triangles twice, once straight through SDL's software renderer and once as a
// picture got from TrianglePictures and copied to its place, then compares the two surfaces. Both
// canvases have this size, which Get also receives as the size of the target. Cases supplies
// triangles for that comparison and for the test of how long pictures are kept. The last test
// passes huge and NaN corners, which must give either a picture that starts inside the target or
// none.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Both ways draw on one of these.
struct Canvas : testing_support::Canvas {
    Canvas() : testing_support::Canvas(kWidth, kHeight) {}
};

// Dots along a strip, with soft edges and colours that change from texel to texel, so a texel
// picked wrongly shows.
Texture Dots() {
    constexpr int w = 8;
    constexpr int h = 6;
    std::vector<Rgba8> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = x - 3;
            const int dy = y - 3;
            const int d = dx * dx + dy * dy;
            // Alpha falls in rings by squared distance from texel (3, 3): (5, 3) gives 4 and is
            // opaque, (6, 3) gives 9 and gets 120, (7, 3) gives 16 and is transparent.
            const uint8_t a = d <= 4 ? 255 : d <= 9 ? 120 : 0;
            // Red wraps at x = 7, where 280 becomes 24, but that column is 4 away from the centre
            // and so has alpha 0.
            pixels.push_back(
                {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(255 - 30 * y), 90, a});
        }
    }
    return Texture(w, h, std::move(pixels));
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Texture& texture) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
    std::vector<Uint32> packed;
    for (const Rgba8& p : texture.pixels())
        packed.push_back((Uint32{p.a} << 24) | (Uint32{p.r} << 16) | (Uint32{p.g} << 8) | p.b);
    SDL_UpdateTexture(t, nullptr, packed.data(), texture.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

std::vector<SDL_Vertex> ToSdl(const std::vector<Vertex>& mesh) {
    std::vector<SDL_Vertex> out;
    for (const Vertex& v : mesh) {
        // Adding 0.5 before the cast rounds instead of truncating: 0.5 becomes 127.5, then 128.
        // Nothing is clamped, so channels must lie between 0 and 1.
        const auto byte = [](float c) { return static_cast<Uint8>(c * 255.0f + 0.5f); };
        out.push_back({{v.position.x, v.position.y},
                       {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                       {v.uv.x, v.uv.y}});
    }
    return out;
}

struct Case {
    std::string name;
    std::vector<SDL_Vertex> vertices;
    bool textured;
};

std::vector<Case> Cases() {
    const std::vector<Vec2> bent{{4.3f, 44.0f}, {30.6f, 20.2f}, {12.0f, 3.5f}, {60.8f, 9.1f}};
    const std::vector<Vec2> upright{{20.5f, 46.0f}, {20.5f, 2.0f}};
    const std::vector<Vec2> across{{-6.0f, 30.0f}, {70.0f, 24.5f}};
    // The order matters: the test of keeping takes index 3, the first of the two cases pushed
    // below.
    std::vector<Case> cases{
        {"bent line", ToSdl(BuildLineMesh(bent, 7.0f, 9.0f, 0.3f, Color::White())), true},
        {"upright line", ToSdl(BuildLineMesh(upright, 10.0f, 12.0f, 0.0f, Color::White())), true},
        {"tinted line over the edges",
         ToSdl(BuildLineMesh(across, 9.0f, 6.0f, 0.7f, Color(1.0f, 0.5f, 0.2f, 0.6f))), true},
    };
    // Triangles of both windings, one reaching out of the target, with colours of their own
    // at each corner, drawn untextured and textured.
    const std::vector<SDL_Vertex> coloured{
        {{3.2f, 5.7f}, {255, 0, 0, 255}, {0.0f, 0.0f}},
        {{40.9f, 12.1f}, {0, 255, 0, 200}, {1.0f, 0.2f}},
        {{18.4f, 40.6f}, {0, 0, 255, 90}, {0.4f, 1.0f}},
        {{70.0f, -8.0f}, {250, 250, 20, 255}, {1.0f, 0.0f}},
        {{30.0f, 20.0f}, {250, 250, 20, 255}, {0.0f, 0.5f}},
        {{55.5f, 47.9f}, {250, 250, 20, 255}, {1.0f, 1.0f}},
    };
    cases.push_back({"coloured corners", coloured, false});
    cases.push_back({"coloured corners over texels", coloured, true});
    return cases;
}

TEST(TrianglePictures, ACopiedPictureGivesThePixelsTheSoftwareRendererDraws) {
    const Texture dots = Dots();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Canvas direct;
        Canvas pictured;
        ASSERT_TRUE(direct.renderer && pictured.renderer);
        SDL_Texture* texture = c.textured ? Upload(direct.renderer.get(), dots) : nullptr;
        // Untextured triangles are drawn in the renderer's drawing mode; pictures blend.
        SDL_SetRenderDrawBlendMode(direct.renderer.get(), SDL_BLENDMODE_BLEND);
        // Without an index list SDL takes the vertices in threes, so the six of coloured make two
        // triangles.
        ASSERT_EQ(SDL_RenderGeometry(direct.renderer.get(), texture, c.vertices.data(),
                                     static_cast<int>(c.vertices.size()), nullptr, 0),
                  0);
        // SDL may queue draws, and the surface is read below without presenting, so the queue has
        // to be run first.
        SDL_RenderFlush(direct.renderer.get());

        // Declared after its canvas and so destroyed before it, while the renderer it was given
        // still exists.
        TrianglePictures pictures(pictured.renderer.get());
        const Picture p =
            pictures.Get(c.textured ? &dots : nullptr, 7, c.vertices, kWidth, kHeight);
        ASSERT_NE(p.texture, nullptr);
        SDL_RenderCopy(pictured.renderer.get(), p.texture, nullptr, &p.at);
        SDL_RenderFlush(pictured.renderer.get());

        const Canvas empty;
        // Two blank surfaces would match as well, so the direct drawing must differ from an
        // untouched canvas in more than 40 pixels.
        EXPECT_GT(testing_support::Compare(direct.surface.get(), empty.surface.get()).pixels, 40)
            << "the case draws nothing";
        const testing_support::PictureDifference d =
            testing_support::Compare(direct.surface.get(), pictured.surface.get());
        // One blend instead of the renderer's own rounds a level or two differently.
        EXPECT_LE(d.largest, 2);
        // Must come before direct goes at the end of the pass, since SDL frees a renderer's
        // textures with the renderer.
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
}

TEST(TrianglePictures, APictureIsKeptWhileDrawnAndFreedSoonAfter) {
    Canvas canvas;
    ASSERT_TRUE(canvas.renderer);
    TrianglePictures pictures(canvas.renderer.get());
    const std::vector<SDL_Vertex> one = Cases()[3].vertices;
    std::vector<SDL_Vertex> moved = one;
    for (SDL_Vertex& v : moved)
        v.position.x += 1.0f;

    const Picture first = pictures.Get(nullptr, 1, one, kWidth, kHeight);
    pictures.EndFrame();
    EXPECT_EQ(pictures.Get(nullptr, 1, one, kWidth, kHeight).texture, first.texture);
    // The position of the vertices is part of a picture's identity here: moved by one pixel, they
    // make another picture.
    const Picture other = pictures.Get(nullptr, 1, moved, kWidth, kHeight);
    EXPECT_NE(other.contentKey, first.contentKey);
    // New texels are a new picture too.
    EXPECT_NE(pictures.Get(nullptr, 2, one, kWidth, kHeight).contentKey, first.contentKey);
    // The three are one under number 1, moved under 1, and one under 2; the repeated request added
    // nothing.
    EXPECT_EQ(pictures.size(), 3u);
    // The loop ends kKeepFrames + 1 frames. moved is asked for after each of them, which keeps it,
    // while the two pictures made from one go unused throughout and are dropped.
    for (uint64_t i = 0; i <= TrianglePictures::kKeepFrames; ++i) {
        pictures.EndFrame();
        pictures.Get(nullptr, 1, moved, kWidth, kHeight);
    }
    EXPECT_EQ(pictures.size(), 1u);
    // Nothing on the target: no picture.
    std::vector<SDL_Vertex> outside = one;
    // The lowest corner, at y = 47.9, goes to -152.1, so the triangles lie wholly above the
    // target.
    for (SDL_Vertex& v : outside)
        v.position.y -= 200.0f;
    EXPECT_EQ(pictures.Get(nullptr, 1, outside, kWidth, kHeight).texture, nullptr);
}

TEST(TrianglePictures, CornersFarAwayOrNotANumberAreDrawnWithoutHarm) {
    Canvas canvas;
    ASSERT_TRUE(canvas.renderer);
    TrianglePictures pictures(canvas.renderer.get());
    // Far beyond what a 32-bit int holds, about 2.1e9, so such a coordinate can't become a pixel
    // position without being limited first.
    const float far = 3e12f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A sliver from the target to very far away still covers the target's corner.
    const std::vector<SDL_Vertex> reaching{{{0.0f, 0.0f}, {255, 255, 255, 255}, {0.0f, 0.0f}},
                                           {{far, 1.0f}, {255, 255, 255, 255}, {1.0f, 0.0f}},
                                           {{1.0f, far}, {255, 255, 255, 255}, {0.0f, nan}}};
    const Picture p = pictures.Get(nullptr, 1, reaching, kWidth, kHeight);
    ASSERT_NE(p.texture, nullptr);
    // The box of the corners starts at (0, 0) and must stay there however far it reaches the other
    // way. The NaN here is in a texel coordinate, not in a position.
    EXPECT_EQ(p.at.x, 0);
    EXPECT_EQ(p.at.y, 0);
    // Each of these corners has NaN in at least one position coordinate, so the triangle has no
    // usable extent.
    const std::vector<SDL_Vertex> lost{{{nan, nan}, {255, 255, 255, 255}, {0.0f, 0.0f}},
                                       {{-far, nan}, {255, 255, 255, 255}, {1.0f, 0.0f}},
                                       {{nan, -far}, {255, 255, 255, 255}, {0.0f, 1.0f}}};
    EXPECT_EQ(pictures.Get(nullptr, 1, lost, kWidth, kHeight).texture, nullptr);
}

}  // namespace
}  // namespace engine::sdl
