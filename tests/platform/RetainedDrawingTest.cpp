// Drawing frame after frame on the same target, keeping what stays the same, shows what
// drawing each frame from nothing shows, whatever changes between frames, whether the backdrop
// is copied to the target by SDL or, where the target surface is known, by the backdrop itself;
// and a display sent only the places each frame changed shows it too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/DrawPass.h"
#include "platform/GameObject.h"
#include "platform/SoftwareTarget.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/Texture.h"
#include "platform/World.h"
#include "platform/sdl/Backdrop.h"
#include "platform/sdl/SdlDrawContext.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Texture;
using engine::World;
using testing_support::Canvas;
using testing_support::Compare;
using testing_support::PresentedCopy;
using testing_support::SoftwareTarget;

constexpr int kWidth = 200;
constexpr int kHeight = 320;

std::shared_ptr<Texture> Disc(Color color) {
    auto t = std::make_shared<Texture>(64, 64);
    t->FillCircleGradient({32, 32}, 30, color, color.WithAlpha(0.6f), {24, 24});
    return t;
}

// A retained software renderer over a surface it is not told of: SDL copies the backdrop.
struct UnknownSurfaceTarget {
    Canvas canvas{kWidth, kHeight};
    engine::sdl::SdlDrawContext context{canvas.renderer.get(), true};

    void Draw(World& world) {
        context.BeginFrame();
        engine::DrawWorld(world, context);
        context.Flush();
        context.EndFrame();
    }
    SDL_Surface* surface() { return canvas.surface.get(); }
};

// Each frame drawn on both kinds of retained target, and sent to a display by the places it
// changed.
struct RetainedTargets {
    SoftwareTarget known{kWidth, kHeight, true, SDL_PIXELFORMAT_RGB888};
    UnknownSurfaceTarget unknown;
    PresentedCopy shown{known.surface()};
    // Frames that sent only part of the target, and frames that sent nothing.
    int partial = 0;
    int nothing = 0;

    void Draw(World& world) {
        known.Draw(world);
        unknown.Draw(world);
        const engine::sdl::ChangedAreas& changed = known.context().changed();
        shown.Present(known.surface(), changed);
        if (changed.empty()) ++nothing;
        if (!changed.empty() && !changed.whole()) ++partial;
    }
};

struct RetainedDrawingFixture : ::testing::Test {
    World world;
    engine::Camera* camera = nullptr;

    RetainedDrawingFixture() {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
    }

    SpriteRenderer& Sprite(const char* name, std::shared_ptr<Texture> texture, engine::Vec2 at,
                           float size, int order) {
        GameObject& go = world.CreateObject(name);
        go.SetPosition({at.x, at.y, 0});
        auto& sprite = go.AddComponent<SpriteRenderer>();
        sprite.texture = std::move(texture);
        sprite.size = {size, size};
        sprite.sortingOrder = order;
        return sprite;
    }
};

