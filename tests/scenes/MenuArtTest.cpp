// The menu's pictures are shared while the menu uses them and let go of once nothing holds
// them, so a game does not keep them; drawn again, they have the same pixels.
#include "scenes/MenuArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace twofold::art {
namespace {

struct Picture {
    std::string name;
    std::function<engine::TexturePtr()> make;
};

const std::vector<Picture> kPictures = {
    {"day sky", [] { return MenuSkies()[0]; }},
    {"snowy ground", [] { return MenuGrounds()[2]; }},
    {"play button", PlayButton},
    {"grey pill", [] { return PillButton(Pill::Grey); }},
    {"reset icon", [] { return IconButton(MenuIcon::Reset); }},
    {"plaque", Plaque},
    {"dialog panel", DialogPanel},
    {"gift rays", GiftRays},
    {"level reached", [] { return LevelCell(LevelCellLook::Reached); }},
    {"map path dot", MapPathDot},
};

TEST(MenuArt, PicturesAreSharedWhileUsedAndLetGoAfter) {
    for (const Picture& picture : kPictures) {
        std::weak_ptr<const engine::Texture> seen;
        std::vector<engine::Rgba8> pixels;
        {
            const engine::TexturePtr used = picture.make();
            ASSERT_NE(used, nullptr) << picture.name;
            EXPECT_EQ(picture.make(), used) << picture.name;
            seen = used;
            pixels = used->pixels();
        }
        EXPECT_TRUE(seen.expired()) << picture.name;
        const engine::TexturePtr again = picture.make();
        EXPECT_TRUE(again->pixels() == pixels) << picture.name;
    }
}

}  // namespace
}  // namespace twofold::art
