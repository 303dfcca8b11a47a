// The background picker: a random ground, then a random sky among those the ground allows.
#include "menus/BackgroundControl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/World.h"

namespace twofold {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Picked {
    size_t ground;
    size_t sky;
};

// Builds a background with three grounds and four skies under the given table, lets it pick
// with the given seed, and reports which pictures it showed.
Picked Pick(const std::vector<Grounds>& table, uint64_t seed) {
    engine::World world;
    world.random().Seed(seed);
    std::vector<engine::TexturePtr> grounds;
    std::vector<engine::TexturePtr> skies;
    for (int i = 0; i < 3; ++i)
        grounds.push_back(std::make_shared<engine::Texture>(1, 1));
    for (int i = 0; i < 4; ++i)
        skies.push_back(std::make_shared<engine::Texture>(1, 1));
    engine::GameObject& root = world.CreateObject("Background");
    auto& control = root.AddComponent<BackgroundControl>();
    control.sprGround = &world.CreateObject("Ground", &root).AddComponent<engine::SpriteRenderer>();
    control.sprSky = &world.CreateObject("Sky", &root).AddComponent<engine::SpriteRenderer>();
    control.spriteGrounds = grounds;
    control.spriteSkies = skies;
    control.grounds = table;
    world.Step(kFrame);
    Picked picked{99, 99};
    for (size_t i = 0; i < grounds.size(); ++i)
        if (control.sprGround->texture == grounds[i]) picked.ground = i;
    for (size_t i = 0; i < skies.size(); ++i)
        if (control.sprSky->texture == skies[i]) picked.sky = i;
    return picked;
}

TEST(BackgroundControl, ShowsOnlySkiesTheGroundAllows) {
    const std::vector<Grounds> table{Grounds{{false, true, false, false}},
                                     Grounds{{true, false, false, true}},
                                     Grounds{{false, false, true, false}}};
    std::map<size_t, int> groundCounts;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const Picked p = Pick(table, seed);
        ASSERT_LT(p.ground, 3u) << seed;
        ASSERT_LT(p.sky, 4u) << seed;
        EXPECT_TRUE(table[p.ground].skies[p.sky]) << "ground " << p.ground << " sky " << p.sky;
        ++groundCounts[p.ground];
    }
    EXPECT_EQ(groundCounts.size(), 3u) << "every ground comes up";
}

TEST(BackgroundControl, AGroundAllowingEverySkyPicksThemEvenly) {
    const std::vector<Grounds> table(3, Grounds{{true, true, true, true}});
    std::map<size_t, int> skyCounts;
    constexpr int kRuns = 2000;
    for (uint64_t seed = 1; seed <= kRuns; ++seed)
        ++skyCounts[Pick(table, seed).sky];
    ASSERT_EQ(skyCounts.size(), 4u);
    for (const auto& [sky, count] : skyCounts) {
        // A quarter each, give or take what chance allows at this many draws.
        EXPECT_GT(count, kRuns / 4 - 120) << sky;
        EXPECT_LT(count, kRuns / 4 + 120) << sky;
    }
}

}  // namespace
}  // namespace twofold