TEST_F(RetainedDrawingFixture, EveryKindOfChangeShowsAsDrawnFromNothing) {
    auto sky = std::make_shared<Texture>(16, 16);
    sky->Clear(Color::Rgb(0x334466));
    Sprite("Sky", sky, {0, 0}, 12.0f, 0);
    SpriteRenderer& under = Sprite("Under", Disc(Color::Rgb(0xff4040)), {-1, 0}, 1.7f, 1);
    SpriteRenderer& over = Sprite("Over", Disc(Color::Rgb(0x40ff40)), {0, 0}, 1.6f, 2);
    SpriteRenderer& top = Sprite("Top", Disc(Color::Rgb(0x4040ff)), {1, 2}, 1.3f, 3);
    GameObject& label = world.CreateObject("Label");
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.text = "64";
    text.fontSize = 60.0f;
    text.sortingOrder = 4;

    // Each change is made once the picture has settled into the backdrop, once or on every
    // frame that follows.
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool everyFrame = false;
    };
    float x = -1.0f;
    int tick = 0;
    const std::vector<Change> changes = {
        {"a sprite under another moves",
         [&] {
             under.gameObject().SetPosition({-0.6f, 0.2f, 0});
         }},
        {"a sprite under another keeps moving",
         [&] {
             x += 0.3f;
             under.gameObject().SetPosition({x, 0.2f, 0});
         },
         true},
        // The one standing still on every other frame is left as it is on those frames, until
        // the other comes near it.
        {"a sprite moves every frame towards one that moves every other frame",
         [&] {
             ++tick;
             top.gameObject().SetPosition({1.0f - 0.07f * tick, 2.0f - 0.07f * tick, 0});
             if (tick % 2 == 0) under.gameObject().SetPosition({x - 0.02f * tick, 0.2f, 0});
         },
         true},
        {"a sprite in the backdrop is tinted", [&] { over.color = Color::Rgb(0xffffff, 0.5f); }},
        {"a text changes", [&] { text.text = "128"; }},
        {"a sprite is turned", [&] { over.gameObject().SetRotation(30.0f); }},
        {"a sprite is hidden", [&] { over.gameObject().SetActive(false); }},
        {"a sprite grows",
         [&] {
             under.size = {2.5f, 2.5f};
         }},
        {"the background colour changes", [&] { camera->backgroundColor = Color::Rgb(0x102010); }},
        {"the view moves",
         [&] {
             camera->gameObject().SetPosition({0.3f, -0.2f, -10});
         }},
    };
    RetainedTargets retained;
    for (int i = 0; i <= engine::sdl::Backdrop::kSettleFrames; ++i)
        retained.Draw(world);
    ASSERT_GT(retained.known.context().backdrop()->heldCount(), 0u);
    ASSERT_GT(retained.unknown.context.backdrop()->heldCount(), 0u);
    // Live things drawn as in the last frame were seen left as they were.
    bool untouched = false;
    for (const Change& change : changes) {
        change.apply();
        // The frame of the change, frames of it drawn live, and the frame it settles again.
        for (int i = 0; i <= engine::sdl::Backdrop::kSettleFrames + 1; ++i) {
            if (i > 0 && change.everyFrame) change.apply();
            retained.Draw(world);
            untouched = untouched || retained.known.context().backdrop()->untouchedCount() > 0;
            if (i > 2 && i < engine::sdl::Backdrop::kSettleFrames - 1 && i % 5 != 0) continue;
            SoftwareTarget fresh(kWidth, kHeight, false, SDL_PIXELFORMAT_RGB888);
            fresh.Draw(world);
            const auto byUs = Compare(retained.known.surface(), fresh.surface());
            EXPECT_EQ(byUs.pixels, 0)
                << change.what << ", frame " << i << ", copied by us, largest " << byUs.largest;
            const auto bySdl = Compare(retained.unknown.surface(), fresh.surface());
            EXPECT_EQ(bySdl.pixels, 0)
                << change.what << ", frame " << i << ", copied by SDL, largest " << bySdl.largest;
            const auto shown = Compare(retained.shown.surface.get(), fresh.surface());
            EXPECT_EQ(shown.pixels, 0) << change.what << ", frame " << i
                                       << ", sent by the places changed, largest " << shown.largest;
        }
    }
    EXPECT_TRUE(untouched);
    EXPECT_GT(retained.partial, 0);
    EXPECT_GT(retained.nothing, 0);
}

TEST_F(RetainedDrawingFixture, OnlyWhatIsDrawnUnchangedFrameAfterFrameSettles) {
    using engine::sdl::Backdrop;
    auto sky = std::make_shared<Texture>(16, 16);
    sky->Clear(Color::Rgb(0x334466));
    Sprite("Sky", sky, {0, 0}, 12.0f, 0);
    // Two renderers drawing the very same pixels, and one that blinks between two places.
    const auto disc = Disc(Color::Rgb(0xff4040));
    Sprite("Twin", disc, {-2, 2}, 1.5f, 1);
    Sprite("Twin", disc, {-2, 2}, 1.5f, 1);
    SpriteRenderer& blink = Sprite("Blink", Disc(Color::Rgb(0x40ff40)), {1, 0}, 1.5f, 2);
    SoftwareTarget target(kWidth, kHeight, true, SDL_PIXELFORMAT_RGB888);
    const Backdrop& backdrop = *target.context().backdrop();
    int frame = 0;
    auto draw = [&](bool blinking) {
        if (blinking) blink.gameObject().SetPosition({frame % 2 == 0 ? 1.0f : 2.0f, 0, 0});
        ++frame;
        target.Draw(world);
        return backdrop.heldCount();
    };
    for (int i = 1; i < Backdrop::kFirstSettleFrames; ++i)
        EXPECT_EQ(draw(true), 0u) << "frame " << i;
    for (int i = 0; i < 2 * Backdrop::kSettleFrames; ++i)
        ASSERT_EQ(draw(true), 3u) << "blinking, frame " << i;
    // The last frame of blinking drew it where it now stays.
    for (int i = 2; i < Backdrop::kSettleFrames; ++i)
        ASSERT_EQ(draw(false), 3u) << "still, frame " << i;
    EXPECT_EQ(draw(false), 4u);
}

}  // namespace
