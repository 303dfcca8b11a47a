// The game scene: camera and border, backgrounds, the rows and the bubble factory with their
// templates, the launcher with its aim, the basket, merge resolution, scores and game control.
#include "scenes/GameScene.h"

#include <algorithm>

#include "field/BubbleFall.h"
#include "field/BubbleMerge.h"
#include "field/Bubbles.h"
#include "flow/GameControl.h"
#include "flow/GameKeyControl.h"
#include "flow/Scores.h"
#include "grid/Row.h"
#include "grid/Rows.h"
#include "merge/ParticleCollissionControl.h"
#include "merge/SoundControl.h"
#include "persistence/PlayerDataControl.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics.h"
#include "platform/Screen.h"
#include "scenes/Art.h"
#include "scenes/BubbleTemplates.h"
#include "scenes/FieldWiring.h"
#include "scenes/GameHud.h"
#include "scenes/GameWiring.h"
#include "scenes/Layers.h"
#include "scenes/SaveNotice.h"
#include "scenes/SceneCommon.h"
#include "services/BannerControl.h"
#include "shooting/BubbleBasket.h"
#include "shooting/BubbleBasketMoveHelper.h"
#include "shooting/CameraControl.h"
#include "shooting/Shooter.h"
#include "shooting/ShooterLineEffect.h"

