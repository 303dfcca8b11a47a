// The draw pass seen in headless screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/Texture.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UISlider.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/Screenshot.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rgba8;
using engine::SpriteRenderer;
using engine::Texture;
using engine::TexturePtr;
using engine::Vec2;
using engine::Vec3;
using engine::World;

// Builds a small world for each test, saves it as a PNG through the headless backend, reads the
// file back and checks pixels at points given in world units. Shoot has to come before At and
// AnyDifferentIn, which read the last image taken, and a change to the world is seen only after
// another Shoot. The mapping from world to pixel holds for the camera the fixture sets up, so the
// two must change together. The last test instead compares whole images from a kept renderer with
// images drawn from nothing.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Orthographic size 5 over 960 pixels: 96 pixels a world unit, the origin at (270, 480).
constexpr float kPixelsPerUnit = 96.0f;
// The camera's 0x102030 as bytes: 0x10 is 16, 0x20 is 32, 0x30 is 48. Probes compare exactly, so
// the two must stay equal.
constexpr Rgba8 kBackground{16, 32, 48, 255};

// The same colour at the centre and the rim, so a probe well inside finds it exactly. Radius 30 in
// a 64 texel square leaves two texels free on each side.
TexturePtr Disc(Color color) {
    auto t = std::make_shared<Texture>(64, 64);
    t->FillCircleGradient({32, 32}, 30, color, color, {32, 32});
    return t;
}

// One colour throughout, so stretching it over a sprite does not alter the colour a probe finds.
TexturePtr Solid(Color color) {
    auto t = std::make_shared<Texture>(8, 8);
    t->Clear(color);
    return t;
}

struct ScreenshotFixture : ::testing::Test {
    World world;
    engine::headless::HeadlessBackend backend{1080, 1920};
    // Null until the first Shoot, and replaced by each later one.
    std::shared_ptr<Texture> shot;

    ScreenshotFixture() {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        // At takes the view to be centred on x 0, y 0; moving the camera sideways would shift
        // every probe.
        cam.SetPosition({0, 0, -10});
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = Color::Rgb(0x102030);
    }

    // The size is in world units and used for both sides: 2 makes a square of 192 pixels.
    SpriteRenderer& Sprite(const std::string& name, TexturePtr texture, Vec2 at, float size) {
        GameObject& go = world.CreateObject(name);
        go.SetPosition({at.x, at.y, 0});
        auto& sprite = go.AddComponent<SpriteRenderer>();
        sprite.texture = std::move(texture);
        sprite.size = {size, size};
        return sprite;
    }

    // Takes the screenshot and reads it back.
    void Shoot() {
        // The test's name keeps files of different tests apart; a second Shoot in the same test
        // writes over the first file.
        const std::string path = ::testing::TempDir() + "twofold_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".png";
        // ASSERT macros need a function that returns void, which is why the image goes into shot
        // and is not returned.
        ASSERT_TRUE(backend.Screenshot(world, path, kWidth, kHeight));
        ASSERT_TRUE(std::filesystem::exists(path));
        shot = engine::sdl::ReadImage(path);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(shot->width(), kWidth);
        ASSERT_EQ(shot->height(), kHeight);
    }
    // The pixel at a world point.
    Rgba8 At(Vec2 world) const {
        const int x = static_cast<int>(kWidth / 2 + world.x * kPixelsPerUnit);
        // World y points up and image rows count down, hence the minus. The point {1, 2} is column
        // 270 + 96 = 366, row 480 - 192 = 288. The view reaches about 2.81 units to each side and
        // 5 up and down, so probes have to stay within that.
        const int y = static_cast<int>(kHeight / 2 - world.y * kPixelsPerUnit);
        return shot->Pixel(x, y);
    }
    // Walks the box in steps of one pixel, from its lower left corner to its upper right. If lo
    // lies beyond hi on either axis nothing is visited and the answer is false. The comparison is
    // exact, so a faint smoothed edge counts as different too.
    bool AnyDifferentIn(Vec2 lo, Vec2 hi) const {
        for (float y = lo.y; y <= hi.y; y += 1.0f / kPixelsPerUnit) {
            for (float x = lo.x; x <= hi.x; x += 1.0f / kPixelsPerUnit) {
                if (!(At({x, y}) == kBackground)) return true;
            }
        }
        return false;
    }
};

