// The main camera on the game scene: the fit that shows the whole field on every screen, the
// border along the field's sides and bottom, and the shake that always ends at the rest
// position.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/GameSceneFixture.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Physics.h"
#include "platform/SpriteRenderer.h"
#include "rules/BubbleConstants.h"
#include "scenes/GameLayout.h"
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

// Phone screens from 9:16 to 9:22, each as narrow as its layout or narrower, and desktop
// windows of any shape.
struct Screen {
    int width;
    int height;
    bool phone;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

const Screen kScreens[] = {
    {1080, 1920, true},  {720, 1280, true},  {1080, 2160, true}, {1080, 2220, true},
    {1080, 2280, true},  {1080, 2340, true}, {1080, 2400, true}, {1440, 3200, true},
    {1080, 2520, true},  {1080, 2640, true}, {1000, 700, false}, {800, 1000, false},
    {2000, 1000, false}, {600, 1000, false}, {400, 1000, false}, {540, 961, false},
};

class ScreenShapes : public GameSceneFixture, public ::testing::WithParamInterface<Screen> {
protected:
    // Where a ray from p meets the border, if it does.
    std::optional<Vec2> BorderHit(Vec2 p, Vec2 direction) {
        for (const engine::RaycastHit& hit : world().physics().RaycastAll(p, direction, 100.0f)) {
            if (hit.collider && hit.collider->gameObject().tag() == "Border") return hit.point;
        }
        return std::nullopt;
    }
    // The view's lowest and highest points on screen.
    Vec2 Viewport(float x, float y) {
        const engine::Camera& cam = *engine::Camera::Main(world());
        return cam.ViewportToWorldPoint(Vec3{x, y, cam.nearClipPlane}).xy();
    }
    void ExpectOnScreen(Vec2 lo, Vec2 hi, const std::string& what) {
        const Vec2 screenLo = Viewport(0.0f, 0.0f);
        const Vec2 screenHi = Viewport(1.0f, 1.0f);
        EXPECT_GE(lo.x, screenLo.x - 1e-4f) << what;
        EXPECT_GE(lo.y, screenLo.y - 1e-4f) << what;
        EXPECT_LE(hi.x, screenHi.x + 1e-4f) << what;
        EXPECT_LE(hi.y, screenHi.y + 1e-4f) << what;
    }
    // The field, its walls and every picture of the controls below it are on screen.
    void ExpectAllShown() {
        const float d = BubbleConstants::BUBBLE_DIAMETER;
        const float pitch = Rows::RowPitch();
        // The outer slots of both leanings, from a full field's lowest row to the top row.
        const float side = 3.5f * d + d / 4.0f + d / 2.0f;
        ExpectOnScreen({-side, -pitch - d / 2.0f}, {side, 7.0f * pitch + d / 2.0f}, "the field");
        ExpectOnScreen({-kViewWidth / 2.0f, 0.0f}, {kViewWidth / 2.0f, 0.0f}, "the walls");
        for (const char* name :
             {"Gun Body", "Bubble Basket", "Swap Button", "Bonus Basket", "Field Panel"}) {
            const engine::GameObject* object = world().Find(name);
            ASSERT_NE(object, nullptr) << name;
            const auto* picture = object->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(picture, nullptr) << name;
            const Vec3 scale = object->lossyScale();
            const Vec2 half{picture->size.x * scale.x / 2.0f, picture->size.y * scale.y / 2.0f};
            const Vec2 at = object->position().xy();
            ExpectOnScreen(at - half, at + half, name);
        }
        for (const auto* b :
             {shooter().loader->shooterBubble.get(), basket().bubbleInBasket.get()}) {
            ASSERT_NE(b, nullptr);
            const Vec2 at = b->gameObject().position().xy();
            ExpectOnScreen(at - Vec2{d / 2, d / 2}, at + Vec2{d / 2, d / 2}, "a loaded bubble");
        }
    }
    // The walls stand at the field's sides, with the bottom under the controls and the top
    // open; on a phone they are the screen's edges.
    void ExpectWallsAtTheFieldsSides() {
        const engine::GameObject* border = world().Find("Border Area");
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(border->tag(), "Border");
        EXPECT_EQ(border->parent(), &engine::Camera::Main(world())->gameObject());
        const Vec2 centre{0.0f, 2.0f};
        const auto left = BorderHit(centre, {-1.0f, 0.0f});
        const auto right = BorderHit(centre, {1.0f, 0.0f});
        const auto bottom = BorderHit(centre, {0.0f, -1.0f});
        ASSERT_TRUE(left && right && bottom);
        EXPECT_NEAR(left->x, -kViewWidth / 2.0f, 1e-3f);
        EXPECT_NEAR(right->x, kViewWidth / 2.0f, 1e-3f);
        EXPECT_LT(bottom->y, shooter().shooterGun->position().y - 1.0f);
        EXPECT_GE(bottom->y, Viewport(0.5f, 0.0f).y - 1e-3f);
        if (GetParam().phone) {
            EXPECT_NEAR(left->x, Viewport(0.0f, 0.5f).x, 1e-3f);
            EXPECT_NEAR(right->x, Viewport(1.0f, 0.5f).x, 1e-3f);
        }
        // The side walls run up past the top row; the top is open.
        const Vec2 nearTop{0.0f, 7.0f * Rows::RowPitch() + BubbleConstants::BUBBLE_DIAMETER};
        const auto topLeft = BorderHit(nearTop, {-1.0f, 0.0f});
        ASSERT_TRUE(topLeft);
        EXPECT_NEAR(topLeft->x, -kViewWidth / 2.0f, 1e-3f);
        EXPECT_FALSE(BorderHit(centre, {0.0f, 1.0f}));
        EXPECT_FALSE(BorderHit(centre, Vec2{0.3f, 1.0f}.Normalized()));
    }
};

TEST_P(ScreenShapes, ShowTheWholeFieldWithItsWallsAtItsSides) {
    StartGame(GetParam().width, GetParam().height);
    ExpectAllShown();
    ExpectWallsAtTheFieldsSides();
}

// A desktop window dragged to another shape mid-game still shows everything; the walls keep
// their place.
TEST_P(ScreenShapes, ShowTheWholeFieldAfterTheWindowChangesShape) {
    StartGame(1080, 1920);
    app.SetScreen(GetParam().width, GetParam().height);
    Frames(1);
    ExpectAllShown();
    const auto right = BorderHit({0.0f, 2.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->x, kViewWidth / 2.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapes, ::testing::ValuesIn(kScreens),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The frame behind the rows is centred on the field, covers its width and stays inside the
// walls on every layout.
TEST_P(ScreenShapes, CentreTheFieldFrameInsideTheWalls) {
    StartGame(GetParam().width, GetParam().height);
    const engine::GameObject& panel = *world().Find("Field Panel");
    const float half =
        panel.GetComponent<engine::SpriteRenderer>()->size.x * panel.lossyScale().x / 2.0f;
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    const float side = 3.5f * d + d / 4.0f + d / 2.0f;
    EXPECT_NEAR(panel.position().x, 0.0f, 1e-5f);
    EXPECT_GE(half, side);
    EXPECT_LT(half, kViewWidth / 2.0f);
}

}  // namespace
}  // namespace twofold::testing
