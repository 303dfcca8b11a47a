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

// The one of a kind that lives on: the survivor of an earlier scene, else the copy just made,
// which becomes it when it is created.
template <class T>
T& Live(T& made) {
    // The copy just made may be a duplicate that removes itself, so callers must wire and keep
    // this result, not the component they added.
    return T::instance ? *T::instance : made;
}

}  // namespace

Records AddRecords(engine::World& world) {
    // Looks for a survivor first, so calling this again, from the app or a later scene, returns
    // the same store and does not make a second one.
    SaveLoad* store = world.FindObjectOfType<SaveLoad>();
    if (store == nullptr) {
        engine::GameObject& object = world.CreateObject("Save Load");
        // Without this the store would go with the scene that made it, and the holder's reference
        // to it would outlive it.
        world.DontDestroyOnLoad(&object);
        store = &object.AddComponent<SaveLoad>();
    }
    PlayerDataControl* player = world.FindObjectOfType<PlayerDataControl>();
    if (player == nullptr) {
        engine::GameObject& object = world.CreateObject("Player Data Control");
        world.DontDestroyOnLoad(&object);
        player = &object.AddComponent<PlayerDataControl>();
        // Wired only when the holder is made. A holder found again keeps the store it was given,
        // which survives scene loads as well.
        player->store = store;
    }
    return Records{store, player};
}

// Builds and wires a complete control on each call and only then asks which one lives on. In a
// later scene the new copy's wiring is therefore dropped along with it.
SoundControl& AddSoundControl(engine::World& world, const Records& records) {
    engine::GameObject& object = world.CreateObject("Sound Control");
    auto& sound = object.AddComponent<SoundControl>();
    // Each channel is a child object of the control with one audio source of its own, so music and
    // effects have separate clips and volumes.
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
    SoundControl* live = SoundControl::Instance();
    // Falls back to the copy just made when no instance is registered.
    return live != nullptr ? *live : sound;
}

// Makes new service objects on each call, picks the survivor of each kind through Live, then wires
// the survivors to one another. Repeating this in a later scene sets the same links again on the
// components that live on.
Services AddServices(engine::World& world, const Records& records) {
    // The rewarded-video control reaches the facade as a sibling.
    engine::GameObject& adsObject = world.CreateObject("Ads Control");
    AdsControl& ads = Live(adsObject.AddComponent<AdsControl>());
    adsObject.AddComponent<RewardedVideoControl>();
    BannerControl& banner =
        Live(world.CreateObject("Banner Control").AddComponent<BannerControl>());
    auto& interstitialMade =
        world.CreateObject("Interstitial Video Control").AddComponent<InterstitialVideoControl>();
    // Set on the new copy before the survivor is picked, so an earlier survivor keeps the value it
    // got when it was made.
    interstitialMade.adShowDuration = 30;
    InterstitialVideoControl& interstitial = Live(interstitialMade);
    // The links join survivors only; a link to a duplicate would be left pointing at a removed
    // component.
    ads.banner = &banner;
    ads.interstitial = &interstitial;
    AnalyticsControl& analytics =
        Live(world.CreateObject("Analytics Control").AddComponent<AnalyticsControl>());
    // Comes from its own accessor, so no scene object is made for it here.
    ConnectionCheck& connection = ConnectionCheck::Instance();
    analytics.connection = &connection;
    analytics.playerData = records.player;
    // The values are matched to the fields by position, so their order must follow the declaration
    // of Services.
    const Services services{
        &ads,
        &analytics,
        &Live(world.CreateObject("Game Services Manager").AddComponent<GameServicesManager>()),
        &connection,
    };
    // The struct is const but the components it points to are not, so the store can still be set
    // through it.
    services.gameServices->store = records.store;
    return services;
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
