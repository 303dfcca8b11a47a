// Particle effects: lifetimes, collision planes, spaces, copies and the game's random draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/World.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using engine::World;

// Steps a World in frames of a sixtieth of a second and checks how many particles its effects hold
// and where they are. Make supplies an effect with a burst of 30 living 0.5 to 1 s, and each test
// adjusts the public settings before its first Run, because the burst goes out as the world steps.
// The last test needs no fixture, as it compares the random draws of two worlds.
constexpr double kFrame = 1.0 / 60.0;

struct ParticleFixture : ::testing::Test {
    World world;
    ParticleSystem& Make(Vec2 at = {}) {
        GameObject& go = world.CreateObject("Effect");
        go.SetPosition({at.x, at.y, 0});
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.burstCount = 30;
        ps.lifetimeMin = 0.5f;
        ps.lifetimeMax = 1.0f;
        return ps;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
};

TEST_F(ParticleFixture, BurstLivesWithinItsLifetimeRange) {
    ParticleSystem& ps = Make();
    Run(1);
    EXPECT_EQ(ps.particleCount(), 30);
    // With the first frame this makes 26, or 0.43 s, so not even the shortest-lived particle may
    // have died.
    Run(25);  // a little under 0.5 s
    EXPECT_EQ(ps.particleCount(), 30);
    // 66 frames in all are 1.1 s, beyond the longest lifetime.
    Run(40);  // past 1 s
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Emit(5);
    EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(ParticleFixture, StreamEmitsAtItsRateUntilStopped) {
    ParticleSystem& ps = Make();
    ps.burstCount = 0;
    ps.rate = 30.0f;
    // Lifetimes of 10 s outlast the test, so the count equals the number emitted.
    ps.lifetimeMin = ps.lifetimeMax = 10.0f;
    Run(60);
    // 30 a second over 60 frames is half a particle a frame; the tolerance of one allows for the
    // fraction carried over.
    EXPECT_NEAR(ps.particleCount(), 30, 1);
    ps.Stop();
    const int stopped = ps.particleCount();
    Run(30);
    EXPECT_EQ(ps.particleCount(), stopped);
}

TEST_F(ParticleFixture, ParticlesBounceOnTheCollisionLevel) {
    ParticleSystem& ps = Make({0, 2});
    ps.gravity = 20.0f;
    ps.lifetimeMin = ps.lifetimeMax = 3.0f;
    ps.collisionY = -1.0f;
    float lowest = 100.0f;
    // Sampled after every frame, because a bounce touches the level only briefly. The 120 frames
    // take 2 s, less than the 3 s lifetime.
    for (int i = 0; i < 120; ++i) {
        Run(1);
        for (Vec2 p : ps.ParticlePositions())
            lowest = std::min(lowest, p.y);
    }
    EXPECT_GE(lowest, -1.0f - 1e-4f);
    EXPECT_LT(lowest, -0.99f);  // they did reach it
}

TEST_F(ParticleFixture, AnObjectsPlaneUsesItsUpAxis) {
    GameObject& wall = world.CreateObject("Wall");
    wall.SetPosition({1, 0, 0});
    wall.SetRotation(90.0f);  // up points to -x: particles stay left of x = 1
    ParticleSystem& ps = Make();
    // At speed 6 a particle heading right would pass x = 1 well within the 60 frames if the plane
    // did not stop it.
    ps.speedMin = ps.speedMax = 6.0f;
    ps.lifetimeMin = ps.lifetimeMax = 2.0f;
    ps.SetCollisionPlane(&wall);
    for (int i = 0; i < 60; ++i) {
        Run(1);
        for (Vec2 p : ps.ParticlePositions())
            ASSERT_LE(p.x, 1.0f + 1e-4f);
    }
}

TEST_F(ParticleFixture, WorldSpaceParticlesStayBehindAMovingObject) {
    ParticleSystem& local = Make();
    ParticleSystem& trail = Make();
    for (ParticleSystem* ps : {&local, &trail}) {
        // Without speed of their own, particles can move only by following their object, which is
        // the difference under test.
        ps->speedMin = ps->speedMax = 0.0f;
        ps->burstCount = 1;
    }
    trail.worldSpace = true;
    Run(1);
    local.gameObject().SetPosition({5, 0, 0});
    trail.gameObject().SetPosition({5, 0, 0});
    Run(1);
    EXPECT_FLOAT_EQ(local.ParticlePositions().at(0).x, 5.0f);
    EXPECT_FLOAT_EQ(trail.ParticlePositions().at(0).x, 0.0f);
}

TEST_F(ParticleFixture, ACopyStartsEmptyAndBurstsOnItsOwn) {
    ParticleSystem& ps = Make();
    Run(1);
    // Copied after the source has burst, so a count of 0 shows that live particles are not taken
    // along.
    GameObject& copy = world.Instantiate(ps.gameObject(), engine::Vec3{3, 0, 0});
    auto* copied = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->particleCount(), 0);
    Run(2);
    EXPECT_EQ(copied->particleCount(), 30);
    for (Vec2 p : copied->ParticlePositions())
        EXPECT_GT(p.x, 2.0f);
    // Deactivated effects drop their particles.
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, LeavesTheGamesRandomDrawsAlone) {
    World plain;
    World withEffects;
    withEffects.CreateObject("Effect").AddComponent<ParticleSystem>().rate = 100.0f;
    for (int i = 0; i < 30; ++i) {
        plain.Step(kFrame);
        withEffects.Step(kFrame);
    }
    // Without live particles the equal draws below would prove nothing.
    EXPECT_GT(withEffects.FindObjectOfType<ParticleSystem>()->particleCount(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(plain.random().Range(0, 1 << 30), withEffects.random().Range(0, 1 << 30));
}

}  // namespace
