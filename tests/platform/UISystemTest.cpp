// UI input: clicks need a touch to begin and end on the same pressable button, the topmost
// element takes the touch, pointer-over-UI sees raycast targets only, and a touch elsewhere
// clears the selection before any update runs.
#include "platform/UISystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/PlainRenderer.h"
#include "platform/Screen.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/World.h"

namespace {

using engine::Camera;
using engine::ComponentOf;
using engine::GameObject;
using engine::Ref;
using engine::Screen;
using engine::UIButton;
using engine::UIRect;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using testing_support::PlainRenderer;

// Drives a World frame by frame with touches and checks what its UI made of them. Begin, Move and
// End turn a world point into a screen point through the camera, feed one touch change to the
// input and run one Step, in which the UI takes the touch before components update. Results are
// read from click counters, from the UI's own queries, and through UIProbe, which records what an
// update sees. gtest builds the fixture anew for each test, so no objects or touches carry over.
constexpr double kFrame = 1.0 / 60.0;

// Looks at the UI from inside the update phase, as game code does.
class UIProbe : public ComponentOf<UIProbe> {
public:
    GameObject* selected = nullptr;
    bool overUI = false;
    // Stores the answers during the update, so a test can tell what held at that moment from what
    // holds once Step has returned.
    void OnUpdate() override {
        selected = world().ui().selected();
        overUI = world().ui().IsPointerOverUI();
    }
};

// A world seen by a main camera at the origin; touches are given in world points.
struct UIFixture : ::testing::Test {
    World world;
    Camera* camera = nullptr;

    UIFixture() {
        // In front of :: functions are ignored in name lookup, so Screen here is the engine's type
        // and not the fixture's method of that name.
        Screen::Set(1080, 1920);
        GameObject& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<Camera>();
    }

    // The handler keeps a reference to clicks, so the caller's counter must outlive every Step
    // that could still click the button.
    UIButton& MakeButton(const std::string& name, Vec2 at, int& clicks,
                         GameObject* parent = nullptr) {
        GameObject& go = world.CreateObject(name, parent);
        go.SetPosition({at.x, at.y, 0.0f});
        go.AddComponent<UIRect>().size = {2.0f, 1.0f};
        UIButton& button = go.AddComponent<UIButton>();
        button.AddOnClick([&clicks] { ++clicks; });
        return button;
    }

    Vec2 Screen(Vec2 worldPoint) const {
        return camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0.0f}).xy();
    }
    void Begin(Vec2 p, int finger = 0) {
        // Opens the input's new frame before the touch is put in, so that the Step below handles
        // it as part of that frame.
        world.input().BeginFrame();
        world.input().TouchDown(finger, Screen(p));
        world.Step(kFrame);
    }
    void Move(Vec2 p, int finger = 0) {
        world.input().BeginFrame();
        world.input().TouchMove(finger, Screen(p));
        world.Step(kFrame);
    }
    void End(Vec2 p, int finger = 0) {
        world.input().BeginFrame();
        world.input().TouchUp(finger, Screen(p));
        world.Step(kFrame);
    }
    void Tap(Vec2 p) {
        // Takes two frames, one for the press and one for the release, in whose Step the click is
        // delivered.
        Begin(p);
        End(p);
    }
    void Idle() {
        // Runs a frame with no touch change, after which a touch that ended in the frame before no
        // longer counts as a pointer.
        world.input().BeginFrame();
        world.Step(kFrame);
    }
};

// Half a unit right and 0.2 up from a button at (0, 2), inside its 2 by 1 rect; kAway is 3 right
// and 5 down from that button.
constexpr Vec2 kOnButton{0.5f, 2.2f};
constexpr Vec2 kAway{3.0f, -3.0f};

struct ClickCase {
    std::string name;
    std::vector<Vec2> path;  // where the touch begins, moves, and ends
    std::function<void(UIButton&)> setup;
    int clicks;
};

