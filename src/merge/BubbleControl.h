// A bubble's body over its life: pop-in and grow-in, highlight, flight trail, detachment from
// the grid, death, explosions, the fall with its push, magnet absorption, point texts and
// short-lived effects.
#pragma once

#include <functional>
#include <vector>

#include "grid/Bubble.h"
#include "grid/FieldPoints.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Rigidbody2D.h"
#include "platform/Routine.h"
#include "platform/Texture.h"

namespace twofold {

class SoundControl;
class Rows;
class ScaleObject;

class BubbleControl : public engine::ComponentOf<BubbleControl> {
public:
    using Callback = std::function<void(bool)>;

    engine::Ref<engine::GameObject> templateBubbleDeathEffect;
    engine::Ref<engine::GameObject> templateBubbleExplodeEffect;
    engine::Ref<engine::GameObject> templateBubbleEmptyDestroyEffect;
    engine::Ref<engine::GameObject> templateBubbleRockDestroyEffect;
    engine::Ref<engine::GameObject> templateBubbleCreateEffect;
    engine::Ref<engine::GameObject> templateBubbleElectricDestroyEffect;
    engine::Ref<engine::GameObject> templateBubbleMagnetActivateEffect;
    engine::Ref<engine::GameObject> templatePointText;

    // Handed in by the scene builder on the templates, so every copy has them: the rows the
    // bubble lives in, where its points go, and the camera's shake.
    engine::Ref<Rows> rows;
    engine::Ref<SoundControl> sound;
    FieldPoints points;
    std::function<void(float power, float duration)> shakeCamera;
    engine::Ref<engine::GameObject> moveEffect;
    engine::Ref<ScaleObject> scaleObject;
    engine::Ref<Bubble> bubble;
    engine::Ref<engine::Rigidbody2D> rb;
    // The body's picture of each number class (NumberClass), 2 first; set by the scene. A
    // bubble given a number past its template's (SetValue) wears that number's look.
    std::vector<engine::TexturePtr> numberLooks;
    // For a magnet: the bubbles it absorbs this turn.
    std::vector<engine::Ref<Bubble>> MagnetEffectedBubbles;

    // Pop-in of a merge result or a filled empty: to twice the size and back. The callback
    // gets true when it is done, false when the bubble is destroyed before.
    engine::Routine Create(Callback callback);
    // Grow-in of a basket bubble or a new row's bubble.
    engine::Routine Born(float bornSpeed, bool isCreateEffect);
    void Remove(bool isBubbleInRow, bool isDestroyImmediate);
    void Explode(bool isBubbleInRow);
    void ElectricExplode(bool isBubbleInRow);
    void Fall();
    // A magnet pulls in its MagnetEffectedBubbles, scores them and goes. The callback gets
    // true when it is done, false when the magnet is destroyed before.
    engine::Routine MagnetActivate(Callback callback);
    void RemoveBubbleFromRow();
    void CreatePointText();
    void SetActivate(bool isActivate);
    void SetMoveEffect(bool isActivate);
    void SetValue(int newValue);

    void CreateBubbleEmptyDestroyEffect();
    void CreateBubbleRockDestroyEffect();
    void CreateBubbleMagnetActivateEffect();

protected:
    void OnCreate() override;
    void OnContact(const engine::Contact& contact) override;

private:
    engine::Routine Death(bool isDestroyImmediate);
    engine::Routine FallDeath();
    static engine::Routine PopIn(engine::Ref<BubbleControl> self, Callback callback);
    static engine::Routine Absorb(engine::Ref<BubbleControl> self, Callback callback);
    void CreateBubbleDeathEffect();
    void CreateBubbleExplodeEffect();
    void CreateBubbleElectricExplodeEffect();
    void CreateBubbleCreateEffect();
    void ShowEffect(const engine::Ref<engine::GameObject>& effectTemplate, bool followBubble);
    void SetLabel(const std::string& text);
};

}  // namespace twofold
