// The orthographic camera: conversions, screen corners on several shapes, the main camera.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace {

using engine::Camera;
using engine::Screen;
using engine::Vec3;
using engine::World;

// Checks an orthographic camera's conversions between world, screen and viewport, and which camera
// Camera::Main picks. The fixture places a tagged camera away from the origin, so a conversion
// that forgot the camera's position would fail. Conversion tests set the Screen size first,
// because the visible width follows from its shape. That size is static state shared with other
// tests, so the fixture saves it on construction and restores it on destruction.
struct CameraFixture : ::testing::Test {
    World world;
    Camera* camera = nullptr;
    int savedWidth = Screen::width();
    int savedHeight = Screen::height();

    CameraFixture() {
        engine::GameObject& go = world.CreateObject("Main Camera");
        go.SetTag("MainCamera");
        go.SetPosition({1.5f, -2.0f, -10.0f});
        camera = &go.AddComponent<Camera>();
        camera->orthographicSize = 8.0f;
    }
    ~CameraFixture() override { Screen::Set(savedWidth, savedHeight); }
};

// Compares within 1e-4 on each axis, since the conversions run in float and need not return exact
// values.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraFixture, ScreenAndViewportPointsRoundTrip) {
    Screen::Set(1080, 1920);
    for (Vec3 screen :
         {Vec3{0, 0, 0.3f}, Vec3{540, 960, 10}, Vec3{1080, 1920, 0}, Vec3{17, 1500, 2}}) {
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
        // The same point through the viewport must land on the same world position, which ties the
        // two pairs of conversions together.
        const Vec3 viewport = camera->WorldToViewportPoint(camera->ScreenToWorldPoint(screen));
        ExpectNear(camera->ViewportToWorldPoint(viewport), camera->ScreenToWorldPoint(screen));
    }
    // The screen's centre is the camera's position; its top edge orthographicSize above.
    ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), {1.5f, -2.0f, 0.0f});
    // The z given is the distance in front of the camera: -10 + 10 = 0. The top edge is at -2 + 8
    // = 6.
    ExpectNear(camera->ScreenToWorldPoint({540, 1920, 10}), {1.5f, 6.0f, 0.0f});
}

struct ShapeCase {
    int width;
    int height;
};

// GoogleTest finds this by name and uses it to print the parameter in failure messages.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class CameraShapes : public CameraFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CameraShapes, ViewportCornersAtNearClipLieOnTheScreenEdges) {
    Screen::Set(GetParam().width, GetParam().height);
    // Half the height is orthographicSize, 8, and the width scales with the screen's shape:
    // 1080x1920 gives 8 x 1080 / 1920 = 4.5, so x runs from -3 to 6.
    const float halfWidth = 8.0f * static_cast<float>(GetParam().width) / GetParam().height;
    const float d = camera->nearClipPlane;
    EXPECT_FLOAT_EQ(d, 0.3f);
    // Viewport y grows upwards, so 1 is the top at -2 + 8 = 6 and 0 the bottom at -2 - 8 = -10.
    // The depth is -10 + 0.3 = -9.7.
    ExpectNear(camera->ViewportToWorldPoint({0, 1, d}), {1.5f - halfWidth, 6.0f, -9.7f});
    ExpectNear(camera->ViewportToWorldPoint({0, 0, d}), {1.5f - halfWidth, -10.0f, -9.7f});
    ExpectNear(camera->ViewportToWorldPoint({1, 0, d}), {1.5f + halfWidth, -10.0f, -9.7f});
    ExpectNear(camera->ViewportToWorldPoint({1, 1, d}), {1.5f + halfWidth, 6.0f, -9.7f});
    // The same corners through screen pixels.
    ExpectNear(camera->ScreenToWorldPoint({static_cast<float>(GetParam().width),
                                           static_cast<float>(GetParam().height), d}),
               camera->ViewportToWorldPoint({1, 1, d}));
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraShapes,
                         ::testing::Values(ShapeCase{1080, 1920}, ShapeCase{1080, 2280},
                                           ShapeCase{720, 1520}),
                         [](const auto& info) {
                             // Becomes part of the test's name, where GoogleTest accepts only
                             // letters, digits and underscores, and must differ for each case.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(CameraFixture, MainIsTheActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(world), camera);
    engine::GameObject& other = world.CreateObject("Other Camera");
    Camera& untagged = other.AddComponent<Camera>();
    camera->SetEnabled(false);
    // One camera has the tag but is disabled, the other is enabled but has no tag, so neither
    // qualifies and the result is null.
    EXPECT_EQ(Camera::Main(world), nullptr);
    other.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world), &untagged);
    // The component stays enabled here; its inactive object alone rules it out.
    other.SetActive(false);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(world), camera);
}

TEST_F(CameraFixture, OfSeveralMainCamerasTheEarliestObjectsIsMain) {
    engine::GameObject& second = world.CreateObject("Second Camera");
    second.SetTag("MainCamera");
    Camera& secondCamera = second.AddComponent<Camera>();
    engine::GameObject& third = world.CreateObject("Third Camera");
    third.SetTag("MainCamera");
    Camera& thirdCamera = third.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &secondCamera);
    // A camera added later to an earlier object still comes before a later object's.
    secondCamera.SetEnabled(false);
    Camera& added = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &added);
    added.SetEnabled(false);
    // With both cameras of the second object disabled, the search moves on to the third object.
    EXPECT_EQ(Camera::Main(world), &thirdCamera);
}

}  // namespace
