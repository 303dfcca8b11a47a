// Every number a bubble can carry, drawn as the game draws it: its label stays inside its
// bubble, and each number up to 2^24 wears a colour of its own, lighter or darker than its
// neighbours' so that players who do not see colours well still tell them apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "merge/BubbleLabel.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/TextRenderer.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/Screenshot.h"
#include "scenes/Art.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::Vec2;
namespace art = twofold::art;

// The radius a label must keep within: the bubble's (0.49) less the dark rim its picture
// paints around the body.
constexpr float kInside = 0.46f;

// 2, 4, ... 2^24: every number a bubble is made with.
std::vector<int> Numbers() {
    std::vector<int> out;
    for (int v = 2; v <= (1 << 24); v *= 2)
        out.push_back(v);
    return out;
}

// Cells wide enough apart that a label running out of its bubble stays in its own cell.
constexpr int kColumns = 3;
constexpr float kCell = 1.6f;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The camera shows 15 units from top to bottom: 64 pixels a unit.
constexpr float kOrthographicSize = 7.5f;
constexpr float kPixelsPerUnit = kHeight / (2.0f * kOrthographicSize);
constexpr Rgba8 kBackground{0, 0, 0, 255};

Vec2 CellCentre(size_t i) {
    const float col = static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f;
    const float row = static_cast<float>(i / kColumns);
    return {col * kCell, 6.7f - row * kCell};
}

// Labels drawn as a bubble's label is (white, the dark outline, the size that fits the text),
// each in a cell of its own on a black ground; the pixels each one painted, in world units from
// its centre.
std::vector<std::vector<Vec2>> DrawnLabels(const std::vector<std::string>& labels) {
    engine::World world;
    engine::GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = kOrthographicSize;
    camera.backgroundColor = Color::Rgb(0x000000);
    for (size_t i = 0; i < labels.size(); ++i) {
        engine::GameObject& object = world.CreateObject("Label " + labels[i]);
        object.SetPosition({CellCentre(i), 0.0f});
        auto& text = object.AddComponent<engine::TextRenderer>();
        text.text = labels[i];
        text.fontSize = twofold::BubbleLabelPoints(labels[i]);
        text.color = Color::White();
        text.outlineColor = twofold::kBubbleLabelOutline;
        text.outlineWidth = 3.0f;
    }
    const engine::headless::HeadlessBackend backend(kWidth, kHeight);
    const std::string path = ::testing::TempDir() + "twofold_bubble_labels.png";
    EXPECT_TRUE(backend.Screenshot(world, path, kWidth, kHeight));
    const auto shot = engine::sdl::ReadImage(path);
    std::filesystem::remove(path);
    std::vector<std::vector<Vec2>> painted(labels.size());
    if (shot == nullptr) return painted;
    for (int y = 0; y < shot->height(); ++y) {
        for (int x = 0; x < shot->width(); ++x) {
            if (shot->Pixel(x, y) == kBackground) continue;
            const Vec2 at{(static_cast<float>(x) + 0.5f - kWidth / 2.0f) / kPixelsPerUnit,
                          (kHeight / 2.0f - static_cast<float>(y) - 0.5f) / kPixelsPerUnit};
            for (size_t i = 0; i < labels.size(); ++i) {
                const Vec2 d = at - CellCentre(i);
                if (std::fabs(d.x) < kCell / 2.0f && std::fabs(d.y) < kCell / 2.0f) {
                    painted[i].push_back(d);
                }
            }
        }
    }
    return painted;
}

TEST(BubbleLabelFit, EveryNumbersLabelStaysInsideItsBubble) {
    std::vector<std::string> labels;
    for (int v : Numbers())
        labels.push_back(twofold::BubbleLabel(v));
    // The longest labels there are: the largest int a merge or a magnet can reach, and a
    // magnet's sum below 4096, written out in full.
    labels.push_back(twofold::BubbleLabel(std::numeric_limits<int>::max()));
    labels.push_back(twofold::BubbleLabel(4095));
    ASSERT_EQ(labels[23], "16777K");
    const std::vector<std::vector<Vec2>> painted = DrawnLabels(labels);
    for (size_t i = 0; i < labels.size(); ++i) {
        ASSERT_FALSE(painted[i].empty()) << labels[i] << " drew nothing";
        float farthest = 0.0f;
        for (Vec2 p : painted[i])
            farthest = std::max(farthest, p.Length());
        EXPECT_LE(farthest, kInside) << labels[i] << " reaches past its bubble's rim";
        // Smaller only as far as it has to be: a label longer than two characters (the short
        // ones have the largest size) still fills most of the room it has.
        if (labels[i].size() > 2) {
            EXPECT_GE(farthest, 0.8f * kInside) << labels[i] << " is smaller than it needs to be";
        }
    }
}

// CIE L*a*b* of an sRGB colour (D65 white): L* is the lightness a colour-blind eye still sees.
struct Lab {
    float l, a, b;
};

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

Lab ToLab(Color c) {
    const float r = Linear(c.r);
    const float g = Linear(c.g);
    const float b = Linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    const auto f = [](float t) {
        return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f;
    };
    return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

float Distance(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

TEST(BubbleColours, EveryNumberUpTo2To24HasAColourOfItsOwnAndNeighboursDifferInLightness) {
    const std::vector<int> numbers = Numbers();
    std::vector<Lab> labs;
    for (int v : numbers)
        labs.push_back(ToLab(art::BubbleColor(v)));
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            EXPECT_GT(Distance(labs[i], labs[j]), 15.0f)
                << numbers[i] << " and " << numbers[j] << " look alike";
        }
        if (i + 1 < numbers.size()) {
            EXPECT_GT(std::fabs(labs[i].l - labs[i + 1].l), 15.0f)
                << numbers[i] << " and its double are as light as each other";
        }
        // The body is the picture of its own number, painted in its colour.
        EXPECT_NE(art::NumberBubble(numbers[i]), nullptr);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(art::NumberBubble(numbers[i]), art::NumberBubble(numbers[j]));
    }
}

}  // namespace
