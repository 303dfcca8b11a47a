// Bubble, effect and text templates.
#include "scenes/BubbleTemplates.h"

#include <string>

#include "grid/Bubble.h"
#include "merge/BubbleControl.h"
#include "merge/BubbleLabel.h"
#include "merge/FloatingText.h"
#include "merge/ScaleObject.h"
#include "platform/CircleCollider2D.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "rules/GameConstants.h"
#include "scenes/Art.h"
#include "scenes/Layers.h"
#include "scenes/SceneCommon.h"

namespace twofold {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::World;

namespace {

// Diameter shared by the sprite, the collider and the starting size of the ring effects, so what
// is drawn, what is hit and where a ring begins stay in step. At 0.98 it falls just short of one
// world unit.
constexpr float kDiameter = 0.98f;

// References to the effect templates, filled once by MakeEffects and then copied into the
// BubbleControl of each bubble template, so all bubble kinds spawn from the same set.
struct EffectTemplates {
    engine::Ref<GameObject> death, explode, emptyDestroy, rockDestroy, create, electricDestroy,
        magnetActivate, pointText;
};

// Common start for Burst and Ring: adds the particle system on the effects layer with a default
// picture, which both callers then replace with their own. The returned reference points at a
// component that belongs to the effect object.
ParticleSystem& Particles(GameObject& effect) {
    auto& p = effect.AddComponent<ParticleSystem>();
    p.sortingLayer = sorting::kEffects;
    p.texture = art::SoftParticle();
    return p;
}

// A one-shot spray: count particles start within 0.3 of the centre at speeds between the two
// limits, shrink from 0.22 to 0.04 and fade out. Callers vary only number, colour, speed, gravity
// and picture; anything else is adjusted on the returned object, as for the big number effect.
GameObject& Burst(World& world, const char* name, int count, Color color, float speedMin,
                  float speedMax, float gravity, engine::TexturePtr texture) {
    GameObject& effect = world.CreateTemplate(name);
    ParticleSystem& p = Particles(effect);
    p.texture = std::move(texture);
    p.burstCount = count;
    p.startColor = color;
    // The same colour with zero alpha, so particles fade without shifting in hue.
    p.endColor = color.WithAlpha(0.0f);
    p.speedMin = speedMin;
    p.speedMax = speedMax;
    p.gravity = gravity;
    p.lifetimeMin = 0.3f;
    p.lifetimeMax = 0.6f;
    p.startSize = 0.22f;
    p.endSize = 0.04f;
    p.spawnRadius = 0.3f;
    return effect;
}

// One expanding ring: a single particle that grows and fades.
GameObject& Ring(World& world, const char* name, Color color, float endSize) {
    GameObject& effect = world.CreateTemplate(name);
    ParticleSystem& p = Particles(effect);
    p.texture = art::RingParticle();
    p.burstCount = 1;
    // With no speed the particle stays centred on the bubble, and only its growth from kDiameter
    // to endSize is seen.
    p.speedMin = p.speedMax = 0.0f;
    p.startSize = kDiameter;
    p.endSize = endSize;
    p.startColor = color;
    p.endColor = color.WithAlpha(0.0f);
    p.lifetimeMin = p.lifetimeMax = 0.35f;
    return effect;
}

// Text that rises and fades: the root carries FloatingText and a child carries the renderer, so
// the child keeps its own offset from the root. No string is set here; whoever shows a copy has to
// supply it.
GameObject& Text(World& world, const char* name, float fontSize, Color color, float lifetime) {
    GameObject& root = world.CreateTemplate(name);
    auto& rise = root.AddComponent<FloatingText>();
    rise.fadeTime = lifetime;
    GameObject& label = world.CreateObject("Text", &root);
    // Above the bubble's own number, so both stay readable.
    label.SetLocalPosition({0.0f, 0.55f, 0.0f});
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.sortingLayer = sorting::kEffects;
    text.sortingOrder = 10;
    text.fontSize = fontSize;
    text.color = color;
    text.outlineColor = Color::Rgb(0x1b1030);
    text.outlineWidth = 3.0f;
    return root;
}

// Has to run before any MakeBubble call, since that copies these references into the bubble it
// builds.
EffectTemplates MakeEffects(World& world) {
    EffectTemplates e;
    e.death = &Burst(world, "Bubble Death Effect", 10, Color::Rgb(0xffffff, 0.9f), 1.0f, 2.5f, 0.0f,
                     art::SoftParticle());
    e.explode = &Burst(world, "Bubble Explode Effect", 18, Color::Rgb(0xff8a2a), 2.0f, 5.0f, 4.0f,
                       art::Spark());
    e.emptyDestroy = &Ring(world, "Bubble Empty Destroy Effect", Color::Rgb(0xbfe6ff, 0.8f), 1.8f);
    e.rockDestroy = &Burst(world, "Bubble Rock Destroy Effect", 12, Color::Rgb(0x8d8a86), 1.0f,
                           3.0f, 9.0f, art::SoftParticle());
    e.create = &Ring(world, "Bubble Create Effect", Color::Rgb(0xffffff, 0.7f), 1.6f);
    e.electricDestroy = &Burst(world, "Bubble Electric Destroy Effect", 20, Color::Rgb(0xfff04a),
                               2.5f, 6.0f, 0.0f, art::Spark());
    e.magnetActivate = &Ring(world, "Bubble Magnet Activate Effect", Color::Rgb(0xff4a5a), 2.6f);
    e.pointText = &Text(world, "Point Text", 34.0f, Color::White(), 1.5f);
    return e;
}

// Builds one bubble template. The root holds rules, control, body and collider; its child "Body"
// holds the sprite, with the optional label beneath it, and moving kinds get a second child for
// the trail. The trail colour is read only for number and electric bubbles.
GameObject& MakeBubble(World& world, const EffectTemplates& effects, const std::string& name,
                       BubbleTypes type, int value, float possibility, engine::TexturePtr texture,
                       Color trail, bool labelled) {
    GameObject& root = world.CreateTemplate(name);
    root.SetTag("Bubble");
    root.SetLayer(layers::kBubble);
    auto& bubble = root.AddComponent<Bubble>();
    bubble.type = type;
    bubble.value = value;
    bubble.possibility = possibility;
    auto& control = root.AddComponent<BubbleControl>();
    control.templateBubbleDeathEffect = effects.death;
    control.templateBubbleExplodeEffect = effects.explode;
    control.templateBubbleEmptyDestroyEffect = effects.emptyDestroy;
    control.templateBubbleRockDestroyEffect = effects.rockDestroy;
    control.templateBubbleCreateEffect = effects.create;
    control.templateBubbleElectricDestroyEffect = effects.electricDestroy;
    control.templateBubbleMagnetActivateEffect = effects.magnetActivate;
    control.templatePointText = effects.pointText;
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::BodyType::Kinematic);
    auto& collider = root.AddComponent<engine::CircleCollider2D>();
    // Half the drawn size, 0.49, so the collision circle matches the picture.
    collider.radius = kDiameter / 2.0f;