TEST_F(UIFixture, AClickNeedsAPressableButtonUnderBothEndsOfTheTouch) {
    const std::vector<ClickCase> cases = {
        {"begins and ends on it", {kOnButton, kOnButton}, {}, 1},
        {"ends elsewhere", {kOnButton, kAway}, {}, 0},
        {"begins elsewhere", {kAway, kOnButton}, {}, 0},
        {"wanders off and comes back", {kOnButton, kAway, kOnButton}, {}, 1},
        {"not interactable",
         {kOnButton, kOnButton},
         [](UIButton& b) { b.interactable = false; },
         0},
        {"object inactive",
         {kOnButton, kOnButton},
         [](UIButton& b) { b.gameObject().SetActive(false); },
         0},
        {"button disabled", {kOnButton, kOnButton}, [](UIButton& b) { b.SetEnabled(false); }, 0},
        {"rect not a raycast target",
         {kOnButton, kOnButton},
         [](UIButton& b) { b.rect()->raycastTarget = false; },
         0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        UIButton& button = MakeButton(c.name, {0.0f, 2.0f}, clicks);
        // Calling an empty std::function throws, and the first four cases have no setup.
        if (c.setup) c.setup(button);
        Begin(c.path.front());
        // Visits just the points between the first and the last: none for a path of two, the one
        // at index 1 for a path of three.
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            Move(c.path[i]);
        End(c.path.back());
        Idle();
        EXPECT_EQ(clicks, c.clicks);
        // The cases put their buttons in one place, so this one must go before the next is made;
        // its handler also refers to this pass's clicks.
        world.DestroyImmediate(&button.gameObject());
        Idle();
    }
}

TEST_F(UIFixture, ATouchThatBeganAndEndedBetweenTwoFramesStillClicks) {
    int clicks = 0;
    MakeButton("b", {0.0f, 2.0f}, clicks);
    world.input().BeginFrame();
    world.input().TouchDown(0, Screen(kOnButton));
    world.input().TouchUp(0, Screen(kOnButton));
    world.Step(kFrame);
    // The input keeps the beginning for this frame and delivers the end in the next.
    EXPECT_EQ(clicks, 0);
    // No touch is fed in here; the release comes from what the input held back.
    world.input().BeginFrame();
    world.Step(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, ACancelledTouchDoesNotClick) {
    int clicks = 0;
    MakeButton("b", {0.0f, 2.0f}, clicks);
    Begin(kOnButton);
    world.input().BeginFrame();
    world.input().CancelAll();
    world.Step(kFrame);
    // The new touch uses the same finger number and ends on the button. Had the cancelled press
    // been kept, this release could be taken for its end.
    Begin(kAway);
    End(kOnButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIFixture, TheTopmostElementTakesTheTouch) {
    int low = 0;
    int high = 0;
    // Drawn above despite being made first.
    UIButton& first = MakeButton("first", {0.0f, 2.0f}, high);
    first.gameObject().AddComponent<PlainRenderer>().sortingOrder = 5;
    MakeButton("second", {0.0f, 2.0f}, low).gameObject().AddComponent<PlainRenderer>();
    Tap(kOnButton);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // Without renderers the one made later lies on top.
    int older = 0;
    int newer = 0;
    // Placed at y = -2, away from the pair at y = 2, so the taps of one half can't reach the
    // buttons of the other.
    MakeButton("older", {0.0f, -2.0f}, older);
    MakeButton("newer", {0.0f, -2.0f}, newer);
    Tap({0.0f, -2.0f});
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
}

TEST_F(UIFixture, ALabelInsideAButtonPressesTheButton) {
    int clicks = 0;
    UIButton& button = MakeButton("b", {0.0f, 2.0f}, clicks);
    GameObject& label = world.CreateObject("label", &button.gameObject());
    label.SetLocalPosition({0.0f, 0.0f, 0.0f});
    label.AddComponent<UIRect>().size = {1.0f, 0.5f};
    label.AddComponent<PlainRenderer>().sortingOrder = 1;
    // Makes sure the touch really meets the label, which has no button of its own; otherwise the
    // click would prove nothing about reaching the parent. HitTest takes a world point.
    ASSERT_EQ(world.ui().HitTest({0.0f, 2.0f})->gameObject().name(), "label");
    Tap({0.0f, 2.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, PointerOverUISeesOnlyLiveActiveRaycastTargets) {
    GameObject& target = world.CreateObject("target");
    target.SetPosition({-2.0f, 0.0f, 0.0f});
    target.AddComponent<UIRect>();
    GameObject& decoration = world.CreateObject("decoration");
    decoration.SetPosition({2.0f, 0.0f, 0.0f});
    decoration.AddComponent<UIRect>().raycastTarget = false;
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetPosition({0.0f, 3.0f, 0.0f});
    hidden.AddComponent<UIRect>();
    hidden.SetActive(false);
    GameObject& prefab = world.CreateTemplate("prefab");
    prefab.SetPosition({0.0f, -3.0f, 0.0f});
    prefab.AddComponent<UIRect>();

    struct Case {
        std::string name;
        Vec2 at;
        bool over;
    };
    const std::vector<Case> cases = {{"raycast target", {-2.0f, 0.2f}, true},
                                     {"not a raycast target", {2.0f, 0.2f}, false},
                                     {"empty space", {0.0f, 0.0f}, false},
                                     {"inactive object", {0.0f, 3.0f}, false},
                                     {"template", {0.0f, -3.0f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With finger 7 down, the query without a number is shown to cover fingers other than 0,
        // while finger 8, which never touches, must read false.
        Begin(c.at, 7);
        EXPECT_EQ(world.ui().IsPointerOverUI(), c.over);
        EXPECT_EQ(world.ui().IsPointerOverUI(7), c.over);
        EXPECT_FALSE(world.ui().IsPointerOverUI(8));
        End(c.at, 7);
        EXPECT_EQ(world.ui().IsPointerOverUI(), c.over);  // the ending touch is still this frame's
        Idle();
        EXPECT_FALSE(world.ui().IsPointerOverUI());
    }
}

TEST_F(UIFixture, ATouchElsewhereClearsTheSelectionBeforeTheUpdates) {
    UIProbe& probe = world.CreateObject("probe").AddComponent<UIProbe>();
    int clicks = 0;
    UIButton& button = MakeButton("b", {0.0f, 2.0f}, clicks);
    GameObject& backdrop = world.CreateObject("backdrop");
    backdrop.SetPosition({0.0f, -2.0f, 0.0f});
    backdrop.AddComponent<UIRect>();

    Begin(kOnButton);
    // The probe stored this in the Step that took the press, so the selection was already set when
    // the updates ran.
    EXPECT_EQ(probe.selected, &button.gameObject());
    EXPECT_TRUE(probe.overUI);
    End(kOnButton);
    Idle();
    EXPECT_EQ(probe.selected, &button.gameObject());  // stays selected after the click

    Begin(kAway);
    EXPECT_EQ(probe.selected, nullptr);
    EXPECT_FALSE(probe.overUI);
    End(kAway);

    // A touch on UI that is not a button ends the selection too.
    Tap(kOnButton);
    ASSERT_EQ(world.ui().selected(), &button.gameObject());
    // backdrop has a rect but no button, so the pointer is over UI and the selection is dropped
    // all the same.
    Begin({0.0f, -2.0f});
    EXPECT_EQ(probe.selected, nullptr);
    EXPECT_TRUE(probe.overUI);
}

// Closes its own copy: the handle captured by the click handler follows the copy.
TEST_F(UIFixture, AClickHandlerCopiedWithATemplateActsOnTheCopy) {
    GameObject& prefab = world.CreateTemplate("dialog");
    GameObject& body = world.CreateObject("body", &prefab);
    GameObject& close = world.CreateObject("close", &prefab);
    close.AddComponent<UIRect>();
    // body is inside the template, so Instantiate has to turn the handle kept by the click handler
    // into one for the copy's body.
    Ref<GameObject> target = &body;
    close.AddComponent<UIButton>().AddOnClick([target] { target->SetActive(false); });

    // No position is set for close, so it goes where the copy goes, to (0, 2), and the tap lands
    // on it.
    GameObject& copy = world.Instantiate(prefab, {0.0f, 2.0f, 0.0f});
    Tap({0.0f, 2.0f});
    EXPECT_FALSE(copy.FindChild("body")->activeSelf());
    EXPECT_TRUE(body.activeSelf());
}

TEST_F(UIFixture, WithoutAMainCameraNothingIsHit) {
    int clicks = 0;
    MakeButton("b", {0.0f, 2.0f}, clicks);
    // Worked out while the camera is still enabled. The frames below are written out by hand
    // because Begin and End would ask the disabled camera for the point.
    const Vec2 screen = Screen(kOnButton);
    camera->SetEnabled(false);
    world.input().BeginFrame();
    world.input().TouchDown(0, screen);
    world.Step(kFrame);
    world.input().BeginFrame();
    world.input().TouchUp(0, screen);
    world.Step(kFrame);
    EXPECT_FALSE(world.ui().IsPointerOverUI());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
