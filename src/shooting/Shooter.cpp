// The launcher: aim, target selection, the shot, the flight and the turn's sequencing.
#include "shooting/Shooter.h"

#include <algorithm>

#include "flow/GameControl.h"
#include "flow/Scores.h"
#include "field/BubbleFall.h"
#include "field/Bubbles.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "field/BubbleMerge.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/MathUtil.h"
#include "platform/Physics.h"
#include "platform/UISystem.h"
#include "platform/World.h"
#include "shooting/BubbleBasket.h"

namespace twofold {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kRayLength = 100.0f;
// The aim's first hit must lie this far above the gun; lower aims fire nothing.
constexpr float kMinAimRise = 0.6f;
// The platform's default probe layers: all but layer 2, which stays out of raycasts.
constexpr uint32_t kDefaultRaycastLayers = ~engine::LayerBit(2);

bool IsTagged(const engine::RaycastHit& h, const char* tag) {
    const engine::Collider2D* c = h.collider.get();
    return c != nullptr && c->gameObject().tag() == tag;
}

void SetColliderEnabled(Bubble& b, bool enabled) {
    if (auto* c = b.GetComponent<engine::Collider2D>()) c->SetEnabled(enabled);
}

}  // namespace

void Shooter::OnCreate() {
    gameControl = world().FindObjectOfType<GameControl>();
    bubbles = world().FindObjectOfType<Bubbles>();
    bubbleBasket = world().FindObjectOfType<BubbleBasket>();
    scores = world().FindObjectOfType<Scores>();
    if (shooterGun) animGun = shooterGun->GetComponentInChildren<engine::Animator>(true);
    lineRenderer = GetComponent<engine::LineRenderer>();
}

void Shooter::OnStart() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

// ---------------------------------------------------------------- input

void Shooter::OnUpdate() {
    engine::UISystem& ui = world().ui();
    const engine::Input& input = world().input();
    // Touch input is taken wherever the platform offers it; on a desktop the mouse acts as
    // one finger, so there is no platform test here.
    if (ui.IsPointerOverUI() || ui.selected() != nullptr || IsShooting || !isNewBubbleReady ||
        pendingLoads_ > 0 || isGameOver || IsPaused || input.touchCount() != 1 ||
        (gameControl && gameControl->IsHeldByAd())) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    const Vec3 position{touch.position.x, touch.position.y, 0.0f};
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!SwapControl(position)) BonusElectricControl(position);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            CreateShooterLine(position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            Shoot();
            break;
    }
}

GameObject* Shooter::ProbeTouch(Vec3 touchPosition) const {
    engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr) return nullptr;
    const Vec2 p = camera->ScreenToWorldPoint(touchPosition).xy();
    engine::Collider2D* c = world().physics().OverlapPoint(p, kDefaultRaycastLayers);
    return c != nullptr ? &c->gameObject() : nullptr;
}

bool Shooter::IsSpecialLoaded() const {
    return isBonusUsing || (shooterBubble && shooterBubble->type == BubbleTypes::FIREBALL);
}

bool Shooter::SwapControl(Vec3 touchPosition) {
    GameObject* found = ProbeTouch(touchPosition);
    if (found == nullptr || found->tag() != "Bubble Basket") return false;
    // A fireball or an electric bonus bubble has to be fired: the basket keeps still.
    if (IsSpecialLoaded()) return true;
    isNewBubbleReady = false;
    StartRoutine(WaitForNextShoot());
    bubbleBasket->SwapBubbles();
    return true;
}

bool Shooter::BonusElectricControl(Vec3 touchPosition) {
    if (isBonusUsing) return false;
    GameObject* found = ProbeTouch(touchPosition);
    if (found == nullptr || found->tag() != "Bonus Basket") return false;
    // With a fireball loaded, an electric bubble would throw the fireball away.
    if (IsSpecialLoaded()) return true;
    gameControl->UseBonusElectric();
    return true;
}

// ---------------------------------------------------------------- aim

