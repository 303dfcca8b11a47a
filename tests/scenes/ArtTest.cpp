// The game's code-drawn pictures: sizes, sharing, the number palette and that the special
// bubbles are told apart by their shapes, not only by their colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "scenes/Art.h"

namespace {

using engine::Rgba8;
using engine::Texture;
using engine::TexturePtr;
namespace art = twofold::art;

// One number of each look: 2, 4, ... 2^24.
int NumberOfClass(int numberClass) {
    // Class 0 gives 2, class 1 gives 4 and class 23 gives 2 << 23, which is 2^24.
    return 2 << numberClass;
}

TEST(Art, AimDotsWearTheirNumbersColour) {
    for (int i = 0; i < twofold::kNumberClassCount; ++i) {
        const engine::Color c = art::BubbleColor(NumberOfClass(i));
        // A strip is 64 x 16 with dots around x = 16 and x = 48, so this samples the middle of the
        // left dot at half height.
        const Rgba8 dot = art::AimDots(i)->Pixel(16, 8);
        // Colour channels run from 0 to 1 and pixel channels from 0 to 255; the tolerance of 1
        // allows for rounding.
        EXPECT_NEAR(dot.r, c.r * 255.0f, 1.0f) << i;
        EXPECT_NEAR(dot.g, c.g * 255.0f, 1.0f) << i;
        EXPECT_NEAR(dot.b, c.b * 255.0f, 1.0f) << i;
        EXPECT_EQ(dot.a, 255) << i;
    }
    // The last strip belongs to no number, so it is checked for a light red and green rather than
    // against BubbleColor.
    const Rgba8 special = art::AimDots(art::kAimDotTextureCount - 1)->Pixel(48, 8);
    EXPECT_GT(std::min({special.r, special.g}), 200);  // white-gold
    EXPECT_LT(art::AimDots(0)->Pixel(32, 8).a, 10);    // the gap between the dots
}

struct Picture {
    std::string name;
    // A function rather than a texture, so that a test can ask for the picture twice and see
    // whether it gets the same one.
    std::function<TexturePtr()> make;
    int width;
    int height;
};

std::vector<Picture> AllPictures() {
    std::vector<Picture> all{
        {"EmptyBubble", art::EmptyBubble, 128, 128},
        {"RockBubble", art::RockBubble, 128, 128},
        {"MagnetBubble", art::MagnetBubble, 128, 128},
        {"ElectricBubble", art::ElectricBubble, 128, 128},
        {"FireballBubble", art::FireballBubble, 128, 128},
        {"LandingMarker", art::LandingMarker, 128, 128},
        {"DangerSign", art::DangerSign, 128, 128},
        {"NoLandingMark", art::NoLandingMark, 128, 128},
        {"MagnetArrow", art::MagnetArrow, 64, 64},
        {"Gun", art::Gun, 128, 192},
        {"Basket", art::Basket, 192, 128},
        {"SwapButton", art::SwapButton, 96, 96},
        {"BonusBasket", art::BonusBasket, 128, 128},
        {"SoftParticle", art::SoftParticle, 32, 32},
        {"RingParticle", art::RingParticle, 64, 64},
        {"Spark", art::Spark, 32, 32},
        {"Smoke", art::Smoke, 64, 64},
        {"TrailGlow", art::TrailGlow, 64, 64},
        {"Sky", art::Sky, 64, 256},
        {"FieldPanel", art::FieldPanel, 256, 256},
        {"Deck", art::Deck, 256, 128},
    };
    for (int i = 0; i < twofold::kNumberClassCount; ++i) {
        const int value = NumberOfClass(i);
        // The value is captured by copy because the function is called long after this turn of the
        // loop has ended.
        all.push_back({"NumberBubble " + std::to_string(value),
                       [value] { return art::NumberBubble(value); }, 128, 128});
    }
    // Runs to the count of strips, not of number looks, so that the special strip is included.
    for (int i = 0; i < art::kAimDotTextureCount; ++i)
        all.push_back({"AimDots " + std::to_string(i), [i] { return art::AimDots(i); }, 64, 16});
    return all;
}

TEST(Art, EveryPictureHasItsSizeSomethingPaintedAndIsMadeOnce) {
    for (const Picture& p : AllPictures()) {
        const TexturePtr t = p.make();
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(t, nullptr) << p.name;
        EXPECT_EQ(t->width(), p.width) << p.name;
        EXPECT_EQ(t->height(), p.height) << p.name;
        EXPECT_TRUE(std::any_of(t->pixels().begin(), t->pixels().end(), [](Rgba8 px) {
            return px.a > 0;
        })) << p.name;
        // Compares pointers, not pixels: a second call that painted an identical picture anew
        // would fail.
        EXPECT_EQ(p.make(), t) << p.name;
    }
    // Numbers of one look share a picture; numbers of different looks do not.
    EXPECT_EQ(art::NumberBubble(1 << 24), art::NumberBubble(1 << 30));
    // Looks 11 and 12, two neighbours well up the scale, must not have been merged into one
    // picture.
    EXPECT_NE(art::NumberBubble(4096), art::NumberBubble(8192));
    EXPECT_NE(art::AimDots(0), art::AimDots(1));
}

TEST(Art, BubblesAreRoundOpaqueDiscsFillingTheirImage) {
    std::vector<TexturePtr> bubbles{art::MagnetBubble(), art::ElectricBubble()};
    for (int i = 0; i < twofold::kNumberClassCount; ++i)
        bubbles.push_back(art::NumberBubble(NumberOfClass(i)));
    for (const TexturePtr& t : bubbles) {
        for (const auto& [x, y] :
             std::array<std::pair<int, int>, 4>{{{0, 0}, {127, 0}, {0, 127}, {127, 127}}})
            EXPECT_EQ(t->Pixel(x, y).a, 0);
        // The centre and a point two pixels in from each side: with clear corners and these
        // opaque, the disc all but touches the edges.
        for (const auto& [x, y] :
             std::array<std::pair<int, int>, 5>{{{64, 64}, {64, 2}, {2, 64}, {125, 64}, {64, 125}}})
            EXPECT_EQ(t->Pixel(x, y).a, 255) << x << "," << y;
    }
    // The body is lit from the upper left.
    const TexturePtr t = art::NumberBubble(2);
    const auto luminance = [&](int x, int y) {
        const Rgba8 p = t->Pixel(x, y);
        return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
    };
    // The two points lie 24 pixels either side of the centre (64, 64) on one diagonal, so only the
    // shading tells them apart.
    EXPECT_GT(luminance(40, 40), luminance(88, 88));
}

// A picture's pattern regardless of its colour: in each cell of a 16 x 16 grid, how covered
// it is and where its brightness ranks among the picture's cells (-1 darkest, 1 lightest).
struct Signature {
    std::array<float, 256> alpha{};
    // Cells with next to no paint keep 0, the middle rank.
    std::array<float, 256> rank{};
};

// Adds up each cell's coverage and light, then sorts the covered cells by light and keeps only
// their order. A recolouring that leaves the order alone therefore gives the same signature. The
// picture's sides should be multiples of 16, or the pixels left over at the right and bottom are
// not read.
Signature SignatureOf(const Texture& t) {
    Signature s;
    std::array<float, 256> light{};
    const int cw = t.width() / 16;
    const int ch = t.height() / 16;
    std::vector<size_t> covered;
    for (size_t cell = 0; cell < 256; ++cell) {
        // Cells are numbered row by row: in a 128 x 128 picture, cell 17 is column 1 of row 1 and
        // starts at (8, 8).
        const int cx = static_cast<int>(cell % 16) * cw;
        const int cy = static_cast<int>(cell / 16) * ch;
        float a = 0.0f;
        float l = 0.0f;
        for (int y = cy; y < cy + ch; ++y) {
            for (int x = cx; x < cx + cw; ++x) {
                const Rgba8 p = t.Pixel(x, y);
                a += p.a / 255.0f;
                // Weighted by alpha, so the colour stored in a clear pixel does not count.
                l += p.a / 255.0f * (0.3f * p.r + 0.59f * p.g + 0.11f * p.b);
            }
        }
        s.alpha[cell] = a / static_cast<float>(cw * ch);
        // Dividing by the summed alpha gives the mean light of the paint alone, so a half-covered
        // cell is not taken for a dark one; an empty cell would divide by zero.
        light[cell] = a > 0.0f ? l / a : 0.0f;
        // Faint cells stay out of the ranking, where they would shift the places of the others.
        if (s.alpha[cell] > 0.05f) covered.push_back(cell);
    }
    std::sort(covered.begin(), covered.end(),
              [&](size_t a, size_t b) { return light[a] < light[b]; });
    for (size_t k = 0; k < covered.size(); ++k) {
        // Spreads the places evenly from 0 to 1, which takes at least two covered cells.
        const float place = static_cast<float>(k) / static_cast<float>(covered.size() - 1);
        // Five solid cells get -1, -0.5, 0, 0.5 and 1; a cell half covered counts for half its
        // rank.
        s.rank[covered[k]] = s.alpha[covered[k]] * (2.0f * place - 1.0f);
    }
    return s;
}

// The mean difference per cell, 0 for equal signatures. Ranks span 2 and coverage 1, so ranks are
// halved: a solid cell that goes from darkest to lightest adds 1, as much as the coverage of a
// cell that goes from solid to empty.
float Difference(const Signature& a, const Signature& b) {
    float sum = 0.0f;
    for (size_t i = 0; i < 256; ++i)
        sum += std::fabs(a.alpha[i] - b.alpha[i]) + 0.5f * std::fabs(a.rank[i] - b.rank[i]);
    return sum / 256.0f;
}

TEST(Art, SpecialBubblesDifferInShapeNotOnlyInColour) {
    // Number bubbles differ in colour alone: the most they differ by is what colour accounts for.
    std::vector<Signature> numbers;
    for (int i = 0; i < twofold::kNumberClassCount; ++i)
        numbers.push_back(SignatureOf(*art::NumberBubble(NumberOfClass(i))));
    // The largest difference over all pairs of number bubbles, used below as the yardstick in
    // place of a fixed limit.
    float recoloured = 0.0f;
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = i + 1; j < numbers.size(); ++j)
            recoloured = std::max(recoloured, Difference(numbers[i], numbers[j]));
    }
    const std::vector<std::pair<std::string, TexturePtr>> looks{
        {"EMPTY", art::EmptyBubble()},       {"ROCK", art::RockBubble()},
        {"MAGNET", art::MagnetBubble()},     {"ELECTRIC", art::ElectricBubble()},
        {"FIREBALL", art::FireballBubble()}, {"number", art::NumberBubble(2)}};
    std::vector<Signature> signatures;
    for (const auto& [name, t] : looks)
        signatures.push_back(SignatureOf(*t));
    for (size_t i = 0; i < looks.size(); ++i) {
        for (size_t j = i + 1; j < looks.size(); ++j) {
            // Each pair must differ by more than twice the yardstick: were that 0.02, by more than
            // 0.04. One number bubble can stand for the rest, as they differ among themselves by
            // the yardstick at most.
            EXPECT_GT(Difference(signatures[i], signatures[j]), 2.0f * recoloured)
                << looks[i].first << " and " << looks[j].first;
        }
    }
}

