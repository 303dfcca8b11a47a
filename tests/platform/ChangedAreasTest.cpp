// The places a frame changed: cut to the target, merged where they overlap closely, and the
// whole target once they cover most of it.
#include "platform/sdl/ChangedAreas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::sdl {
namespace {

// Feeds rectangles to ChangedAreas and compares what it keeps, written as text by this helper,
// with the expected list. Each run begins with Reset, which gives the target's size and forgets
// earlier places; Add and AddWhole then build up the list that rects, whole, empty and pixels
// report on.
std::string Text(const std::vector<SDL_Rect>& rects) {
    std::string s;
    for (const SDL_Rect& r : rects) {
        s += (s.empty() ? "" : " ") + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
             std::to_string(r.w) + "x" + std::to_string(r.h);
    }
    return s;
}

TEST(ChangedAreas, PlacesAreCutMergedOrTakenWhole) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> added;
        const char* rects;
        bool whole;
    };
    // The target has 600,000 pixels, so half is 300,000. A place of 600x501 covers 300,600 and
    // takes the whole; 300x800 and 300x300 add up to 330,000 and do too. The close pair covers
    // 3,200 against a 3,600 box and merges, while the diagonal pair covers 20,000 against 36,100
    // and stays apart.
    const std::vector<Case> cases = {
        {"nothing", {}, "", false},
        {"one place", {{10, 20, 30, 40}}, "10,20 30x40", false},
        {"a place partly off the target", {{-10, 990, 30, 40}}, "0,990 20x10", false},
        {"a place wholly off the target", {{1000, 20, 30, 40}, {0, -50, 10, 50}}, "", false},
        {"two far apart", {{0, 0, 10, 10}, {500, 800, 10, 10}}, "0,0 10x10 500,800 10x10", false},
        {"two overlapping closely", {{0, 0, 40, 40}, {20, 20, 40, 40}}, "0,0 60x60", false},
        {"one inside another", {{0, 0, 40, 40}, {10, 10, 5, 5}}, "0,0 40x40", false},
        // Their bounding box would send far more than the two do.
        {"a long diagonal chain",
         {{0, 0, 100, 100}, {90, 90, 100, 100}},
         "0,0 100x100 90,90 100x100",
         false},
        {"more than half the target", {{0, 0, 600, 501}}, "0,0 600x1000", true},
        {"halves that add up past half",
         {{0, 0, 300, 800}, {300, 0, 300, 300}},
         "0,0 600x1000",
         true},
    };
    for (const Case& c : cases) {
        ChangedAreas changed;
        changed.Reset(600, 1000);
        for (const SDL_Rect& r : c.added)
            changed.Add(r);
        EXPECT_EQ(Text(changed.rects()), c.rects) << c.what;
        EXPECT_EQ(changed.whole(), c.whole) << c.what;
        EXPECT_EQ(changed.empty(), std::string(c.rects).empty()) << c.what;
    }
}

TEST(ChangedAreas, AFrameStartsWithNothingChangedAndCountsThePixelsSent) {
    ChangedAreas changed;
    changed.Reset(600, 1000);
    changed.Add({0, 0, 10, 10});
    changed.Add({100, 100, 20, 5});
    // 10 x 10 plus 20 x 5.
    EXPECT_EQ(changed.pixels(), 200);
    changed.AddWhole();
    // Once the whole target is taken, a further place adds nothing to the count.
    changed.Add({0, 0, 10, 10});
    EXPECT_EQ(changed.pixels(), 600000);
    changed.Reset(300, 400);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(changed.pixels(), 0);
    changed.AddWhole();
    EXPECT_EQ(Text(changed.rects()), "0,0 300x400");
}

}  // namespace
}  // namespace engine::sdl