    // The look sits on a child that pulses for highlights while the root's scale animates
    // births and deaths.
    GameObject& look = world.CreateObject("Body", &root);
    auto& sprite = look.AddComponent<engine::SpriteRenderer>();
    sprite.texture = std::move(texture);
    sprite.size = {kDiameter, kDiameter};
    sprite.sortingLayer = sorting::kBubbles;
    if (type == BubbleTypes::BUBBLE || type == BubbleTypes::ELECTRIC) {
        auto& pulse = look.AddComponent<ScaleObject>();
        pulse.scaleType = ScaleType::SINGLE;
        pulse.scaleSpeed = 6.0f;
        pulse.scaleAmount = 1.12f;
        GameObject& trailObject = world.CreateObject("Move Effect", &root);
        // Starts switched off, so a bubble at rest leaves no trail until this child is activated.
        trailObject.SetActive(false);
        auto& p = trailObject.AddComponent<ParticleSystem>();
        p.sortingLayer = sorting::kField;
        p.texture = art::TrailGlow();
        // No burst, only a steady stream: 60 particles a second living 0.25 seconds keeps about 15
        // alive at once.
        p.burstCount = 0;
        p.rate = 60.0f;
        // Particles stay where they were emitted while the bubble moves on; in local space they
        // would travel with it and draw no trail.
        p.worldSpace = true;
        p.speedMin = p.speedMax = 0.0f;
        p.lifetimeMin = p.lifetimeMax = 0.25f;
        p.startSize = kDiameter * 0.9f;
        p.endSize = 0.1f;
        p.startColor = trail.WithAlpha(0.55f);
        p.endColor = trail.WithAlpha(0.0f);
    }
    // A number bubble carries the pictures of all numbers, indexed by number class: 2 << 0 is 2, 2
    // << 1 is 4, and index 23 gives 2^24. The textures are cached in art, so each template shares
    // them. Inside the loop, look is this index, not the child object.
    if (type == BubbleTypes::BUBBLE) {
        for (int look = 0; look < kNumberClassCount; ++look)
            control.numberLooks.push_back(art::NumberBubble(2 << look));
    }
    if (labelled) {
        // Parented to the body rather than the root, so the number pulses together with the
        // sprite.
        GameObject& labelObject = world.CreateObject("Label", &look);
        auto& label = labelObject.AddComponent<engine::TextRenderer>();
        // A value of zero or less gives an empty label, which can be filled in later.
        label.text = value > 0 ? BubbleLabel(value) : "";
        label.fontSize = BubbleLabelPoints(label.text);
        label.color = Color::White();
        label.outlineColor = kBubbleLabelOutline;
        label.outlineWidth = 3.0f;
        label.sortingLayer = sorting::kLabels;
    }
    return root;
}

}  // namespace