TEST(Art, EffectsAreWhiteSoTheyCanBeTinted) {
    for (const TexturePtr& t :
         {art::SoftParticle(), art::RingParticle(), art::Spark(), art::TrailGlow()}) {
        // Clear pixels are passed over because their colour is not seen; elsewhere even the
        // weakest channel must be 250 or more, which leaves a little room for rounding.
        const bool white = std::all_of(t->pixels().begin(), t->pixels().end(), [](Rgba8 p) {
            return p.a == 0 || std::min({p.r, p.g, p.b}) >= 250;
        });
        EXPECT_TRUE(white);
    }
}

// How many pixels of the box from (x0, y0) to before (x1, y1) are opaque.
int OpaqueIn(const Texture& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            n += t.Pixel(x, y).a > 128 ? 1 : 0;
    }
    return n;
}

TEST(Art, ArrowPointsRightAndGunPointsUp) {
    // The arrow's head, the bulk of it, is on the right.
    const Texture& arrow = *art::MagnetArrow();
    // The right half needs over a quarter more than the left: 400 pixels there call for more than
    // 500 here. The product is taken before the division, as 5 / 4 alone would be 1 in whole
    // numbers.
    EXPECT_GT(OpaqueIn(arrow, 32, 0, 64, 64), OpaqueIn(arrow, 0, 0, 32, 64) * 5 / 4);

    // The barrel reaches the top; the hub, the widest part, is low in the image.
    const Texture& gun = *art::Gun();
    // Rows 8 to 11 across the full width; a single opaque pixel is enough.
    EXPECT_GT(OpaqueIn(gun, 0, 8, 128, 12), 0);
    // Compares two single rows: y grows downwards, so row 140 of 192 is the low one, and the
    // barrel's row 40 must be less than half as wide.
    EXPECT_LT(OpaqueIn(gun, 0, 40, 128, 41), OpaqueIn(gun, 0, 140, 128, 141) / 2);
}

}  // namespace
