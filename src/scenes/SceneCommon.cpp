// The camera, the stored records, the sound control and the services of every scene.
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

namespace {

// A new one of a kind on a root object of that name, kept through scene loads.
template <class T>
T& MakeSurvivor(engine::World& world, const char* name) {
    engine::GameObject& object = world.CreateObject(name);
    world.DontDestroyOnLoad(&object);
    return object.AddComponent<T>();
}

// The one of a kind that lives on: the survivor of an earlier scene, else a new one.
template <class T>
T& Survivor(engine::World& world, const char* name) {
    if (T* live = world.FindObjectOfType<T>(true)) return *live;
    return MakeSurvivor<T>(world, name);
}

}  // namespace

Records AddRecords(engine::World& world) {
    SaveLoad* store = world.FindObjectOfType<SaveLoad>(true);
    if (store == nullptr) store = &MakeSurvivor<SaveLoad>(world, "Save Load");
    PlayerDataControl* player = world.FindObjectOfType<PlayerDataControl>(true);
    if (player == nullptr) {
        player = &MakeSurvivor<PlayerDataControl>(world, "Player Data Control");
        player->store = store;
    }
    return Records{store, player};
}

SoundControl& AddSoundControl(engine::World& world, const Records& records) {
    if (SoundControl* live = world.FindObjectOfType<SoundControl>(true)) return *live;
    SoundControl& sound = MakeSurvivor<SoundControl>(world, "Sound Control");
    engine::GameObject& object = sound.gameObject();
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
    sound.store = records.store;
    sound.CheckWired();
    return sound;
}

Services AddServices(engine::World& world, const Records& records) {
    AdsControl* ads = world.FindObjectOfType<AdsControl>(true);
    if (ads == nullptr) {
        ads = &MakeSurvivor<AdsControl>(world, "Ads Control");
        // The rewarded-video control lives beside the facade, on its object.
        auto& video = ads->gameObject().AddComponent<RewardedVideoControl>();
        video.ads = ads;
        ads->rewardedVideo = &video;
        video.CheckWired();
    }
    ads->banner = &Survivor<BannerControl>(world, "Banner Control");
    InterstitialVideoControl* interstitial = world.FindObjectOfType<InterstitialVideoControl>(true);
    if (interstitial == nullptr) {
        interstitial = &MakeSurvivor<InterstitialVideoControl>(world, "Interstitial Video Control");
        interstitial->adShowDuration = 30;
    }
    ads->interstitial = interstitial;
    ads->CheckWired();
    AnalyticsControl& analytics = Survivor<AnalyticsControl>(world, "Analytics Control");
    ConnectionCheck& connection =
        world.CreateObject("Connection Check").AddComponent<ConnectionCheck>();
    analytics.connection = &connection;
    analytics.playerData = records.player;
    GameServicesManager& gameServices =
        Survivor<GameServicesManager>(world, "Game Services Manager");
    gameServices.store = records.store;
    return Services{ads, &analytics, &gameServices, &connection};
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