float NumberPossibility(int value) {
    // 2 and 4 are candidates at every draw; larger numbers come ever more rarely (at level 0
    // about 37% each for 2 and 4, 16% 8, 8% 16, 3% 32, 1% 64); from 128 on they are made only
    // by merges.
    switch (value) {
        case 2:
        case 4:
            return 1.0f;
        case 8:
            return 0.6f;
        case 16:
            return 0.35f;
        case 32:
            return 0.15f;
        case 64:
            return 0.05f;
        default:
            return 0.0f;
    }
}

// Effects come first, then the number bubbles in rising order, then the four special kinds. The
// list index of a number is therefore its class: 2 at 0, 4 at 1, 8 at 2.
BubbleTemplateSet MakeBubbleTemplates(World& world) {
    const EffectTemplates effects = MakeEffects(world);
    BubbleTemplateSet set;
    // The biggest number must stay below 2^30, or the last doubling would overflow a 32-bit int.
    for (int value = 2; value <= GameConstants::BUBBLE_BIGGEST_NUMBER; value *= 2) {
        set.bubbles.emplace_back(&MakeBubble(
            world, effects, "Bubble " + std::to_string(value), BubbleTypes::BUBBLE, value,
            NumberPossibility(value), art::NumberBubble(value), art::BubbleColor(value), true));
    }
    set.bubbles.emplace_back(&MakeBubble(world, effects, "Bubble Empty", BubbleTypes::EMPTY,
                                         kSpecialValue, kEmptyPossibility, art::EmptyBubble(),
                                         Color::White(), false));
    set.bubbles.emplace_back(&MakeBubble(world, effects, "Bubble Rock", BubbleTypes::ROCK,
                                         kSpecialValue, kRockPossibility, art::RockBubble(),
                                         Color::White(), false));
    set.bubbles.emplace_back(&MakeBubble(world, effects, "Bubble Electric", BubbleTypes::ELECTRIC,
                                         kSpecialValue, kElectricPossibility, art::ElectricBubble(),
                                         Color::Rgb(0xfff04a), false));
    // The only special bubble built with a label.
    set.bubbles.emplace_back(&MakeBubble(world, effects, "Bubble Magnet", BubbleTypes::MAGNET,
                                         kSpecialValue, kMagnetPossibility, art::MagnetBubble(),
                                         Color::White(), true));
    // Kept in its own field with possibility 0, apart from the list of the other bubbles.
    set.fireball =
        &MakeBubble(world, effects, "Bubble Fireball", BubbleTypes::FIREBALL, kSpecialValue, 0.0f,
                    art::FireballBubble(), Color::Rgb(0xff7a1a), false);
    set.bonusPointText = &Text(world, "Bonus Point Text", 90.0f, Color::Rgb(0xffd34a), 2.0f);
    GameObject& big =
        Burst(world, "Big Number Effect", 36, Color::Rgb(0xffd34a), 2.0f, 6.0f, 2.0f, art::Spark());
    // Replaces the 0.6 set by Burst, so it must follow that call. The minimum stays 0.3, and the
    // sparks die out spread between 0.3 and 1.2.
    big.GetComponent<ParticleSystem>()->lifetimeMax = 1.2f;
    set.bigNumberEffect = &big;
    return set;
}

}  // namespace twofold