namespace twofold {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

GameObject& Place(World& world, const char* name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetPosition(Vec3{at, 0.0f});
    return object;
}

void SetLayerCollisions(World& world) {
    engine::Physics& physics = world.physics();
    // Falling bubbles drop through the field and bounce on the border only.
    physics.SetLayerCollision(layers::kBubble, layers::kBubble, false);
    for (int layer = 0; layer < engine::kLayerCount; ++layer) {
        physics.SetLayerCollision(layers::kShooterHelper, layer, false);
        physics.SetLayerCollision(layers::kTouchTarget, layer, false);
    }
}

constexpr float kFieldPanelWidth = kViewWidth - 0.08f;
// The can't-save notice sits under the death bar, above the bonus buttons.
constexpr float kSaveNoticeY = -1.95f;

void AddBackgrounds(World& world, const GameLayout& layout) {
    const float height = layout.orthographicSize * 2.0f;
    Sprite(Place(world, "Sky", {0.0f, 0.0f}), art::Sky(), {kViewWidth + 0.5f, height + 0.5f},
           sorting::kBackground);
    // Behind the rows, from the lowest row of a full field to the top row, and just wider than
    // the rows: inside the walls, so both its sides show.
    Sprite(Place(world, "Field Panel", {0.0f, 2.55f}), art::FieldPanel(), {kFieldPanelWidth, 8.3f},
           sorting::kBackground, 1);
    Sprite(Place(world, "Deck", {0.0f, layout.bottom + 1.1f}), art::Deck(),
           {kViewWidth + 0.5f, 2.4f}, sorting::kBackground, 2);
    // A screen narrower than the layout shows more above and below the view: the sky and the
    // deck go on there (the deck also under a banner), each fill overlapping the picture it
    // carries on so no seam shows.
    constexpr float kFill = 10.0f;
    Sprite(Place(world, "Sky Above", {0.0f, height / 2.0f + kFill / 2.0f}), art::SkyAbove(),
           {kViewWidth + 0.5f, kFill + 0.5f}, sorting::kBackground);
    Sprite(Place(world, "Deck Below", {0.0f, layout.bottom - kFill / 2.0f}), art::DeckBelow(),
           {kViewWidth + 0.5f, kFill}, sorting::kBackground, 2);
}

Shooter& AddShooter(World& world, const GameLayout& layout) {
    GameObject& root = Place(world, "Shooter", {0.0f, 0.0f});
    auto& line = root.AddComponent<engine::LineRenderer>();
    line.width = 0.24f;
    line.roundDots = art::kAimDotsPerTile;
    line.sortingLayer = sorting::kAim;
    auto& shooter = root.AddComponent<Shooter>();
    auto& aim = root.AddComponent<LauncherAim>();
    auto& flight = root.AddComponent<LauncherFlight>();
    auto& loader = root.AddComponent<LauncherLoader>();
    root.AddComponent<ShooterLineEffect>();
    shooter.aim = &aim;
    shooter.flight = &flight;
    shooter.loader = &loader;
    aim.lineRenderer = &line;
    aim.loader = &loader;
    flight.shooter = &shooter;
    flight.aim = &aim;
    flight.loader = &loader;
    loader.shooter = &shooter;
    loader.aim = &aim;

    GameObject& gun = Place(world, "Gun", layout.gun, &root);
    GameObject& gunBody = Place(world, "Gun Body", layout.gun, &gun);
    Sprite(gunBody, art::Gun(), {1.0f, 1.5f}, sorting::kBubbles, -1);
    auto& recoil = gunBody.AddComponent<engine::Animator>();
    recoil.AddTrigger("IsShoot", engine::TriggerTween{Vec3{0.0f, -0.12f, 0.0f},
                                                      Vec3{0.08f, -0.1f, 0.0f}, 0.2, 0.3});
    shooter.shooterGun = &gun;
    aim.shooterGun = &gun;
    loader.shooterGun = &gun;
    flight.animGun = &recoil;

    GameObject& marker = Place(world, "Landing Marker", {0.0f, 0.0f}, &root);
    Sprite(marker, art::LandingMarker(), {1.0f, 1.0f}, sorting::kAim);
    marker.SetActive(false);
    aim.shooterSignEffect = &marker;

    GameObject& noLanding = Place(world, "No Landing Mark", {0.0f, 0.0f}, &root);
    Sprite(noLanding, art::NoLandingMark(), {0.7f, 0.7f}, sorting::kAim, 2);
    noLanding.SetActive(false);
    aim.noLandingSignEffect = &noLanding;
    // Just above the centres of the highest row, under the score bar.
    aim.fieldTop = 6.2f;

    GameObject& smoke = Place(world, "Gun Smoke", layout.gun + Vec2{0.0f, 0.7f}, &root);
    auto& puff = smoke.AddComponent<engine::ParticleSystem>();
    puff.texture = art::Smoke();
    puff.burstCount = 8;
    puff.speedMin = 0.3f;
    puff.speedMax = 1.2f;
    puff.direction = 90.0f;
    puff.spread = 70.0f;
    puff.startSize = 0.35f;
    puff.endSize = 0.9f;
    puff.startColor = engine::Color::Rgb(0xdcdce6, 0.6f);
    puff.endColor = engine::Color::Rgb(0xdcdce6, 0.0f);
    puff.sortingLayer = sorting::kEffects;
    smoke.SetActive(false);
    flight.gunSmokeEffect = &smoke;

    GameObject& helper = world.CreateTemplate("Shooter Helper");
    helper.SetLayer(layers::kShooterHelper);
    auto& helperCollider = helper.AddComponent<engine::CircleCollider2D>();
    helperCollider.radius = 0.49f;
    helperCollider.isTrigger = true;
    aim.templateShooterHelper = &helper;
    aim.layerShooterHelper = engine::LayerBit(layers::kShooterHelper);

    // Closes the gap between the lowest edge bubble and the wall, where no bubble fits.
    GameObject& blocker = world.CreateTemplate("Shooter Blocker");
    blocker.SetTag("Bubble");
    blocker.SetLayer(layers::kBubble);
    auto& box = blocker.AddComponent<engine::BoxCollider2D>();
    box.size = {1.0f, 0.7f};
    box.offset = {0.5f, 0.0f};
    aim.templateShooterBlocker = &blocker;

    GameObject& danger = world.CreateTemplate("Fireball Sign");
    Sprite(danger, art::DangerSign(), {1.0f, 1.0f}, sorting::kAim, 1);
    aim.fireballSignEffect = &danger;
    GameObject& arrow = world.CreateTemplate("Magnet Sign");
    Sprite(arrow, art::MagnetArrow(), {0.45f, 0.45f}, sorting::kAim, 2);
    aim.magnetSignEffect = &arrow;

    for (int i = 0; i < art::kAimDotTextureCount; ++i) {
        aim.lineDotTextures.push_back(art::AimDots(i));
    }
    return shooter;
}

BubbleBasket& AddBasket(World& world, const GameLayout& layout) {
    GameObject& root = Place(world, "Bubble Basket", layout.basket + Vec2{0.0f, -0.2f});
    root.SetTag("Bubble Basket");
    root.SetLayer(layers::kTouchTarget);
    auto& touch = root.AddComponent<engine::CircleCollider2D>();
    touch.radius = 0.85f;
    touch.isTrigger = true;
    Sprite(root, art::Basket(), {1.65f, 1.1f}, sorting::kField);
    auto& basket = root.AddComponent<BubbleBasket>();

    basket.basketHandler = &Place(world, "Basket Handle", layout.basket, &root);
    basket.shooterHandler = &Place(world, "Waiting Spot", layout.waitingSpot);
    const Vec2 over = (layout.basket + layout.waitingSpot) * 0.5f + Vec2{0.0f, 0.7f};
    const Vec2 under = (layout.basket + layout.gun) * 0.5f + Vec2{0.0f, -0.45f};
    basket.basketHandlerMovePoints = {&Place(world, "Basket Path 0", over),
                                      &Place(world, "Basket Path 1", layout.waitingSpot)};
    basket.shooterHandlerMovePoints = {&Place(world, "Shooter Path 0", under),
                                       &Place(world, "Shooter Path 1", layout.basket)};
    GameObject& swap = Place(world, "Swap Button", layout.basket + Vec2{0.8f, -0.55f}, &root);
    Sprite(swap, art::SwapButton(), {0.5f, 0.5f}, sorting::kAim);
    // The button sticks out past the basket's circle: a tap on any of it swaps too.
    swap.SetTag("Bubble Basket");
    swap.SetLayer(layers::kTouchTarget);
    auto& swapTouch = swap.AddComponent<engine::CircleCollider2D>();
    swapTouch.radius = 0.36f;
    swapTouch.isTrigger = true;
    basket.swapButton = &swap;

    GameObject& mover = world.CreateTemplate("Move Helper");
    mover.AddComponent<BubbleBasketMoveHelper>();
    basket.templateMoveHelper = &mover;
    return basket;
}

GameObject& AddBonusBasket(World& world, const GameLayout& layout) {
    GameObject& root = Place(world, "Bonus Basket", layout.bonusBasket);
    root.SetTag("Bonus Basket");
    root.SetLayer(layers::kTouchTarget);
    auto& touch = root.AddComponent<engine::CircleCollider2D>();
    touch.radius = 0.75f;
    touch.isTrigger = true;
    Sprite(root, art::BonusBasket(), {1.2f, 1.2f}, sorting::kField);
    return root;
}

// On the advertising path the banner takes the bottom of the screen: the controls are raised
// above it. The banner's pixels are measured on the screen as the camera shows the view, less
// what the screen already shows below the view.
GameLayout LayoutForBanner(World& world, const GameLayout& layout) {
    if (world.application().platform() != engine::RuntimePlatform::Android) return layout;
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const Vec2 view{kViewWidth, layout.orthographicSize * 2.0f};
    const float shown = CameraControl::ShownHeight(
        view, static_cast<float>(engine::Screen::width()) / screenHeight);
    const float banner =
        static_cast<float>(BannerControl::HeightPixels(world)) * shown / screenHeight;
    return WithBannerSpace(layout, std::max(0.0f, banner - (shown - view.y) / 2.0f));
}

// The launcher reaches the field's folders directly and the game above it through its links;
// the field's folders end its turn through callbacks.
void WireLauncher(Shooter& shooter, BubbleBasket& basket, Rows& rows, BubbleFall& fall,
                  Bubbles& bubbles, BubbleMerge& merge, Scores& scores, GameControl& control,
                  SoundControl& sound) {
    shooter.aim->rows = &rows;
    LauncherFlight& flight = *shooter.flight;
    flight.rows = &rows;
    flight.sound = &sound;
    flight.bubbles = &bubbles;
    flight.bubbleBasket = &basket;
    flight.bubbleMerge = &merge;
    flight.bubbleFall = &fall;
    LauncherLoader& loader = *shooter.loader;
    loader.rows = &rows;
    loader.bubbles = &bubbles;
    loader.bubbleBasket = &basket;
    basket.loader = &loader;
    basket.sound = &sound;
    basket.bubbles = &bubbles;

    const engine::Ref<GameControl> game(&control);
    const engine::Ref<Scores> score(&scores);
    LauncherLinks& links = shooter.links;
    links.isHeldByAd = [game] { return game->IsHeldByAd(); };
    links.useBonusElectric = [game] { game->UseBonusElectric(); };
    links.keepCheckPoint = [score] { score->CreateCheckPoint(); };
    links.backupMade = [game] { game->HideBonusBackToLastShootByUse(false); };
    links.bubbleLoaded = [game] { game->RowCountControlForBonusDestroyBubbles(); };

    const engine::Ref<Shooter> launcher(&shooter);
    merge.turnEnded = [launcher] { launcher->turn().EndShot(); };
    bubbles.turnEnded = [launcher] { launcher->turn().EndShot(); };
    bubbles.bonusReloaded = [launcher] { launcher->turn().LoadBonus(); };
}

}  // namespace

