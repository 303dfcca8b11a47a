// The rising point texts: a text made at a bubble by the wall stays whole inside the view, and
// every text fades over its life.
#include <gtest/gtest.h>

#include <string>

#include "game/GameSceneFixture.h"
#include "merge/BubbleControl.h"
#include "merge/FloatingText.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace twofold::testing {
namespace {

class PointTextTest : public GameSceneFixture {
protected:
    // A point text for `text`, made where a bubble at world x would make it, one frame old.
    engine::GameObject& PointTextAt(float x, const std::string& text) {
        BubbleControl* control = world().FindObjectOfType<BubbleControl>();
        EXPECT_NE(control, nullptr);
        engine::GameObject& made =
            world().Instantiate(*control->templatePointText, {x, 3.0f, 0.0f}, 0.0f);
        made.GetComponentInChildren<engine::TextLabel>(true)->text = text;
        Frames(1);
        return made;
    }
    float ViewEdge(float viewportX) {
        return engine::Camera::Main(world())->ViewportToWorldPoint({viewportX, 0.5f, 0.0f}).x;
    }
};

TEST_F(PointTextTest, ATextByEitherWallIsMovedInsideTheView) {
    StartGame(540, 960);
    // "+131K" is about 1.1 world units wide at the point text's size.
    constexpr float kHalfText = 0.5f;
    const float right = ViewEdge(1.0f);
    const float left = ViewEdge(0.0f);
    EXPECT_LE(PointTextAt(right - 0.2f, "+131K").position().x, right - kHalfText);
    EXPECT_GE(PointTextAt(left + 0.2f, "+131K").position().x, left + kHalfText);
    EXPECT_FLOAT_EQ(PointTextAt(0.3f, "+131K").position().x, 0.3f) << "a text in the middle stays";
}

TEST_F(PointTextTest, ATextFadesOverItsLife) {
    StartGame(540, 960);
    engine::GameObject& text = PointTextAt(0.0f, "+16");
    const auto* label = text.GetComponentInChildren<engine::TextLabel>(true);
    const float fadeTime = text.GetComponent<FloatingText>()->fadeTime;
    Frames(static_cast<int>(fadeTime * 60.0f * 0.5f));
    EXPECT_LT(label->color.a, 0.6f) << "half its life gone, it is half faded";
    EXPECT_GT(label->color.a, 0.4f);
}

}  // namespace
}  // namespace twofold::testing