void Shooter::CreateShooterLine(Vec3 touchPosition) {
    engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr || !shooterGun) return;
    engine::Physics& physics = world().physics();
    const uint32_t mask = engine::InvertMask(layerShooterHelper);

    mousePosition = camera->ScreenToWorldPoint(touchPosition).xy();
    const Vec2 g = shooterGun->position().xy();
    shooterGunCenterPosition = g;
    direction = (mousePosition - g).Normalized();
    hit = physics.Raycast(g, direction, kRayLength, mask);
    points.assign(1, Vec3{g, 0.0f});
    if (!hit) {
        // Up an open column: no landing slot, shown up to where the aim leaves the field.
        DisableLine();
        EndLineAtFieldTop(g, direction);
        DrawLine();
        return;
    }
    hitPoint = hit->point + hit->normal * lineSensitivity;
    if (hitPoint.y < g.y + kMinAimRise) {
        DisableLine();
        return;
    }
    points.emplace_back(hitPoint, 0.0f);
    if (IsTagged(*hit, "Bubble")) {
        SetTarget(g, direction, *hit);
    } else if (IsTagged(*hit, "Border")) {
        const Vec2 n = hit->normal;
        mirrorDirection = (direction - n * (2.0f * Vec2::Dot(direction, n))).Normalized();
        borderHitPoint = hit->point;
        hit = physics.Raycast(hitPoint, mirrorDirection, kRayLength, mask);
        if (!hit) {
            DisableLine();
            EndLineAtFieldTop(hitPoint, mirrorDirection);
            DrawLine();
            return;
        }
        if (!IsTagged(*hit, "Bubble")) {
            // A second wall ends the aim there, with no landing slot.
            DisableLine();
            points.emplace_back(hit->point, 0.0f);
            DrawLine();
            return;
        }
        SetTarget(borderHitPoint, mirrorDirection, *hit);
        points.emplace_back(hit->point, 0.0f);
    }
    DrawLine();
}

void Shooter::EndLineAtFieldTop(Vec2 from, Vec2 along) {
    if (along.y <= 0.0f || from.y >= fieldTop) return;
    points.emplace_back(from + along * ((fieldTop - from.y) / along.y), 0.0f);
}

void Shooter::DrawLine() {
    // Without a landing slot the release fires nothing: the line says so, dimmed and marked
    // at its end.
    const bool lands = isTargetEnable;
    if (lineRenderer) {
        lineRenderer->SetEnabled(true);
        lineRenderer->SetPositions(points);
        lineRenderer->color = lands ? engine::Color::White() : noLandingLineColor;
    }
    if (noLandingSignEffect) {
        noLandingSignEffect->SetActive(!lands && points.size() > 1);
        if (points.size() > 1) {
            // On the line just short of its end, so the mark stays whole inside the walls
            // and under the score bar.
            const Vec2 end = points.back().xy();
            const Vec2 before = points[points.size() - 2].xy();
            const float inset = std::min(noLandingSignInset, Vec2::Distance(end, before));
            noLandingSignEffect->SetPosition(Vec3{end - (end - before).Normalized() * inset, 0.0f});
        }
    }
    shooterGun->SetRotation(engine::AngleOfUp(direction));
}

const TargetNeighborInfo* Shooter::FindTargetInfo(const GameObject* helper) const {
    for (const auto& [object, info] : targetNeighborInfos) {
        if (object.get() == helper) return &info;
    }
    return nullptr;
}

void Shooter::SetTarget(Vec2 startPos, Vec2 rayDirection, const engine::RaycastHit& hitBubble) {
    if (shooterBubble && shooterBubble->type == BubbleTypes::FIREBALL) {
        Bubble* target = hitBubble.collider ? hitBubble.collider->GetComponent<Bubble>() : nullptr;
        // Only a bubble of the field can be a target: blockers and falling bubbles are not.
        if (target == nullptr || !Rows::Instance().Holds(*target)) {
            isTargetEnable = false;
            return;
        }
        targetBubble = target;
        isTargetEnable = true;
        CreateFireballSigns();
        return;
    }
    const std::vector<engine::RaycastHit> crossed = world().physics().RaycastAll(
        startPos, rayDirection, hitBubble.distance, layerShooterHelper);
    const engine::RaycastHit* best = nullptr;
    float bestDistance = -1.0f;
    for (const engine::RaycastHit& h : crossed) {
        if (!h.collider || FindTargetInfo(&h.collider->gameObject()) == nullptr) continue;
        const float d = Vec2::SqrDistance(h.point, shooterGunCenterPosition);
        if (d > bestDistance) {
            bestDistance = d;
            best = &h;
        }
    }
    if (best == nullptr) {
        isTargetEnable = false;
        if (shooterSignEffect) shooterSignEffect->SetActive(false);
        return;
    }
    GameObject& helper = best->collider->gameObject();
    if (shooterSignEffect) shooterSignEffect->SetActive(true);
    isTargetEnable = true;
    targetNeighbor = *FindTargetInfo(&helper);
    if (shooterSignEffect && shooterSignEffect->position() != helper.position()) {
        shooterSignEffect->SetPosition(helper.position());
        if (shooterBubble && shooterBubble->type == BubbleTypes::BUBBLE) BubbleMagnetSignControl();
    }
    if (shooterBubble && shooterBubble->type == BubbleTypes::ELECTRIC) CreateElectricSigns();
}

