// Animator: bool tweens reach their poses on time, reverse from where they are, hide and show
// their subtree; triggers play an excursion and come back to rest.
#include "platform/Animator.h"

#include <gtest/gtest.h>

#include "platform/PlainRenderer.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/World.h"

namespace {

using engine::Animator;
using engine::BoolTween;
using engine::GameObject;
using engine::TriggerTween;
using engine::UIButton;
using engine::UIRect;
using engine::Vec3;
using engine::World;
using testing_support::PlainRenderer;

// At this step the panel's 0.25 seconds take 15 frames and the gun's 0.2 seconds take 12; the
// frame counts in the tests rest on that.
constexpr double kFrame = 1.0 / 60.0;

// A panel with a background and one labelled button, shown and hidden through "IsShow" over
// 15 frames.
struct PanelFixture : ::testing::Test {
    // The world is declared first because the members below are references to things made in it.
    // The animator comes last, so the panel's parts already exist when the constructor adds the
    // tween.
    World world;
    GameObject& panel = world.CreateObject("panel");
    GameObject& buttonObject = world.CreateObject("button", &panel);
    PlainRenderer& background = panel.AddComponent<PlainRenderer>();
    UIRect& backgroundRect = panel.AddComponent<UIRect>();
    UIRect& buttonRect = buttonObject.AddComponent<UIRect>();
    PlainRenderer& label = buttonObject.AddComponent<PlainRenderer>();
    UIButton& button = buttonObject.AddComponent<UIButton>();
    Animator& anim = panel.AddComponent<Animator>();

