// The launcher's parts and the basket fail when they are made without what the scene hands
// them, instead of doing nothing later.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "shooting/BubbleBasket.h"
#include "shooting/Shooter.h"

namespace twofold {
namespace {

TEST(LauncherWiring, APartMadeWithoutItsWiresFailsAtOnce) {
    struct Case {
        const char* part;
        std::function<void(engine::GameObject&)> add;
    };
    const Case cases[] = {
        {"launcher", [](engine::GameObject& o) { o.AddComponent<Shooter>(); }},
        {"aim", [](engine::GameObject& o) { o.AddComponent<LauncherAim>(); }},
        {"flight", [](engine::GameObject& o) { o.AddComponent<LauncherFlight>(); }},
        {"loader", [](engine::GameObject& o) { o.AddComponent<LauncherLoader>(); }},
        {"basket", [](engine::GameObject& o) { o.AddComponent<BubbleBasket>(); }},
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::GameObject& object = world.CreateObject(c.part);
        EXPECT_THROW(c.add(object), std::logic_error) << c.part;
    }
}

}  // namespace
}  // namespace twofold