void Shooter::CreateFireballSigns() {
    Bubble& target = *targetBubble;
    if (fireballSignsParent && fireballSignsParent->position() == target.gameObject().position()) {
        return;
    }
    if (fireballSignsParent) world().Destroy(fireballSignsParent.get());
    GameObject& group = world().CreateObject("Fireball Signs Parent");
    group.SetPosition(target.gameObject().position());
    fireballSignsParent = &group;
    for (const Neighbor& n : Rows::Instance().NeighborsOf(target)) {
        if (n.outOfArea) continue;
        GameObject* sign = nullptr;
        if (n.bubble) {
            if (fireballSignEffect)
                sign = &world().Instantiate(*fireballSignEffect, Vec3{n.center, 0.0f});
        } else if (shooterSignEffect) {
            sign = &world().Instantiate(*shooterSignEffect, Vec3{n.center, 0.0f});
            sign->SetActive(true);
        }
        if (sign != nullptr) sign->SetParent(&group);
    }
    if (fireballSignEffect) {
        world().Instantiate(*fireballSignEffect, target.gameObject().position()).SetParent(&group);
    }
}

void Shooter::CreateElectricSigns() {
    if (bubbleElectricSignsParent &&
        bubbleElectricSignsParent->position().xy() == targetNeighbor.center) {
        return;
    }
    if (bubbleElectricSignsParent) world().Destroy(bubbleElectricSignsParent.get());
    GameObject& group = world().CreateObject("Bubble Electric Signs Parent");
    group.SetPosition(Vec3{targetNeighbor.center, 0.0f});
    bubbleElectricSignsParent = &group;
    if (!fireballSignEffect) return;
    for (Bubble* b : Rows::Instance().GetEmptyNeighborBubbles(targetNeighbor.rowIndex,
                                                              targetNeighbor.bubbleIndex)) {
        world().Instantiate(*fireballSignEffect, b->gameObject().position()).SetParent(&group);
    }
}

void Shooter::BubbleMagnetSignControl() {
    for (const auto& g : bubbleMagnetSignsParents) {
        if (g) world().Destroy(g.get());
    }
    bubbleMagnetSignsParents.clear();
    std::vector<Bubble*> magnets;
    for (Bubble* b : Rows::Instance().GetEmptyNeighborBubbles(targetNeighbor.rowIndex,
                                                              targetNeighbor.bubbleIndex)) {
        if (b->type == BubbleTypes::MAGNET) magnets.push_back(b);
    }
    if (magnets.empty()) return;
    std::vector<const Bubble*> marked;
    for (Bubble* m : magnets) {
        GameObject* group = nullptr;
        for (const Neighbor& n : Rows::Instance().NeighborsOf(*m)) {
            const Bubble* b = n.bubble.get();
            if (b == nullptr) continue;
            if (std::find(magnets.begin(), magnets.end(), b) != magnets.end()) continue;
            if (std::find(marked.begin(), marked.end(), b) != marked.end()) continue;
            if (group == nullptr) {
                group = &world().CreateObject("Magnet Sign Effect Parent");
                group->SetPosition(m->gameObject().position());
            }
            if (magnetSignEffect) {
                const Vec2 towards = (m->gameObject().position().xy() - n.center).Normalized();
                GameObject& arrow = world().Instantiate(*magnetSignEffect, Vec3{n.center, 0.0f},
                                                        engine::AngleOfRight(towards));
                arrow.SetParent(group);
            }
            marked.push_back(b);
        }
        if (group != nullptr) bubbleMagnetSignsParents.emplace_back(group);
    }
}