    PanelFixture() {
        BoolTween tween;
        // Only the false pose is given. The true pose keeps its defaults, which the tests see as a
        // scale of one.
        tween.whenFalse.localScale = Vec3{0.0f, 0.0f, 1.0f};
        tween.duration = 0.25;
        tween.hideWhenFalse = true;
        anim.AddBoolTween("IsShow", tween);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    // Checks the panel's own parts and the child's, because hiding must reach the whole subtree.
    // This and LooksShown are not opposites: a half-hidden panel fails both.
    bool LooksHidden() const {
        return anim.IsHidden() && !background.enabled() && !backgroundRect.enabled() &&
               !buttonRect.enabled() && !label.enabled();
    }
    bool LooksShown() const {
        return !anim.IsHidden() && background.enabled() && backgroundRect.enabled() &&
               buttonRect.enabled() && label.enabled();
    }
};

TEST_F(PanelFixture, StartsInTheFalsePoseAndHidden) {
    // Nothing has been set and no frame has run, so adding the tween is enough to apply the false
    // pose and hide the parts.
    EXPECT_FALSE(anim.GetBool("IsShow"));
    EXPECT_EQ(panel.localScale(), (Vec3{0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(LooksHidden());
    // Hidden, not switched off: the parts can still be found and run.
    EXPECT_TRUE(buttonObject.activeInHierarchy());
    EXPECT_EQ(world.Find("button"), &buttonObject);
    EXPECT_FALSE(button.Press());
}

TEST_F(PanelFixture, ShowingRevealsAtOnceAndArrivesAfterTheDuration) {
    anim.SetBool("IsShow", true);
    // Parts are switched on by the call itself, before any frame, or the growing panel would not
    // be seen until later.
    EXPECT_TRUE(LooksShown());
    EXPECT_TRUE(button.IsPressable());

    Frames(3);
    EXPECT_LT(panel.localScale().x, 0.15f);  // eases in: a fifth of the time, far less of the way
    // Now 14 of 15 frames have run: close to the end but not settled. The next frame completes the
    // tween.
    Frames(11);
    EXPECT_FALSE(anim.IsSettled("IsShow"));
    EXPECT_GT(panel.localScale().x, 0.5f);
    EXPECT_LT(panel.localScale().x, 1.0f);
    Frames(1);
    EXPECT_TRUE(anim.IsSettled("IsShow"));
    // Exact equality: the end pose is reached in full, with no rounding left over from the steps.
    EXPECT_EQ(panel.localScale(), Vec3::One());
}

TEST_F(PanelFixture, HidingRefusesPressesAtOnceAndHidesWhenArrived) {
    // Jumps to the shown pose, so the 15 frames counted below belong to the hiding alone.
    anim.SetBoolImmediate("IsShow", true);
    Frames(1);
    ASSERT_TRUE(button.IsPressable());

    anim.SetBool("IsShow", false);
    // Presses are refused from the moment of the change, although the panel stays visible for
    // another 14 frames.
    EXPECT_FALSE(button.Press());
    Frames(14);
    EXPECT_TRUE(LooksShown());  // still on screen, on its way out
    Frames(1);
    EXPECT_TRUE(anim.IsSettled("IsShow"));
    EXPECT_EQ(panel.localScale(), (Vec3{0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(LooksHidden());
}

TEST_F(PanelFixture, AChangeMidwayTurnsBackFromTheCurrentPose) {
    anim.SetBool("IsShow", true);
    Frames(5);
    const float atFive = panel.localScale().x;
    Frames(1);
    // Six frames in, the direction turns. One frame back must give the pose recorded after five,
    // so time runs backwards along the same curve and does not start a new one.
    anim.SetBool("IsShow", false);
    Frames(1);
    EXPECT_NEAR(panel.localScale().x, atFive, 1e-5f);
    // Five of the six frames are now undone. The next one reaches the false pose, so turning back
    // takes as long as the way there and not the full 15 frames.
    Frames(4);
    EXPECT_FALSE(anim.IsHidden());
    Frames(1);
    EXPECT_TRUE(anim.IsSettled("IsShow"));
    EXPECT_TRUE(LooksHidden());
}

TEST_F(PanelFixture, ShowingRestoresOnlyWhatHidingSwitchedOff) {
    GameObject& extra = world.CreateObject("extra", &panel);
    PlainRenderer& off = extra.AddComponent<PlainRenderer>();
    anim.SetBoolImmediate("IsShow", true);
    // Switched off while the panel is shown, hence not by the hiding, so showing must leave it
    // off.
    off.SetEnabled(false);
    anim.SetBoolImmediate("IsShow", false);

    // While hidden the subtree stays hidden; what is switched on or made meanwhile comes back
    // with the rest.
    label.SetEnabled(true);
    // Added after the hiding took place. The next frame has to switch it off and still remember it
    // as a part to bring back.
    PlainRenderer& late = extra.AddComponent<PlainRenderer>();
    Frames(1);
    EXPECT_FALSE(label.enabled());
    EXPECT_FALSE(late.enabled());

    anim.SetBool("IsShow", true);
    EXPECT_TRUE(LooksShown());
    EXPECT_TRUE(late.enabled());
    EXPECT_FALSE(off.enabled());
}

TEST_F(PanelFixture, ACopyOfAHiddenTemplateShowsItsOwnParts) {
    GameObject& prefab = world.CreateTemplate("prefab");
    GameObject& inner = world.CreateObject("inner", &prefab);
    PlainRenderer& innerPicture = inner.AddComponent<PlainRenderer>();
    BoolTween tween;
    tween.whenFalse.localPosition = Vec3{0.0f, -5.0f, 0.0f};
    // With no duration the tween arrives within SetBool, so the test needs no frames.
    tween.duration = 0.0;
    tween.hideWhenFalse = true;
    prefab.AddComponent<Animator>().AddBoolTween("IsShow", tween);
    ASSERT_FALSE(innerPicture.enabled());

    GameObject& copy = world.Instantiate(prefab);
    auto* copyPicture = copy.FindChild("inner")->GetComponent<PlainRenderer>();
    // The copy starts out hidden like its template, and its animator must know which of the copy's
    // parts to switch on again.
    EXPECT_FALSE(copyPicture->enabled());
    copy.GetComponent<Animator>()->SetBool("IsShow", true);
    EXPECT_TRUE(copyPicture->enabled());
    EXPECT_EQ(copy.localPosition(), Vec3{});
    // The template stays hidden: the copy's animator works on its own child and not on the one it
    // was copied from.
    EXPECT_FALSE(innerPicture.enabled());
}

TEST(AnimatorScenes, APanelConfiguredBeforeItsPartsIsHiddenOnceTheSceneIsBuilt) {
    World world;
    world.RegisterScene(0, [](World& w) {
        GameObject& panel = w.CreateObject("panel");
        BoolTween tween;
        tween.hideWhenFalse = true;
        // The tween is added before the close object exists, so hiding at this moment cannot reach
        // that part.
        panel.AddComponent<Animator>().AddBoolTween("IsShow", tween);
        w.CreateObject("close", &panel).AddComponent<UIRect>();
    });
    world.LoadSceneNow(0);
    // Before the first frame, whose input comes ahead of every update.
    EXPECT_FALSE(world.Find("close")->GetComponent<UIRect>()->enabled());
}

TEST(AnimatorParameters, BoolsWithoutTweensAreParametersAndUnknownNamesAreHarmless) {
    World world;
    GameObject& go = world.CreateObject("go");
    go.SetLocalPosition({1.0f, 2.0f, 0.0f});
    Animator& anim = go.AddComponent<Animator>();
    EXPECT_FALSE(anim.GetBool("IsMinimize"));
    // With no tween there is nothing to wait for: the value is stored and counts as settled at
    // once.
    anim.SetBool("IsMinimize", true);
    EXPECT_TRUE(anim.GetBool("IsMinimize"));
    EXPECT_TRUE(anim.IsSettled("IsMinimize"));
    // A trigger that was not added must be ignored, and the step below shows that nothing moves
    // because of it.
    anim.SetTrigger("IsShoot");
    world.Step(kFrame);
    EXPECT_EQ(go.localPosition(), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(anim.IsInteractive());
}

// A gun that recoils along its local y over 12 frames on "IsShoot".
struct GunFixture : ::testing::Test {
    World world;
    GameObject& gun = world.CreateObject("gun");
    Animator& anim = gun.AddComponent<Animator>();
    // Away from the origin, so a return to zero instead of to the rest position would fail.
    const Vec3 rest{0.3f, 0.1f, 0.0f};

    GunFixture() {
        gun.SetLocalPosition(rest);
        TriggerTween recoil;
        recoil.positionOffset = Vec3{0.0f, -0.25f, 0.0f};
        recoil.scaleOffset = Vec3{0.1f, 0.1f, 0.0f};
        recoil.duration = 0.2;
        anim.AddTrigger("IsShoot", recoil);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
};

TEST_F(GunFixture, TriggerPlaysItsExcursionAndReturnsExactlyToRest) {
    anim.SetTrigger("IsShoot");
    // A quarter of the 12 frames: the gun must already be more than 0.1 of its 0.25 offset away.
    Frames(3);
    EXPECT_LT(gun.localPosition().y, rest.y - 0.1f);
    EXPECT_GT(gun.localScale().x, 1.0f);
    Frames(9);
    // Compared exactly, as a small leftover from each shot would add up to a drift.
    EXPECT_EQ(gun.localPosition(), rest);
    EXPECT_EQ(gun.localScale(), Vec3::One());
    // Frames past the end must not play the excursion again.
    Frames(2);
    EXPECT_EQ(gun.localPosition(), rest);
}

TEST_F(GunFixture, AMoveMadeDuringTheExcursionIsKept) {
    anim.SetTrigger("IsShoot");
    Frames(4);
    // The move is made on top of the running offset. After the remaining 8 frames only the offset
    // may be gone; putting back the position saved at the start would lose the 0.5.
    gun.SetLocalPosition(gun.localPosition() + Vec3{0.5f, 0.0f, 0.0f});
    Frames(8);
    EXPECT_NEAR(gun.localPosition().x, rest.x + 0.5f, 1e-5f);
    EXPECT_NEAR(gun.localPosition().y, rest.y, 1e-5f);
}

TEST_F(GunFixture, SwitchingOffMidwayLeavesNoOffset) {
    anim.SetTrigger("IsShoot");
    Frames(4);
    gun.SetActive(false);
    // Checked without a step: switching off takes the offset away at once, so the gun cannot stay
    // stuck mid-recoil.
    EXPECT_EQ(gun.localPosition(), rest);
    gun.SetActive(true);
    // A full duration later the gun is at rest, so the interrupted shot leaves nothing behind.
    Frames(12);
    EXPECT_EQ(gun.localPosition(), rest);
}

}  // namespace
