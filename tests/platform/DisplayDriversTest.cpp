// Which of SDL's video drivers the window may be opened on when the user names none.
#include "platform/sdl/DisplayDrivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::sdl {
namespace {

// Runs DisplayDrivers over lists of driver names and compares the comma-separated result.
// Offscreen, dummy and evdev are dropped, wayland stays only when a Wayland display is named, and
// the rest keep the order they came in.
TEST(DisplayDrivers, OnlyDriversThatShowAWindowAreTriedInSdlsOrder) {
    const std::vector<std::string> sdl = {"x11",       "wayland", "KMSDRM",
                                          "offscreen", "dummy",   "evdev"};
    struct Case {
        const char* name;
        std::vector<std::string> drivers;
        bool waylandNamed;
        std::string expected;
    };
    const Case cases[] = {
        {"a Wayland display named", sdl, true, "x11,wayland,KMSDRM"},
        {"no Wayland display named", sdl, false, "x11,KMSDRM"},
        {"SDL's order kept", {"wayland", "dummy", "x11"}, true, "wayland,x11"},
        {"only drivers that draw nowhere", {"offscreen", "dummy", "evdev"}, true, ""},
        {"only Wayland, not named", {"wayland", "offscreen"}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DisplayDrivers(c.drivers, c.waylandNamed), c.expected);
    }
}

}  // namespace
}  // namespace engine::sdl