TEST_F(ScreenshotFixture, SpriteAndTextAppearOverTheBackground) {
    Sprite("Bubble", Disc(Color::Rgb(0xff3030)), {0, 0}, 2.0f);
    GameObject& label = world.CreateObject("Label");
    label.SetPosition({0, -3, 0});
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.text = "2048\n<size=20>pts";
    text.fontSize = 60;
    text.outlineWidth = 3;
    Shoot();
    const Rgba8 centre = At({0, 0});
    EXPECT_EQ(centre, (Rgba8{255, 48, 48, 255}));
    EXPECT_EQ(At({-2.7f, 4.9f}), kBackground);                   // a far corner
    // Still inside the sprite's square, but 1.4 units from its centre, while the disc reaches
    // 30/32 of a unit, about 0.94. The texture's empty corners must let the background through.
    EXPECT_EQ(At({0.99f * 1.0f, 0.99f}), kBackground);           // beyond the disc's rim
    EXPECT_TRUE(AnyDifferentIn({-1.0f, -3.4f}, {1.0f, -2.6f}));  // the text
    EXPECT_FALSE(AnyDifferentIn({-2.5f, -4.8f}, {2.5f, -4.2f}));
}

TEST_F(ScreenshotFixture, SortingDecidesWhichOverlappingSpriteIsOnTop) {
    SpriteRenderer& red = Sprite("Red", Solid(Color::Rgb(0xff0000)), {0, 0}, 2.0f);
    // Red covers x from -1 to 1 and blue from -0.5 to 1.5, so 0.2 lies in both and -0.8 in red
    // alone.
    SpriteRenderer& blue = Sprite("Blue", Solid(Color::Rgb(0x0000ff)), {0.5f, 0}, 2.0f);
    Shoot();
    EXPECT_EQ(At({0.2f, 0}), (Rgba8{0, 0, 255, 255}));  // equal order: the later one on top
    red.sortingOrder = 1;
    Shoot();
    EXPECT_EQ(At({0.2f, 0}), (Rgba8{255, 0, 0, 255}));
    blue.sortingLayer = 1;  // a higher layer wins whatever the order
    Shoot();
    EXPECT_EQ(At({0.2f, 0}), (Rgba8{0, 0, 255, 255}));
    // Red still shows where blue does not reach, so it was covered and not left out.
    EXPECT_EQ(At({-0.8f, 0}), (Rgba8{255, 0, 0, 255}));
}

TEST_F(ScreenshotFixture, TemplatesInactiveAndDisabledRenderersAreNotDrawn) {
    GameObject& templ = world.CreateTemplate("Template");
    templ.AddComponent<SpriteRenderer>().texture = Solid(Color::White());
    SpriteRenderer& hidden = Sprite("Hidden", Solid(Color::White()), {-1.5f, 0}, 1.0f);
    hidden.gameObject().SetActive(false);
    SpriteRenderer& disabled = Sprite("Disabled", Solid(Color::White()), {1.5f, 0}, 1.0f);
    disabled.SetEnabled(false);
    // Checked before the shot, so a failure here points to the choice of renderers and not to the
    // drawing.
    EXPECT_TRUE(world.DrawnRenderers().empty());
    Shoot();
    EXPECT_EQ(At({0, 0}), kBackground);
    EXPECT_EQ(At({-1.5f, 0}), kBackground);
    EXPECT_EQ(At({1.5f, 0}), kBackground);
}

