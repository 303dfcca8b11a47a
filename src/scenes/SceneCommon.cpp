// The camera, the sound control and the services of every scene.
#include "scenes/SceneCommon.h"

#include <utility>

#include "merge/SoundControl.h"
#include "platform/AudioSource.h"
#include "scenes/SoundClips.h"
#include "services/AdsControl.h"
#include "services/AnalyticsControl.h"
#include "services/BannerControl.h"
#include "services/GameServicesManager.h"
#include "services/InterstitialVideoControl.h"
#include "services/RewardedVideoControl.h"

namespace twofold {

engine::Camera& AddMainCamera(engine::World& world, float orthographicSize) {
    engine::GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = orthographicSize;
    camera.backgroundColor = engine::Color::Rgb(0x101a2e);
    return camera;
}

void AddSoundControl(engine::World& world) {
    engine::GameObject& object = world.CreateObject("Sound Control");
    auto& sound = object.AddComponent<SoundControl>();
    auto channel = [&](const char* name) -> engine::AudioSource& {
        return world.CreateObject(name, &object).AddComponent<engine::AudioSource>();
    };
    engine::AudioSource& music = channel("Music");
    music.clip = MusicLoop();
    music.loop = true;
    music.volume = 0.4f;
    sound.audioSourceMusic = &music;
    sound.audioSourceSound = &channel("Sound");
    sound.audioSourceSoundBubbleDestroy = &channel("Bubble Destroy Sound");
    sound.clips = SoundClips();
}

void AddServices(engine::World& world) {
    // The rewarded-video control reaches the facade as a sibling.
    engine::GameObject& ads = world.CreateObject("Ads Control");
    ads.AddComponent<AdsControl>();
    ads.AddComponent<RewardedVideoControl>();
    world.CreateObject("Banner Control").AddComponent<BannerControl>();
    world.CreateObject("Interstitial Video Control")
        .AddComponent<InterstitialVideoControl>()
        .adShowDuration = 30;
    world.CreateObject("Analytics Control").AddComponent<AnalyticsControl>();
    world.CreateObject("Game Services Manager").AddComponent<GameServicesManager>();
}

engine::SpriteRenderer& Sprite(engine::GameObject& object, engine::TexturePtr texture,
                               engine::Vec2 size, int layer, int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.texture = std::move(texture);
    sprite.size = size;
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
}

}  // namespace twofold