void Shooter::DisableLine() {
    isTargetEnable = false;
    if (shooterSignEffect) shooterSignEffect->SetActive(false);
    if (noLandingSignEffect) noLandingSignEffect->SetActive(false);
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (fireballSignsParent) world().Destroy(fireballSignsParent.get());
    fireballSignsParent = nullptr;
    if (bubbleElectricSignsParent) world().Destroy(bubbleElectricSignsParent.get());
    bubbleElectricSignsParent = nullptr;
    for (const auto& g : bubbleMagnetSignsParents) {
        if (g) world().Destroy(g.get());
    }
    bubbleMagnetSignsParents.clear();
}

void Shooter::CreateHelpers() {
    if (shooterHelperParent) {
        // Out of the physics at once, so no cast can meet a helper the map no longer names.
        shooterHelperParent->SetActive(false);
        world().Destroy(shooterHelperParent.get());
    }
    GameObject& parent = world().CreateObject("Helpers", &gameObject());
    parent.SetPosition(Vec3{});
    shooterHelperParent = &parent;
    availableNeighbors = Rows::Instance().GetAvailableNeighbors();
    targetNeighborInfos.clear();
    if (!templateShooterHelper) return;
    for (const Neighbor& n : availableNeighbors) {
        GameObject& helper = world().Instantiate(*templateShooterHelper, Vec3{n.center, 0.0f});
        helper.SetParent(&parent);
        targetNeighborInfos.emplace_back(
            &helper, TargetNeighborInfo{n.rowIndex, n.bubbleIndex, helper.position().xy()});
    }
    CreateBlockers();
}

void Shooter::CreateBlockers() {
    if (!templateShooterBlocker) return;
    Rows& rows = Rows::Instance();
    if (Bubble* right = rows.GetBlockerBubble(true)) {
        GameObject& blocker =
            world().Instantiate(*templateShooterBlocker, right->gameObject().position());
        shooterBlockerRight = &blocker;
        blocker.SetParent(shooterHelperParent.get());
    }
    if (Bubble* left = rows.GetBlockerBubble(false)) {
        GameObject& blocker =
            world().Instantiate(*templateShooterBlocker, left->gameObject().position());
        shooterBlockerLeft = &blocker;
        blocker.SetParent(shooterHelperParent.get());
        blocker.SetLocalRotation(blocker.localRotation() + 180.0f);
    }
}

void Shooter::DestroyShooterBlockers() {
    for (auto* blocker : {&shooterBlockerLeft, &shooterBlockerRight}) {
        if (*blocker) {
            (*blocker)->SetActive(false);
            world().Destroy(blocker->get());
        }
        *blocker = nullptr;
    }
}

