// Every picture of the game, drawn in code once and shared: bubbles of each number and the
// special bubbles, the aim line's dots, markers and signs, the launcher, the basket, effects
// and backgrounds.
#pragma once

#include "platform/Color.h"
#include "platform/Texture.h"
#include "rules/NumberClass.h"

namespace twofold::art {

// The colour of a number bubble: a distinct one per power of two up to 2^24, each lighter or
// darker than its neighbours'.
engine::Color BubbleColor(int value);

// A number bubble's body (its number is a text label drawn over it).
engine::TexturePtr NumberBubble(int value);
// Special bubbles, each recognisable by its symbol, not only its colour.
engine::TexturePtr EmptyBubble();
engine::TexturePtr RockBubble();
engine::TexturePtr MagnetBubble();
engine::TexturePtr ElectricBubble();
engine::TexturePtr FireballBubble();

// One tile of the aim line's dots: index 0..23 for the numbers 2..2^24 (larger numbers use
// 23), 24 for fireballs and electric bubbles.
constexpr int kAimDotTextureCount = kNumberClassCount + 1;
// The round dots in a row along one tile.
constexpr int kAimDotsPerTile = 2;
engine::TexturePtr AimDots(int index);

// The landing marker over the chosen slot; the danger sign over a bubble a fireball or
// electric bubble will destroy; the arrow pointing at a magnet (drawn pointing right).
engine::TexturePtr LandingMarker();
engine::TexturePtr DangerSign();
engine::TexturePtr MagnetArrow();
// The mark at the end of an aim that finds no landing slot: a ring struck through.
engine::TexturePtr NoLandingMark();

// The launcher's gun (pointing up), the basket with its handle, the swap button, the bonus
// basket that holds owned electric bubbles.
engine::TexturePtr Gun();
engine::TexturePtr Basket();
engine::TexturePtr SwapButton();
engine::TexturePtr BonusBasket();

// Effects: a soft round particle, a thin ring, a spark, a smoke puff, a trail glow.
engine::TexturePtr SoftParticle();
engine::TexturePtr RingParticle();
engine::TexturePtr Spark();
engine::TexturePtr Smoke();
engine::TexturePtr TrailGlow();

// Backgrounds: the sky behind everything, the panel behind the rows, the launcher's deck.
engine::TexturePtr Sky();
engine::TexturePtr FieldPanel();
engine::TexturePtr Deck();
// Plain fills that carry the sky on upwards and the deck on downwards, for screens taller
// than the layout.
engine::TexturePtr SkyAbove();
engine::TexturePtr DeckBelow();

}  // namespace twofold::art
