// The emoji that takes a bonus button's place while the button is hidden.
#pragma once

#include "merge/MoveAndRotateControl.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

namespace twofold {

class BonusEmoji : public engine::ComponentOf<BonusEmoji> {
public:
    // Its own bob, set by the scene.
    engine::Ref<MoveAndRotateControl> moveAndRotateControl;
    // Local position when shown, taken when first updated.
    engine::Vec3 startPos;
    // Local position when hidden; set by the scene.
    engine::Vec3 hidePos{0.0f, -6.7f, 0.0f};
    // World units per second of the slide; set by the scene.
    float moveSpeed = 200.0f;
    bool IsShow = false;

    // Throws MissingWire unless the scene handed in the bob.
    void CheckWired() const;

protected:
    void OnStart() override;

private:
    engine::Routine ShowAndHideControl();
};

}  // namespace twofold