TEST_F(ScreenshotFixture, ImagesShowTheirFillFraction) {
    auto image = [&](Vec2 at, engine::FillMethod method, float amount) -> engine::UIImage& {
        GameObject& go = world.CreateObject("Image");
        go.SetPosition({at.x, at.y, 0});
        go.AddComponent<engine::UIRect>().size = {2, 2};
        auto& img = go.AddComponent<engine::UIImage>();
        // No texture is set, so the filled part is this flat colour and the probes can compare
        // exactly.
        img.color = Color::Rgb(0x00ff00);
        img.fillMethod = method;
        img.fillAmount = amount;
        return img;
    };
    // Spans x from -2.2 to -0.2 and fills the left half, up to -1.2; the probes lie 0.5 to either
    // side of that edge.
    image({-1.2f, 2.5f}, engine::FillMethod::Horizontal, 0.5f);
    // Spans y from 1.5 to 3.5 and fills from the bottom up to 2.0, so the probe at 1.75 is green
    // and the centre at 2.5 is not.
    image({1.2f, 2.5f}, engine::FillMethod::Vertical, 0.25f);
    image({0, -2}, engine::FillMethod::Radial, 0.25f);
    Shoot();
    const Rgba8 green{0, 255, 0, 255};
    EXPECT_EQ(At({-1.2f - 0.5f, 2.5f}), green);
    EXPECT_EQ(At({-1.2f + 0.5f, 2.5f}), kBackground);
    EXPECT_EQ(At({1.2f, 2.5f - 0.75f}), green);
    EXPECT_EQ(At({1.2f, 2.5f}), kBackground);
    // A quarter swept clockwise from the top is the top right quarter.
    EXPECT_EQ(At({0.5f, -1.5f}), green);
    EXPECT_EQ(At({-0.5f, -1.5f}), kBackground);
    EXPECT_EQ(At({0.5f, -2.5f}), kBackground);
}

