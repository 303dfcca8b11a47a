// Lays the menu out for the screen's shape, and again whenever the window changes its size:
// the camera, the sky and the ground, the questions' dimmers, and the blocks anchored to the top
// and the bottom of the view with the level map and the play button between them.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/UIRect.h"

namespace twofold {

class MenuLayout : public engine::ComponentOf<MenuLayout> {
public:
    // Where each block's root stands for a view of this half height.
    struct Anchors {
        float top;
        float levelMap;
        float play;
        float bottom;
    };
    static Anchors AnchorsFor(float halfHeight);
    // How far the daily-gift notice, the lowest line of the top block, sits below the top.
    static constexpr float kGiftBelowTop = 6.4f;
    // The button row's root above the bottom of the view; the level map and the play button
    // share the space between it and the daily-gift notice.
    static constexpr float kButtonRowAboveBottom = 1.45f;

    // The blocks' roots; their children keep their places under them. Set by the scene.
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> levelMap;
    engine::Ref<engine::GameObject> play;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::SpriteRenderer> sky;
    // The skies' shape (width over height), kept whatever the window's.
    float skyAspect = 1.0f;
    engine::Ref<engine::SpriteRenderer> ground;
    // The questions' dimmers (reset, quit), which cover the whole view.
    std::vector<engine::Ref<engine::UIRect>> dimmers;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;
    // Lays everything out for the current screen.
    void Arrange();

protected:
    void OnUpdate() override;

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace twofold