void Shooter::ChangeLineDotTexture() {
    if (!shooterBubble || lineDotTextures.empty()) return;
    const int last = static_cast<int>(lineDotTextures.size()) - 1;
    int i = last;
    if (shooterBubble->type == BubbleTypes::BUBBLE) {
        i = 0;
        for (int v = shooterBubble->value; v > 3; v /= 2)
            ++i;
        // Numbers past the textures share the last number texture; the last entry is the
        // specials'.
        i = std::min(i, last - 1);
    }
    if (lineRenderer) lineRenderer->texture = lineDotTextures[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- the shot

void Shooter::Shoot() {
    if (!isTargetEnable) {
        DisableLine();
        return;
    }
    const bool fireball = shooterBubble->type == BubbleTypes::FIREBALL;
    SoundControl::Play(fireball ? SoundIndex::FIRE : SoundIndex::BUBBLE_SHOOT);
    if (animGun) animGun->SetTrigger("IsShoot");
    CreateGunSmoke();
    const bool heldRowTimer = fireball ? scores->IsPaused : isBonusUsing;
    isBonusUsing = false;
    IsShooting = true;
    CreateBackup(heldRowTimer);
    SetBubbleMovePoints();
    DisableLine();
    StartRoutine(MoveBubble());
    StartRoutine(WaitForNextShoot());
    if (!fireball) {
        bubbleBasket->MoveBubbleToShooter();
        isNewBubbleReady = false;
    }
}

void Shooter::CreateGunSmoke() {
    if (!gunSmokeEffect) return;
    GameObject& smoke = world().Instantiate(*gunSmokeEffect, gunSmokeEffect->position(),
                                            gunSmokeEffect->rotation());
    smoke.SetActive(true);
    world().Destroy(&smoke, 2.0);
}

void Shooter::CreateBackup(bool heldRowTimer) {
    scores->CreateCheckPoint();
    Rows::Instance().CreateBackupRows();
    BubbleFall::Instance().StartShotFalls();
    bubbles->ShooterBubbleValue = shooterBubble->value;
    bubbles->ShooterBubbleType = shooterBubble->type;
    bubbles->ShooterBubbleHeldRowTimer = heldRowTimer;
    const Bubble* held = bubbleBasket->bubbleInBasket.get();
    bubbles->HasBasketBubble = held != nullptr;
    bubbles->BasketBubbleValue = bubbleBasket->GetBasketBubbleValue();
    bubbles->BasketBubbleType = held != nullptr ? held->type : BubbleTypes::BUBBLE;
    const Bubble* hidden = HiddenBubble();
    bubbles->HasHiddenBubble = hidden != nullptr;
    if (hidden != nullptr) {
        bubbles->HiddenBubbleType = hidden->type;
        bubbles->HiddenBubbleValue = hidden->value;
    }
    gameControl->HideBonusBackToLastShootByUse(false);
}

void Shooter::SetBubbleMovePoints() {
    if (shooterBubble->type == BubbleTypes::FIREBALL) {
        points.back() = targetBubble->gameObject().position();
    } else {
        points.back() = Vec3{targetNeighbor.center, 0.0f};
    }
}

engine::Routine Shooter::MoveBubble() {
    const engine::Ref<Bubble> flying = shooterBubble;
    const std::vector<Vec3> path = points;
    {
        Bubble& b = *flying;
        SetColliderEnabled(b, true);
        b.GetComponent<BubbleControl>()->SetMoveEffect(true);
        b.gameObject().SetParent(nullptr);
        b.gameObject().SetRotation(0.0f);
    }
    for (const Vec3& point : path) {
        while (flying && flying->gameObject().position() != point) {
            GameObject& object = flying->gameObject();
            const float step = world().clock().deltaTime() * moveSpeed;
            object.SetPosition(engine::MoveTowards(object.position(), point, step));
            co_await engine::NextFrame();
        }
    }
    if (!flying) co_return;
    Bubble& b = *flying;
    SoundControl::Play(SoundIndex::BUBBLE_SLAP);
    b.GetComponent<BubbleControl>()->SetMoveEffect(false);
    Rows::Instance().ActivateBubble(false, 0);
    switch (b.type) {
        case BubbleTypes::BUBBLE:
            bubbles->AddBubble(b, targetNeighbor.rowIndex, targetNeighbor.bubbleIndex, true);
            break;
        case BubbleTypes::FIREBALL:
            scores->IsPaused = false;
            if (targetBubble) {
                bubbles->DestroyFireballBubbles(*targetBubble);
            } else {
                // The target went while the fireball flew: nothing to blow up, but the turn
                // still has to end.
                if (auto* merge = world().FindObjectOfType<BubbleMerge>()) {
                    merge->EmptyRowsControl(true);
                }
            }
            FireballShootEnd();
            break;
        case BubbleTypes::ELECTRIC:
            scores->IsPaused = false;
            bubbles->AddBubble(b, targetNeighbor.rowIndex, targetNeighbor.bubbleIndex, false);
            bubbles->DestroyElectricBubbles(b);
            BubbleElectricShootEnd();
            break;
        default:
            break;
    }
}

void Shooter::FireballShootEnd() {
    SoundControl::Play(SoundIndex::EXPLOSION);
    if (shooterBubble) world().Destroy(&shooterBubble->gameObject());
    shooterBubble = shooterBubbleHide;
    nextBubble = shooterBubbleHide;
    if (shooterBubble) shooterBubble->gameObject().SetActive(true);
}

void Shooter::BubbleElectricShootEnd() {
    SoundControl::Play(SoundIndex::BUBBLE_ELECTRIC_EXPLODE);
}

engine::Routine Shooter::WaitForNextShoot() {
    // Counts this routine as waiting for as long as its frame lives, however it ends.
    struct Pending {
        explicit Pending(int& count) : count_(count) { ++count_; }
        ~Pending() { --count_; }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
        int& count_;
    } pending(pendingLoads_);
    while (!isNewBubbleReady || IsShooting)
        co_await engine::NextFrame();
    if (isNewRowAddFromTime) {
        IsShooting = true;
        isNewRowAddFromTime = false;
        bubbles->AddNewRow();
        StartRoutine(WaitForNextShoot());
        co_return;
    }
    SetShooterBubble();
    gameControl->RowCountControlForBonusDestroyBubbles();
}

void Shooter::LoadIntoGun(Bubble& bubble) {
    // The aim was found for the bubble loaded before (a slot, or a bubble a fireball burns): a
    // finger or the keys aim again for this one before anything is fired.
    DisableLine();
    bubble.gameObject().SetPosition(shooterGun->position());
    bubble.gameObject().SetParent(shooterGun.get());
    SetColliderEnabled(bubble, false);
}

void Shooter::SetShooterBubble() {
    shooterBubble = nextBubble;
    if (!shooterBubble) return;
    LoadIntoGun(*shooterBubble);
    ChangeLineDotTexture();
    Rows::Instance().ActivateBubble(true, shooterBubble->value);
    CreateHelpers();
}

void Shooter::SetFirstBubble(Bubble& bubble) {
    shooterBubble = &bubble;
    nextBubble = &bubble;
    isNewBubbleReady = true;
    ChangeLineDotTexture();
    SetShooterBubble();
    gameControl->RowCountControlForBonusDestroyBubbles();
}

void Shooter::SetNextBubble(Bubble& bubble) {
    nextBubble = &bubble;
    bubble.gameObject().SetRotation(shooterGun->rotation());
    isNewBubbleReady = true;
}

void Shooter::ChangeBubble(Bubble& bubble) {
    ReplaceLoaded(bubble, false);
}

void Shooter::ReplaceLoaded(Bubble& bubble, bool isDestroyImmediate) {
    const bool special = IsSpecialLoaded();
    if (Bubble* hidden = HiddenBubble()) world().Destroy(&hidden->gameObject());
    shooterBubbleHide = nullptr;
    if (shooterBubble) {
        shooterBubble->GetComponent<BubbleControl>()->Remove(false, isDestroyImmediate);
    }
    if (special) {
        // The bonus bubble it replaces will never land, and the landing is what would start
        // the level timer again.
        isBonusUsing = false;
        scores->IsPaused = false;
    }
    // The basket swaps what it names as the launcher's bubble: it has to be this one.
    bubbleBasket->SetShooterBubble(bubble);
    if (bubbleBasket->isSwaping) {
        // The swap under way takes the new bubble to the basket and brings the basket's one
        // here, which the launcher loads as after any swap.
        shooterBubble = &bubble;
        nextBubble = &bubble;
        LoadIntoGun(bubble);
        return;
    }
    SetNextBubble(bubble);
    SetShooterBubble();
}

Bubble* Shooter::HiddenBubble() const {
    if (!shooterBubble || shooterBubble->type != BubbleTypes::FIREBALL) return nullptr;
    return shooterBubbleHide.get();
}

void Shooter::SetBonusBubble(Bubble& bubble) {
    isBonusUsing = true;
    scores->IsPaused = true;
    if (shooterBubble) world().Destroy(&shooterBubble->gameObject());
    shooterBubble = &bubble;
    nextBubble = &bubble;
    // The basket names the launcher's bubble for a swap; once a fireball has been fired over
    // this one, a swap is taken again.
    bubbleBasket->SetShooterBubble(bubble);
    LoadIntoGun(bubble);
    ChangeLineDotTexture();
    Rows::Instance().ActivateBubble(false, 0);
}

void Shooter::SetBubbleFireball(Bubble& bubble) {
    if (shooterBubble && shooterBubble->type == BubbleTypes::FIREBALL) {
        // A fireball over a fireball replaces it; the number bubble hidden under the first
        // one stays the one that comes back.
        world().Destroy(&shooterBubble->gameObject());
    } else {
        shooterBubbleHide = shooterBubble;
        if (shooterBubble) shooterBubble->gameObject().SetActive(false);
    }
    nextBubble = &bubble;
    Rows::Instance().ActivateBubble(false, 0);
    shooterBubble = &bubble;
    LoadIntoGun(bubble);
    ChangeLineDotTexture();
    DestroyShooterBlockers();
}

void Shooter::AddTimeUpRow() {
    if (!IsShooting && isNewBubbleReady) {
        IsShooting = true;
        DisableLine();
        bubbles->AddNewRow();
        StartRoutine(WaitForNextShoot());
    } else {
        isNewRowAddFromTime = true;
    }
}

void Shooter::GameOver() {
    isGameOver = true;
    DisableLine();
}

}  // namespace twofold