TEST_F(ScreenshotFixture, SliderAndUiTextDrawInsideTheirRect) {
    GameObject& bar = world.CreateObject("Slider");
    bar.SetPosition({0, 3, 0});
    bar.AddComponent<engine::UIRect>().size = {4, 0.5f};
    auto& slider = bar.AddComponent<engine::UISlider>();
    // The bar runs from x = -2 to 2, so 0.75 fills three of its four units, up to x = 1. The
    // probes at -1.5 and 1.5 lie on either side of that.
    slider.value = 0.75f;
    slider.backgroundColor = Color::Rgb(0x000000);
    slider.fillColor = Color::Rgb(0xffffff);
    GameObject& score = world.CreateObject("Score");
    score.SetPosition({0, -2, 0});
    score.AddComponent<engine::UIRect>().size = {4, 1};
    auto& text = score.AddComponent<engine::UIText>();
    text.text = "SCORE";
    text.alignment = engine::TextAlignment::Left;
    Shoot();
    EXPECT_EQ(At({-1.5f, 3}), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(At({1.5f, 3}), (Rgba8{0, 0, 0, 255}));
    // The rect runs from x = -2 to 2: marks in its first quarter and none in its last show that
    // the text starts at the left.
    EXPECT_TRUE(AnyDifferentIn({-2.0f, -2.2f}, {-1.0f, -1.8f}));  // left-aligned text
    EXPECT_FALSE(AnyDifferentIn({1.0f, -2.4f}, {2.0f, -1.6f}));
}

TEST_F(ScreenshotFixture, AimLineIsDrawnAlongItsPoints) {
    GameObject& shooter = world.CreateObject("Shooter");
    auto& line = shooter.AddComponent<engine::LineRenderer>();
    auto dots = std::make_shared<Texture>(64, 32);
    dots->Dots(1, 14, Color::Rgb(0xffff00));
    line.texture = dots;
    line.width = 0.4f;
    // Goes straight up to the origin, then on diagonally through {1, 1}; the two boxes checked
    // below lie around one part each.
    line.points = {{0, -4, 0}, {0, 0, 0}, {2, 2, 0}};
    line.textureOffset = {-0.25f, 0};
    Shoot();
    EXPECT_TRUE(AnyDifferentIn({-0.2f, -3.0f}, {0.2f, -1.0f}));
    EXPECT_TRUE(AnyDifferentIn({0.6f, 0.5f}, {1.4f, 1.5f}));
    EXPECT_EQ(At({-1.5f, -2}), kBackground);
    line.SetEnabled(false);
    Shoot();
    // The same box is empty once the line is disabled, so what was found there before was the
    // line.
    EXPECT_FALSE(AnyDifferentIn({-0.2f, -3.0f}, {0.2f, -1.0f}));
}

// A dotted line is a copy of its first dot at every dot's place: whole at the bend and at the
// ends, moved along by the texture offset, nothing between.
TEST_F(ScreenshotFixture, ADottedLineDrawsEachDotWhole) {
    GameObject& shooter = world.CreateObject("Shooter");
    auto& line = shooter.AddComponent<engine::LineRenderer>();
    auto dots = std::make_shared<Texture>(64, 32);
    dots->Dots(2, 10, Color::Rgb(0xffff00));
    line.texture = dots;
    line.roundDots = 2;
    line.width = 1.0f;  // a tile of 2, a dot every 1
    line.points = {{-2, -3, 0}, {-2, 0, 0}, {1, 0, 0}};
    // Yellow, within the scaling's smoothing.
    auto dotAt = [this](Vec2 at) {
        const Rgba8 c = At(at);
        return c.r > 240 && c.g > 240 && c.b < 16;
    };
    Shoot();
    // The path is 3 units up and 3 to the right, with dot centres at 0.5, 1.5, 2.5 and so on along
    // it. Length 2.5 is {-2, -0.5}; 3.5 is past the bend, at {-1.5, 0}; 5.5 is {0.5, 0}.
    for (Vec2 at : {Vec2{-2, -2.5f}, Vec2{-2, -0.5f}, Vec2{-1.5f, 0}, Vec2{0.5f, 0}})
        EXPECT_TRUE(dotAt(at)) << at.x << ", " << at.y;
    // Whole lengths 1, 3, 5 and 6 fall midway between dots, or at the end of the line; 3 is the
    // bend itself.
    for (Vec2 at : {Vec2{-2, -2}, Vec2{-2, 0}, Vec2{0, 0}, Vec2{1, 0}})
        EXPECT_EQ(At(at), kBackground) << at.x << ", " << at.y;
    // A quarter tile on, dots fall on the ends and the bend, and are whole there.
    line.textureOffset = {0.25f, 0};
    Shoot();
    // A quarter of the 2 unit tile moves the dots by 0.5, onto whole lengths: 0 is the start, 3
    // the bend, 6 the end. {-2.15, 0.15} lies outside the corner and {1.2, 0} past the end, where
    // a dot cut off at the line's own limits would not reach.
    for (Vec2 at : {Vec2{-2, -3}, Vec2{-2, 0}, Vec2{-2.15f, 0.15f}, Vec2{1, 0}, Vec2{1.2f, 0}})
        EXPECT_TRUE(dotAt(at)) << at.x << ", " << at.y;
    // A dot centre in the first shot, now a gap: the dots moved and were not added to.
    EXPECT_EQ(At({-2, -2.5f}), kBackground);
}

TEST_F(ScreenshotFixture, LineTextureKeepsItsSidesWhateverTheDirection) {
    // Red along the texture's top edge (the line's left side), blue along its bottom.
    auto sides = std::make_shared<Texture>(16, 16);
    sides->FillRoundedRect({0, 0}, {16, 8}, 0, Color::Rgb(0xff0000));
    sides->FillRoundedRect({0, 8}, {16, 16}, 0, Color::Rgb(0x0000ff));
    auto line = [&](std::vector<Vec3> points) {
        auto& renderer = world.CreateObject("Line").AddComponent<engine::LineRenderer>();
        renderer.texture = sides;
        renderer.width = 1.0f;
        renderer.points = std::move(points);
    };
    line({{-1.5f, -4, 0}, {-1.5f, 0, 0}});  // up: its left is -x
    line({{2.5f, 3, 0}, {-2.5f, 3, 0}});    // left: its left is -y
    Shoot();
    const Rgba8 red{255, 0, 0, 255};
    const Rgba8 blue{0, 0, 255, 255};
    // Left of a direction (dx, dy) is (-dy, dx): up, (0, 1), gives (-1, 0), and left, (-1, 0),
    // gives (0, -1). The upward line covers x from -2 to -1, so -1.8 is in its left half and -1.2
    // in its right. Several points along each line show that the sides do not swap on the way.
    for (float y : {-3.5f, -2.2f, -0.5f}) {
        EXPECT_EQ(At({-1.8f, y}), red) << y;
        EXPECT_EQ(At({-1.2f, y}), blue) << y;
    }
    for (float x : {-2.0f, 0.1f, 1.9f}) {
        EXPECT_EQ(At({x, 2.7f}), red) << x;
        EXPECT_EQ(At({x, 3.3f}), blue) << x;
    }
}

TEST_F(ScreenshotFixture, WithoutACameraTheFrameIsBlack) {
    world.FindWithTag("MainCamera")->SetActive(false);
    Sprite("Bubble", Solid(Color::White()), {0, 0}, 2.0f);
    Shoot();
    // Opaque black, neither the camera's background colour nor the white sprite: with no active
    // camera the world is not drawn at all.
    EXPECT_EQ(At({0, 0}), (Rgba8{0, 0, 0, 255}));
}

// Screenshots taken one after another keep the renderer and what it uploaded; each must show
// the world as it is then, as a screenshot taken from nothing does.
TEST_F(ScreenshotFixture, KeptScreenshotsShowWhatChangedInBetween) {
    auto paint = std::make_shared<Texture>(64, 64);
    paint->Clear(Color::Rgb(0x30ff30));
    SpriteRenderer& sprite = Sprite("Board", paint, {0, 0}, 2.0f);
    GameObject& label = world.CreateObject("Label");
    label.SetPosition({0, -3, 0});
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.text = "16";
    text.fontSize = 60;
    const std::vector<std::function<void()>> changes = {
        [&] {
            // Repaints the texture the sprite already holds. The pointer stays the same, so a kept
            // upload has to be renewed because the contents changed; the last change covers the
            // other case, a different texture.
            paint->FillCircleGradient({32, 32}, 30, Color::Rgb(0x3030ff), Color::Rgb(0xff3030),
                                      {20, 20});
        },
        [&] { text.text = "32"; },
        [&] { sprite.color = Color::Rgb(0xffffff, 0.5f); },
        [&] { sprite.texture = Disc(Color::Rgb(0xffff30)); },
    };
    // Lives through the whole loop, so each save can meet what earlier ones left behind, while
    // SaveScreenshot starts anew every time.
    engine::sdl::Screenshots kept;
    const std::string dir = ::testing::TempDir();
    // Pass 0 saves the unchanged world, which gives the kept renderer something to hold; passes 1
    // to 4 then make one change each, and the changes add up.
    for (size_t i = 0; i <= changes.size(); ++i) {
        if (i > 0) changes[i - 1]();
        const std::string keptPath = dir + "twofold_kept.png";
        const std::string freshPath = dir + "twofold_fresh.png";
        ASSERT_TRUE(kept.Save(world, keptPath, 200, 320));
        ASSERT_TRUE(engine::sdl::SaveScreenshot(world, freshPath, 200, 320));
        const auto a = engine::sdl::ReadImage(keptPath);
        const auto b = engine::sdl::ReadImage(freshPath);
        ASSERT_TRUE(a && b);
        // Every pixel must match exactly. Comparing inside EXPECT_TRUE makes a failure print the
        // number of the change and not the two images.
        EXPECT_TRUE(a->pixels() == b->pixels()) << "after change " << i;
    }
}

}  // namespace
