// Pieces every scene holds: the camera, the stored records, the sound control and the services.
#pragma once

#include "persistence/Records.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"
#include "platform/Vec2.h"
#include "platform/World.h"
#include "services/Services.h"

namespace twofold {

class SoundControl;

// The main camera looking at the origin from z = -10.
engine::Camera& AddMainCamera(engine::World& world, float orthographicSize);
// The record store and the player record's holder wired to it, on objects that survive scene
// loads: made the first time, found again after. The app may ask before any scene is built.
Records AddRecords(engine::World& world);
// The sound control with its three channels, the clips and the store of its sound setting; a
// later scene's copy removes itself, so the first one made lives on. Returns the one that
// lives on.
SoundControl& AddSoundControl(engine::World& world, const Records& records);
// The services' survivors: the four advertising components, analytics and game services.
// Like the sound control, a later scene's copies remove themselves. Returns the ones that
// live on, the advertising facade wired to the banner and the interstitial, analytics to the
// player record and the game services to the store.
Services AddServices(engine::World& world, const Records& records);
// A sprite of the picture at this size on object, in that sorting layer and order.
engine::SpriteRenderer& Sprite(engine::GameObject& object, engine::TexturePtr texture,
                               engine::Vec2 size, int layer, int order = 0);

// The drawing order of the game's pictures.
namespace sorting {
constexpr int kBackground = 0;
constexpr int kField = 1;
constexpr int kBubbles = 2;
constexpr int kLabels = 3;
constexpr int kEffects = 4;
constexpr int kAim = 5;
constexpr int kUi = 6;
}  // namespace sorting

}  // namespace twofold
