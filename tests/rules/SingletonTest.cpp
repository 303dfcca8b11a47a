// Scene singletons: found in the scene, created when absent, surviving loads, searched again
// once their object is gone.
#include <gtest/gtest.h>

#include "platform/World.h"
#include "rules/Singleton.h"

namespace twofold {
namespace {

// A scene's builder puts PlacedThing in place below, while CreatedThing is in no scene, so only
// Instance() can bring one about.
class PlacedThing : public Singleton<PlacedThing> {};
class CreatedThing : public Singleton<CreatedThing> {};

constexpr double kFrame = 1.0 / 60.0;

TEST(Singleton, APlacedComponentIsFoundAndNothingIsCreated) {
    engine::World world;
    world.RegisterScene(
        0, [](engine::World& w) { w.CreateObject("Rows").AddComponent<PlacedThing>(); });
    world.LoadSceneNow(0);
    // Counted after the load, so the scene's own "Rows" is included and an object made by either
    // read would raise it.
    const size_t before = world.Objects().size();
    PlacedThing& first = PlacedThing::Instance();
    PlacedThing& second = PlacedThing::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.gameObject().name(), "Rows");
    EXPECT_FALSE(first.gameObject().SurvivesLoads());
    EXPECT_EQ(world.Objects().size(), before);
}

TEST(Singleton, AnAbsentComponentIsCreatedNamedAndSurvivesLoads) {
    engine::World world;
    world.RegisterScene(0, [](engine::World& w) { w.CreateObject("a"); });
    world.RegisterScene(1, [](engine::World& w) { w.CreateObject("b"); });
    world.LoadSceneNow(0);
    CreatedThing& made = CreatedThing::Instance();
    EXPECT_EQ(made.gameObject().name(), "CreatedThing (Singleton)");
    // The load is asked for and then a frame is stepped, so the change of scene is over before the
    // checks.
    world.LoadScene(1);
    world.Step(kFrame);
    // The same address shows that no second one was made; IsAlive() then shows that it is not a
    // destroyed one still being handed out.
    EXPECT_EQ(&CreatedThing::Instance(), &made);
    EXPECT_TRUE(made.IsAlive());
}

TEST(Singleton, AfterItsSceneIsUnloadedTheNextReadFindsTheNewScenesComponent) {
    engine::World world;
    auto build = [](engine::World& w) { w.CreateObject("Rows").AddComponent<PlacedThing>(); };
    world.RegisterScene(0, build);
    world.RegisterScene(1, build);
    world.LoadSceneNow(0);
    PlacedThing* old = &PlacedThing::Instance();
    // The Ref can tell later that its object is gone. The addresses are not compared, since a new
    // component may be given the old one's memory.
    engine::Ref<PlacedThing> oldRef = old;
    world.LoadScene(1);
    world.Step(kFrame);
    EXPECT_FALSE(oldRef);
    PlacedThing& fresh = PlacedThing::Instance();
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_EQ(fresh.gameObject().name(), "Rows");
    // Exactly one: a read that created its own beside the scene's would make two.
    EXPECT_EQ(world.FindObjectsOfType<PlacedThing>().size(), 1u);
}

}  // namespace
}  // namespace twofold
