// The menu laid out again when the window changes its size: made narrower than the shape it was
// built for, it still shows every button whole; made wider or taller, its sky and ground still
// reach the edges; and its buttons still answer where they are drawn.
#include <algorithm>
#include <string>
#include <vector>

#include "menus/MenuFixture.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"

namespace twofold::testing {
namespace {

struct Resize {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Resize& r, std::ostream* os) {
    *os << r.name;
}

struct Box {
    engine::Vec2 min;
    engine::Vec2 max;
};

class MenuResize : public MenuFixture, public ::testing::WithParamInterface<Resize> {
protected:
    // What the main camera shows, in world units.
    Box View() {
        const engine::Camera& camera = *engine::Camera::Main(app.world());
        return {camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).xy(),
                camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f}).xy()};
    }
    Box BoxOf(const engine::GameObject& object, engine::Vec2 size) {
        const engine::Vec2 half = size * 0.5f;
        const engine::Vec2 at = object.position().xy();
        return {at - half, at + half};
    }
    Box SpriteBox(const std::string& name) {
        const engine::GameObject* object = app.world().Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) return {};
        return BoxOf(*object, object->GetComponent<engine::SpriteRenderer>()->size);
    }
};

TEST_P(MenuResize, EveryButtonStaysInViewAndTheBackgroundCoversIt) {
    app.SetScreen(1080, 1920);
    StartMenu();
    app.SetScreen(GetParam().width, GetParam().height);
    app.RunFrames(2);
    const Box view = View();
    constexpr float kSlack = 1e-3f;
    for (engine::UIButton* button : app.world().FindObjectsOfType<engine::UIButton>()) {
        const engine::GameObject& object = button->gameObject();
        const Box box = BoxOf(object, object.GetComponent<engine::UIRect>()->size);
        EXPECT_GE(box.min.x, view.min.x - kSlack) << object.name() << " is cut on the left";
        EXPECT_LE(box.max.x, view.max.x + kSlack) << object.name() << " is cut on the right";
        EXPECT_GE(box.min.y, view.min.y - kSlack) << object.name() << " is cut at the bottom";
        EXPECT_LE(box.max.y, view.max.y + kSlack) << object.name() << " is cut at the top";
    }
    for (const char* name : {"Sky", "Ground"}) {
        const Box box = SpriteBox(name);
        EXPECT_LE(box.min.x, view.min.x) << name << " stops short of the left edge";
        EXPECT_GE(box.max.x, view.max.x) << name << " stops short of the right edge";
    }
    EXPECT_LE(SpriteBox("Sky").min.y, view.min.y);
    EXPECT_GE(SpriteBox("Sky").max.y, view.max.y);
    // The ground stands on the bottom edge.
    EXPECT_LE(SpriteBox("Ground").min.y, view.min.y);
    // A button still answers a press where it is drawn.
    const int before = Stored().BONUS_BUBBLE;
    Tap("daily-video");
    Wait(0.1);
    EXPECT_EQ(Stored().BONUS_BUBBLE, before + 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuResize,
                         ::testing::Values(Resize{"Narrower9x20", 1080, 2400},
                                           Resize{"MuchNarrower9x22", 900, 2200},
                                           Resize{"WiderDesktop", 1000, 700},
                                           Resize{"Square", 900, 900}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twofold::testing
