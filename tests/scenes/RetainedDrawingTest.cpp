// The window's drawing, which keeps what stays the same from frame to frame, shows the same
// picture as drawing each frame from nothing, through a real game: aiming, a shot, merges and
// falls; so does a display sent only the places each frame changed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/HeadlessApp.h"
#include "app/ScriptRunner.h"
#include "platform/Input.h"
#include "platform/SoftwareTarget.h"

namespace twofold {
namespace {

using testing_support::Compare;
using testing_support::PictureDifference;
using testing_support::PresentedCopy;
using testing_support::SoftwareTarget;

void RunScript(HeadlessApp& app, const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(app, out, err);
    ASSERT_EQ(runner.Run(script), 0) << err.str();
}

// A frame drawn on the retained target and sent to the display by the places it changed.
void DrawAndPresent(HeadlessApp& app, SoftwareTarget& retained, PresentedCopy& shown) {
    retained.Draw(app.world());
    shown.Present(retained.surface(), retained.context().changed());
}

struct Differences {
    PictureDifference drawn;
    PictureDifference shown;
};

// Draws a frame both ways and compares the retained target and the display with the fresh one.
Differences DrawBothWays(HeadlessApp& app, SoftwareTarget& retained, PresentedCopy& shown) {
    DrawAndPresent(app, retained, shown);
    SoftwareTarget fresh(retained.surface()->w, retained.surface()->h, false);
    fresh.Draw(app.world());
    return {Compare(retained.surface(), fresh.surface()),
            Compare(shown.surface.get(), fresh.surface())};
}

TEST(RetainedDrawing, AGameLooksTheSameAsDrawnFromNothing) {
    constexpr int kWidth = 270;
    constexpr int kHeight = 480;
    HeadlessApp app;
    app.world().random().Seed(3);
    RunScript(app,
              "pref isHelpScreenShowed 1\n"
              "screen 270 480\n"
              "start game\n"
              "field\n"
              "2 4 8 16 32 64 128 256\n"
              "4 8 16 32 64 128 256 2\n"
              "8 16 32 64 128 256 2 4\n"
              "16 32 64 128 256 2 4 8\n"
              "2 2 . . . . 4 4\n"
              "end\n"
              "launcher 2\n"
              "touch 0 0\n");
    SoftwareTarget retained(kWidth, kHeight, true);
    PresentedCopy shown(retained.surface());
    int frame = 0;
    // The drawing must have taken the backdrop's every path to prove anything.
    bool partial = false;
    bool repaired = false;
    bool mended = false;
    bool untouched = false;
    auto check = [&](const char* what) {
        const Differences d = DrawBothWays(app, retained, shown);
        EXPECT_EQ(d.drawn.pixels, 0)
            << what << " frame " << frame << ", largest " << d.drawn.largest;
        EXPECT_EQ(d.shown.pixels, 0)
            << what << " frame " << frame << ", shown, largest " << d.shown.largest;
        const engine::sdl::Backdrop& backdrop = *retained.context().backdrop();
        const auto& restored = backdrop.restored();
        partial =
            partial || (backdrop.heldCount() > 0 && !restored.empty() && restored[0].w < kWidth);
        repaired = repaired || backdrop.repairCount() > 0;
        mended = mended || (frame > 40 && !backdrop.mended().empty());
        untouched = untouched || backdrop.untouchedCount() > 0;
        ++frame;
    };
    // Long enough to settle most of the picture into the backdrop, the finger sweeping.
    for (int i = 0; i < 70; ++i) {
        const engine::Vec2 at = app.WorldToScreen({-3.0f + 0.06f * static_cast<float>(i), 2.0f});
        app.RunFrame([&](engine::Input& in) { in.TouchMove(0, at); });
        if (i % 3 == 0 || i > 60) {
            check("aiming");
        } else {
            DrawAndPresent(app, retained, shown);
        }
    }
    // A shot into the pair of 2s on the left: a merge, then what falls.
    RunScript(app, "release\n");
    for (int i = 0; i < 150; ++i) {
        app.RunFrames(1);
        if (i % 2 == 0) {
            check("the turn");
        } else {
            DrawAndPresent(app, retained, shown);
        }
    }
    EXPECT_TRUE(app.IsSettled());
    EXPECT_TRUE(partial);
    EXPECT_TRUE(repaired);
    EXPECT_TRUE(mended);
    EXPECT_TRUE(untouched);
}

}  // namespace
}  // namespace twofold
