// A bubble's animations, removal, explosions, fall, magnet absorption and effects.
#include "merge/BubbleControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "grid/Rows.h"
#include "merge/BubbleLabel.h"
#include "merge/ScaleObject.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/MathUtil.h"
#include "platform/PhysicsTypes.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "rules/NumberClass.h"
#include "rules/SaturatingMath.h"

namespace twofold {

using engine::GameObject;
using engine::Vec3;

namespace {

// Plays a bubble's animations as routines that advance frame by frame, and keeps the grid in step
// with them. A bubble in a row gives up its slot through RemoveBubbleFromRow before it shrinks,
// bursts or drops, so the field can change while the old bubble is still seen. Born, Death and
// FallDeath work directly on the bubble, while PopIn and Absorb hold a Ref and test it after
// waiting, because their caller counts on the callback. Effects and point texts are separate
// objects with lifetimes of their own.
constexpr float kEffectLifetime = 3.0f;
constexpr float kPointTextLifetime = 1.5f;
constexpr float kDropSoundSpeed = 0.7f;

bool HasBody(BubbleTypes type) {
    return type == BubbleTypes::BUBBLE || type == BubbleTypes::ELECTRIC;
}

}  // namespace

// The type is read once, here, so it must already be set on the bubble: for types without a body,
// moveEffect and scaleObject are not looked up.
void BubbleControl::OnCreate() {
    bubble = GetComponent<Bubble>();
    rb = GetComponent<engine::Rigidbody2D>();
    if (bubble && HasBody(bubble->type)) {
        moveEffect = gameObject().FindDescendant("Move Effect");
        scaleObject = gameObject().GetComponentInChildren<ScaleObject>(true);
        if (scaleObject) scaleObject->SetEnabled(false);
    }
}

engine::Routine BubbleControl::Create(Callback callback) {
    return PopIn(this, std::move(callback));
}

// A routine of the bubble itself would be dropped unseen when the bubble goes, and whoever
// waits for it would wait for good; this one belongs to no object, so it sees the bubble gone
// and reports false.
engine::Routine BubbleControl::PopIn(engine::Ref<BubbleControl> self, Callback callback) {
    self->CreateBubbleCreateEffect();
    // Read before the scale is zeroed, since the bubble's own size is the goal: at scale 1 it
    // grows from 0 to 2, then settles at 1.
    const Vec3 target = self->gameObject().localScale();
    self->gameObject().SetLocalScale(Vec3{});
    const std::array<Vec3, 2> sizes{target * 2.0f, target};
    for (const Vec3& size : sizes) {
        // self is tested on each pass because the bubble can be destroyed during the wait; the
        // remaining sizes are then skipped. The exact comparison relies on MoveTowards landing on
        // size, not beyond it.
        while (self && self->gameObject().localScale() != size) {
            GameObject& object = self->gameObject();
            const float step = 15.0f * self->world().clock().deltaTime();
            object.SetLocalScale(engine::MoveTowards(object.localScale(), size, step));
            co_await engine::NextFrame();
        }
    }
    callback(self.get() != nullptr);
}

// Unlike PopIn, this uses the bubble without a null test and reports to nobody, so it must not run
// on after the bubble. bornSpeed is in scale units per second and must be above zero, or the
// target is never reached.
engine::Routine BubbleControl::Born(float bornSpeed, bool isCreateEffect) {
    if (isCreateEffect) CreateBubbleCreateEffect();
    const Vec3 target = gameObject().localScale();
    gameObject().SetLocalScale(Vec3{});
    while (gameObject().localScale() != target) {
        const float step = bornSpeed * world().clock().deltaTime();
        gameObject().SetLocalScale(engine::MoveTowards(gameObject().localScale(), target, step));
        co_await engine::NextFrame();
    }
}

void BubbleControl::RemoveBubbleFromRow() {
    Bubble& b = *bubble;
    b.bubblePosition = BubblePosition::FALL;
    // Once detached, the bubble neither moves with its former parent nor is destroyed along with
    // it.
    gameObject().SetParent(nullptr);
    // Only this bubble's own slot is cleared; a bubble that already took it stays.
    rows->Release(b);
}

void BubbleControl::Remove(bool isBubbleInRow, bool isDestroyImmediate) {
    if (isBubbleInRow) RemoveBubbleFromRow();
    StartRoutine(Death(isDestroyImmediate));
}

engine::Routine BubbleControl::Death(bool isDestroyImmediate) {
    if (!isDestroyImmediate) sound->PlaySound(SoundIndex::BUBBLE_DESTROY);
    CreateBubbleDeathEffect();
    for (;;) {
        const Vec3 s = gameObject().localScale();
        // Lerp only closes part of the gap each frame, so a small threshold ends the shrinking
        // instead of zero. At 60 frames per second, t is about 0.13 and a bubble of scale 1 passes
        // 0.1 after 17 steps. An immediate death leaves on the first pass, before any wait.
        if (s.x <= 0.1f || isDestroyImmediate) {
            world().Destroy(&gameObject());
            co_return;
        }
        const float t = 8.0f * world().clock().deltaTime();
        gameObject().SetLocalScale({engine::Lerp(s.x, 0.0f, t), engine::Lerp(s.y, 0.0f, t), 0.0f});
        co_await engine::NextFrame();
    }
}

// Skips the shrinking of Death. The effect is made first because it takes the bubble's position,
// and it has no parent, so it outlives the bubble.
void BubbleControl::Explode(bool isBubbleInRow) {
    if (isBubbleInRow) RemoveBubbleFromRow();
    CreateBubbleExplodeEffect();
    world().Destroy(&gameObject());
}

void BubbleControl::ElectricExplode(bool isBubbleInRow) {
    if (isBubbleInRow) RemoveBubbleFromRow();
    CreateBubbleElectricExplodeEffect();
    world().Destroy(&gameObject());
}

// Releases the slot in every case, so it is meant for a bubble in the field. EMPTY and ROCK vanish
// at once and score nothing; the others drop as physics bodies and score when FallDeath ends.
void BubbleControl::Fall() {
    RemoveBubbleFromRow();
    switch (bubble->type) {
        case BubbleTypes::EMPTY:
            CreateBubbleEmptyDestroyEffect();
            world().Destroy(&gameObject());
            return;
        case BubbleTypes::ROCK:
            sound->PlaySound(SoundIndex::BUBBLE_ROCK_DESTROY);
            CreateBubbleRockDestroyEffect();
            world().Destroy(&gameObject());
            return;
        default:
            break;
    }
    SetMoveEffect(true);
    if (rb) {
        // The switch comes before the push, because forces do not move a body that is still
        // kinematic.
        rb->SetBodyType(engine::BodyType::Dynamic);
        const int strength = world().random().Range(2, 8);
        const int angle = world().random().Range(-60, 60);
        const float a = static_cast<float>(angle) * engine::kDegToRad;
        // The angle is measured from straight up: 0 gives (0, 1) and 60 gives about (-0.87, 0.5).
        // Within 60 degrees either way the push has an upward part, so the bubble hops before it
        // drops.
        const engine::Vec2 push{-std::sin(a), std::cos(a)};
        rb->AddForce(push * static_cast<float>(strength), engine::ForceMode::Impulse);
    }
    StartRoutine(FallDeath());
}

// Shrinks the bubble while physics moves it. Text and points come only at the end, where the
// bubble has got to, and must precede Destroy because they use its position and value.
engine::Routine BubbleControl::FallDeath() {
    while (gameObject().localScale() != Vec3{}) {
        const float step = world().clock().deltaTime();
        gameObject().SetLocalScale(engine::MoveTowards(gameObject().localScale(), Vec3{}, step));
        co_await engine::NextFrame();
    }
    CreateBubbleDeathEffect();
    CreatePointText();
    points.single(bubble->value);
    world().Destroy(&gameObject());
}

engine::Routine BubbleControl::MagnetActivate(Callback callback) {
    return Absorb(this, std::move(callback));
}

// Like PopIn, a routine of no object: a magnet destroyed on the way reports false, and the
// bubbles it had taken out of the field go with it.
engine::Routine BubbleControl::Absorb(engine::Ref<BubbleControl> self, Callback callback) {
    engine::World& world = self->world();
    // A copy, as is the reference to the world above: the magnet's own list goes when the magnet
    // does, and the clean-up below must still work then.
    const std::vector<engine::Ref<Bubble>> absorbed = self->MagnetEffectedBubbles;
    auto removeAbsorbed = [&world, &absorbed] {
        for (const auto& b : absorbed) {
            if (b) world.Destroy(&b->gameObject());
        }
    };
    // The sum starts from the magnet's own value and skips bubbles already gone; a magnet holding
    // 2 with 4 and 8 around it ends at 14.
    for (const auto& b : absorbed) {
        if (b) self->bubble->value = SaturatingAdd(self->bubble->value, b->value);
    }
    self->rows->Revalue(*self->bubble);
    self->shakeCamera(0.1f, 0.5f);
    self->CreateBubbleMagnetActivateEffect();
    co_await engine::WaitSeconds(0.2);
    // Until now the absorbed bubbles still hold their slots, so a magnet lost during this wait
    // leaves them in the field.
    if (!self) {
        callback(false);
        co_return;
    }

    float elapsed = 0.0f;
    const float duration = 0.5f;
    std::vector<Vec3> positions;
    std::vector<Vec3> scales;
    for (const auto& b : absorbed) {
        // A bubble already gone still gets an entry, so that index i means the same bubble in all
        // three lists.
        positions.push_back(b ? b->gameObject().position() : Vec3{});
        scales.push_back(b ? b->gameObject().localScale() : Vec3{});
    }
    for (const auto& b : absorbed) {
        // From here the bubbles belong to no row and only this routine disposes of them, which is
        // why the later exit calls removeAbsorbed first.
        if (b) b->GetComponent<BubbleControl>()->RemoveBubbleFromRow();
    }
    while (elapsed < duration) {
        if (!self) {
            removeAbsorbed();
            callback(false);
            co_return;
        }
        const float t = elapsed / duration;
        // Read anew each frame, so the bubbles still home in if the magnet moves. Halfway through,
        // at t = 0.5, they are at half the distance and half their size.
        const engine::Vec2 target = self->gameObject().position().xy();
        for (size_t i = 0; i < absorbed.size(); ++i) {
            Bubble* b = absorbed[i].get();
            if (b == nullptr) continue;
            b->gameObject().SetPosition(Vec3{engine::Lerp(positions[i].xy(), target, t), 0.0f});
            b->gameObject().SetLocalScale(
                Vec3{engine::Lerp(scales[i].xy(), engine::Vec2{}, t), 0.0f});
        }
        elapsed += world.clock().deltaTime();
        co_await engine::NextFrame();
    }
    removeAbsorbed();
    if (self) {
        // SetLabel rather than SetValue: a sum of 14 must read "14", where SetValue would write
        // "0K" and could change the picture. The pause leaves time to read it.
        self->SetLabel(BubbleLabel(self->bubble->value));
        co_await engine::WaitSeconds(0.35);
    }
    if (!self) {
        callback(false);
        co_return;
    }

    self->CreatePointText();
    // The added one counts the magnet itself, so three absorbed bubbles score as a group of four.
    // The count is that of the start, even if one vanished on the way.
    self->points.merged(self->bubble->value, static_cast<int>(absorbed.size()) + 1);
    self->points.bank(1);
    // Frees the magnet's slot before the callback, so whoever was waiting finds the field without
    // it, though the magnet is still shrinking.
    self->Remove(true, false);
    callback(true);
}

// Shows the value as it is now, so call it after the value is final. The text is not a child of
// the bubble and stays for its full time when the bubble goes.
void BubbleControl::CreatePointText() {
    if (!templatePointText) return;
    GameObject& text = world().Instantiate(*templatePointText, gameObject().position(), 0.0f);
    if (auto* label = text.GetComponentInChildren<engine::TextLabel>(true)) {
        label->text = "+" + BubbleLabel(bubble->value);
    }
    world().Destroy(&text, kPointTextLifetime);
}

void BubbleControl::SetActivate(bool isActivate) {
    if (scaleObject) scaleObject->SetEnabled(isActivate);
}

void BubbleControl::SetMoveEffect(bool isActivate) {
    if (!HasBody(bubble->type)) return;
    if (moveEffect) moveEffect->SetActive(isActivate);
}

void BubbleControl::SetValue(int newValue) {
    bubble->value = newValue;
    SetLabel(ThousandsLabel(newValue));
    // Without looks the picture stays as it is; going on would make size() - 1 wrap around to a
    // huge index.
    if (numberLooks.empty()) return;
    // Numbers past the last look share it.
    const size_t look =
        std::min(static_cast<size_t>(NumberClass(newValue)), numberLooks.size() - 1);
    if (auto* body = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
        body->texture = numberLooks[look];
    }
}

// Text and font size are set together, because the size depends on the length: "2048" gets 27
// points, "65K" gets 34.
void BubbleControl::SetLabel(const std::string& text) {
    if (auto* label = gameObject().GetComponentInChildren<engine::TextLabel>(true)) {
        label->text = text;
        label->fontSize = BubbleLabelPoints(text);
    }
}

// A kinematic bubble is silent; Fall makes the body dynamic, and from then on only contacts faster
// than kDropSoundSpeed are heard, not a slow roll or rest.
void BubbleControl::OnContact(const engine::Contact&) {
    if (!rb || rb->isKinematic()) return;
    if (rb->velocity().Length() > kDropSoundSpeed) sound->PlaySound(SoundIndex::BUBBLE_DROP);
}

// With followBubble the effect becomes a child and moves with the bubble. An effect shown just
// before the bubble is destroyed must pass false, or it would go with its parent.
void BubbleControl::ShowEffect(const engine::Ref<GameObject>& effectTemplate, bool followBubble) {
    if (!effectTemplate) return;
    GameObject& effect = world().Instantiate(*effectTemplate, gameObject().position(), 0.0f,
                                             followBubble ? &gameObject() : nullptr);
    if (followBubble) effect.SetPosition(gameObject().position());
    world().Destroy(&effect, kEffectLifetime);
}

void BubbleControl::CreateBubbleDeathEffect() {
    ShowEffect(templateBubbleDeathEffect, false);
}
void BubbleControl::CreateBubbleExplodeEffect() {
    ShowEffect(templateBubbleExplodeEffect, false);
}
void BubbleControl::CreateBubbleElectricExplodeEffect() {
    ShowEffect(templateBubbleElectricDestroyEffect, false);
}
void BubbleControl::CreateBubbleEmptyDestroyEffect() {
    ShowEffect(templateBubbleEmptyDestroyEffect, false);
}
void BubbleControl::CreateBubbleRockDestroyEffect() {
    ShowEffect(templateBubbleRockDestroyEffect, false);
}
void BubbleControl::CreateBubbleMagnetActivateEffect() {
    ShowEffect(templateBubbleMagnetActivateEffect, false);
}
// The only effect that follows its bubble; the others stay where they were made.
void BubbleControl::CreateBubbleCreateEffect() {
    ShowEffect(templateBubbleCreateEffect, true);
}

}  // namespace twofold
