// The main camera on the game scene: the border along the screen's sides and bottom, and the
// shake that always ends at the rest position.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/GameSceneFixture.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Physics.h"
#include "shooting/CameraControl.h"

namespace twofold::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class CameraControlTest : public GameSceneFixture {
protected:
    engine::Camera& camera() { return *engine::Camera::Main(world()); }
    CameraControl& control() { return *camera().gameObject().GetComponent<CameraControl>(); }
    Vec3 Offset() { return camera().gameObject().position() - rest_; }
    void SetUp() override {
        StartGame();
        rest_ = camera().gameObject().position();
    }
    Vec3 rest_;
};

TEST_F(CameraControlTest, ANewShakeReplacesTheRunningOneAndEndsExactlyAtRest) {
    control().CameraShake(0.5f, 1.0f);
    Frames(10);
    ASSERT_TRUE(world().HasRoutines(control()));
    control().CameraShake(0.05f, 0.2f);
    float largest = 0.0f;
    const int frames = FramesUntil(
        [&] {
            largest = std::max(largest, Offset().Length());
            return camera().gameObject().position() == rest_;
        },
        120);
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 0.05f + 1e-5f);
    // 0.2 s of the new shake, not what was left of the old one.
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 13);
    Frames(60);
    EXPECT_EQ(camera().gameObject().position(), rest_);
}

TEST_F(CameraControlTest, AShakeOfNoDurationOnlyPutsTheCameraBackAtRest) {
    control().CameraShake(0.5f, 1.0f);
    Frames(3);
    ASSERT_NE(camera().gameObject().position(), rest_);
    control().CameraShake(0.5f, 0.0f);
    EXPECT_EQ(camera().gameObject().position(), rest_);
    Frames(1);
    EXPECT_EQ(camera().gameObject().position(), rest_);
    EXPECT_FALSE(world().HasRoutines(control()));
}

class BorderTest : public GameSceneFixture,
                   public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Where a ray from p meets the border, if it does.
    std::optional<Vec2> BorderHit(Vec2 p, Vec2 direction) {
        for (const engine::RaycastHit& hit : world().physics().RaycastAll(p, direction, 100.0f)) {
            if (hit.collider && hit.collider->gameObject().tag() == "Border") return hit.point;
        }
        return std::nullopt;
    }
};

TEST_P(BorderTest, TheWallsLieOnTheScreensSidesAndBottomAndTheTopIsOpen) {
    StartGame(GetParam().first, GetParam().second);
    const engine::Camera& cam = *engine::Camera::Main(world());
    const engine::GameObject* border = world().Find("Border Area");
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->tag(), "Border");
    EXPECT_EQ(border->parent(), &cam.gameObject());

    auto viewport = [&](float x, float y) {
        return cam.ViewportToWorldPoint(Vec3{x, y, cam.nearClipPlane}).xy();
    };
    const Vec2 centre = viewport(0.5f, 0.5f);
    const auto left = BorderHit(centre, {-1.0f, 0.0f});
    const auto right = BorderHit(centre, {1.0f, 0.0f});
    const auto bottom = BorderHit(centre, {0.0f, -1.0f});
    ASSERT_TRUE(left && right && bottom);
    EXPECT_NEAR(left->x, viewport(0.0f, 0.5f).x, 1e-3f);
    EXPECT_NEAR(right->x, viewport(1.0f, 0.5f).x, 1e-3f);
    EXPECT_NEAR(bottom->y, viewport(0.5f, 0.0f).y, 1e-3f);
    // The side walls run all the way up: a ray along the top edge's height still meets them.
    const Vec2 nearTop = viewport(0.5f, 0.99f);
    ASSERT_TRUE(BorderHit(nearTop, {-1.0f, 0.0f}));
    EXPECT_NEAR(BorderHit(nearTop, {-1.0f, 0.0f})->x, viewport(0.0f, 0.99f).x, 1e-3f);
    EXPECT_FALSE(BorderHit(centre, {0.0f, 1.0f}));
    EXPECT_FALSE(BorderHit(centre, Vec2{0.3f, 1.0f}.Normalized()));
}

INSTANTIATE_TEST_SUITE_P(Screens, BorderTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2280}),
                         [](const auto& info) { return "H" + std::to_string(info.param.second); });

}  // namespace
}  // namespace twofold::testing