void BuildGameScene(World& world, const GameLayout& screenLayout) {
    const GameLayout layout = LayoutForBanner(world, screenLayout);
    // The menu reads and writes the player file by itself: start from what the file holds.
    const Records records = AddRecords(world);
    records.player->Reload();
    SetLayerCollisions(world);
    SoundControl& sound = AddSoundControl(world, records);
    const Services services = AddServices(world, records);
    engine::Camera& camera = AddMainCamera(world, layout.orthographicSize);
    auto& cameraControl = camera.gameObject().AddComponent<CameraControl>();
    cameraControl.viewSize = {kViewWidth, layout.orthographicSize * 2.0f};
    cameraControl.bottomSpace = layout.bottom + layout.orthographicSize;
    AddBackgrounds(world, layout);

    // The rows' ground for falling effects to bounce on.
    GameObject& floor = Place(world, "Floor", {0.0f, layout.bottom});
    floor.SetTag("Floor");

    const BubbleTemplateSet templates = MakeBubbleTemplates(world);

    GameObject& rowTemplate = world.CreateTemplate("Row");
    rowTemplate.AddComponent<Row>();
    auto& rows = Place(world, "Rows", {0.0f, 0.0f}).AddComponent<Rows>();
    rows.templateRow = &rowTemplate;

    auto& fall = Place(world, "Bubble Fall", {0.0f, 0.0f}).AddComponent<BubbleFall>();
    auto& bubbles = Place(world, "Bubbles", {0.0f, 0.0f}).AddComponent<Bubbles>();
    bubbles.templateBubbles = templates.bubbles;
    bubbles.templateBubbleFireball = templates.fireball;

    Shooter& shooter = AddShooter(world, layout);
    BubbleBasket& basket = AddBasket(world, layout);
    GameObject& bonusBasket = AddBonusBasket(world, layout);

    auto& merge = Place(world, "Bubble Merge", {0.0f, 0.0f}).AddComponent<BubbleMerge>();
    merge.templateBonusPointText = templates.bonusPointText;
    merge.templateBigNumberEffect = templates.bigNumberEffect;

    GameObject& canvas = Place(world, "Canvas", {0.0f, 0.0f});
    // The score keeper starts before the game control, so the start rows are drawn under the
    // stored level's rules.
    auto& scores = Place(world, "Scores", {0.0f, 0.0f}).AddComponent<Scores>();
    AddScoreBar(world, layout, scores);
    auto& control = Place(world, "Game Control", {0.0f, 0.0f}).AddComponent<GameControl>();
    WireField({world, templates, rows, fall, bubbles, merge, shooter, basket, scores, control,
               sound, *records.player});
    AddBonusControls(world, layout, control, bonusBasket);
    AddGamePanels(world, layout, control, sound);
    WireLauncher(shooter, basket, rows, fall, bubbles, merge, scores, control, sound);
    auto& keys = Place(world, "Game Keys", {0.0f, 0.0f}).AddComponent<GameKeyControl>();
    AddSaveNotice(world, *records.store, {0.0f, kSaveNoticeY}, kViewWidth - 0.6f);
    WireGameFlow(
        {control, scores, keys, shooter, basket, bubbles, rows, sound, services, records, canvas});
}

}  // namespace twofold
