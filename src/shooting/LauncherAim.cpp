// The launcher's aim, its landing slot and its signs.
#include "shooting/LauncherAim.h"

#include <algorithm>
#include "grid/Rows.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/MathUtil.h"
#include "platform/Physics.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "shooting/LauncherLoader.h"

namespace twofold {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kRayLength = 100.0f;
// The aim's first hit must lie this far above the gun; lower aims fire nothing.
constexpr float kMinAimRise = 0.6f;

// A hit whose collider is gone carries no tag.
bool IsTagged(const engine::RaycastHit& h, const char* tag) {
    const engine::Collider2D* c = h.collider.get();
    return c != nullptr && c->gameObject().tag() == tag;
}

}  // namespace

// The texture list is checked for not being empty because ChangeLineDotTexture takes its last
// entry as the fallback.
void LauncherAim::OnCreate() {
    RequireWired("LauncherAim", {{"rows", rows},
                                 {"shooterGun", shooterGun},
                                 {"lineRenderer", lineRenderer},
                                 {"loader", loader},
                                 {"templateShooterHelper", templateShooterHelper},
                                 {"templateShooterBlocker", templateShooterBlocker},
                                 {"shooterSignEffect", shooterSignEffect},
                                 {"fireballSignEffect", fireballSignEffect},
                                 {"noLandingSignEffect", noLandingSignEffect},
                                 {"magnetSignEffect", magnetSignEffect},
                                 {"lineDotTextures", !lineDotTextures.empty()}});
}

void LauncherAim::OnStart() {
    lineRenderer->SetEnabled(false);
}

// Null while nothing is loaded, so callers check before reading the type.
const Bubble* LauncherAim::Loaded() const {
    return loader->shooterBubble.get();
}

// Works the whole aim out anew on each call: cast from the gun, bounce once if a wall is met, then
// look for the target and draw. Without a main camera the last aim stays as it was.
void LauncherAim::CreateShooterLine(Vec3 touchPosition) {
    engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr) return;
    engine::Physics& physics = world().physics();
    // Leaves the helpers out, so the slots' own colliders cannot stop the aim. SetTarget casts
    // against just that layer instead.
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
        // The order matters in each branch without a landing slot: DisableLine clears the target
        // and hides the line, then DrawLine shows it again and, finding no target, dims it.
        EndLineAtFieldTop(g, direction);
        DrawLine();
        return;
    }
    // Lifted off the surface by a hair, so that the cast after a bounce does not start on the wall
    // it has just met.
    hitPoint = hit->point + hit->normal * lineSensitivity;
    // With the gun at height -4 the hit must be at -3.4 or higher. A lower aim shows no line and
    // leaves the gun turned as it was.
    if (hitPoint.y < g.y + kMinAimRise) {
        DisableLine();
        return;
    }
    points.emplace_back(hitPoint, 0.0f);
    if (IsTagged(*hit, "Bubble")) {
        SetTarget(g, direction, *hit);
    } else if (IsTagged(*hit, "Border")) {
        const Vec2 n = hit->normal;
        // Mirrors the aim about the wall's normal. Going (0.6, 0.8) into a wall with normal (-1,
        // 0), the dot product is -0.6 and the result is (-0.6, 0.8): the sideways part turns
        // round, the climb stays.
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
        // The search starts at the wall, so slots crossed before the bounce are not considered.
        SetTarget(borderHitPoint, mirrorDirection, *hit);
        points.emplace_back(hit->point, 0.0f);
    }
    DrawLine();
}

void LauncherAim::EndLineAtFieldTop(Vec2 from, Vec2 along) {
    // An aim that is level or falling never reaches the top, and one starting at or above it has
    // nothing left to draw; the line then gets no further point.
    if (along.y <= 0.0f || from.y >= fieldTop) return;
    // Scales the direction until its rise covers the height left. From (0, -4) along (0.6, 0.8) to
    // a top at 4, the factor is 8 / 0.8 = 10 and the line ends at (6, 4).
    points.emplace_back(from + along * ((fieldTop - from.y) / along.y), 0.0f);
}

void LauncherAim::DrawLine() {
    // Without a landing slot the release fires nothing: the line says so, dimmed and marked
    // at its end.
    const bool lands = isTargetEnable;
    lineRenderer->SetEnabled(true);
    lineRenderer->SetPositions(points);
    lineRenderer->color = lands ? engine::Color::White() : noLandingLineColor;
    noLandingSignEffect->SetActive(!lands && points.size() > 1);
    if (points.size() > 1) {
        // On the line just short of its end, so the mark stays whole inside the walls and
        // under the score bar.
        const Vec2 end = points.back().xy();
        const Vec2 before = points[points.size() - 2].xy();
        // Never longer than the last stretch, so the mark cannot slip back past the corner before
        // it: on a stretch of 0.2 an inset of 0.35 becomes 0.2.
        const float inset = std::min(noLandingSignInset, Vec2::Distance(end, before));
        noLandingSignEffect->SetPosition(Vec3{end - (end - before).Normalized() * inset, 0.0f});
    }
    // The gun follows the first stretch of the aim, not the one after a bounce.
    shooterGun->SetRotation(engine::AngleOfUp(direction));
}

// The pointer leads into the list and holds only until CreateHelpers fills it again, which is why
// SetTarget copies what it finds.
const TargetNeighborInfo* LauncherAim::FindTargetInfo(const GameObject* helper) const {
    for (const auto& [object, info] : targetNeighborInfos) {
        if (object.get() == helper) return &info;
    }
    return nullptr;
}

// Decides what the shot is for. A fireball takes the bubble that was hit; anything else takes the
// last free slot crossed before that bubble. Success or failure is left in isTargetEnable, which
// DrawLine reads afterwards.
void LauncherAim::SetTarget(Vec2 startPos, Vec2 rayDirection, const engine::RaycastHit& hitBubble) {
    const Bubble* loaded = Loaded();
    if (loaded != nullptr && loaded->type == BubbleTypes::FIREBALL) {
        Bubble* target = hitBubble.collider ? hitBubble.collider->GetComponent<Bubble>() : nullptr;
        // Only a bubble of the field can be a target: blockers and falling bubbles are not.
        if (target == nullptr || !rows->Holds(*target)) {
            isTargetEnable = false;
            return;
        }
        targetBubble = target;
        isTargetEnable = true;
        CreateFireballSigns();
        return;
    }
    // Reaches only as far as the bubble that was hit, so slots behind it are not found.
    world().physics().RaycastAll(startPos, rayDirection, hitBubble.distance, crossed_,
                                 layerShooterHelper);
    const engine::RaycastHit* best = nullptr;
    float bestDistance = -1.0f;
    for (const engine::RaycastHit& h : crossed_) {
        // Helpers missing from the current list are passed over, so the lookup for the chosen one
        // below cannot come back null.
        if (!h.collider || FindTargetInfo(&h.collider->gameObject()) == nullptr) continue;
        // Measured from the gun even after a bounce. Squares keep the order of the distances: for
        // helpers 3, 4 and 5 away it compares 9, 16 and 25 and keeps the last.
        const float d = Vec2::SqrDistance(h.point, shooterGunCenterPosition);
        if (d > bestDistance) {
            bestDistance = d;
            best = &h;
        }
    }
    if (best == nullptr) {
        isTargetEnable = false;
        shooterSignEffect->SetActive(false);
        return;
    }
    GameObject& helper = best->collider->gameObject();
    shooterSignEffect->SetActive(true);
    isTargetEnable = true;
    targetNeighbor = *FindTargetInfo(&helper);
    // The marker's position stands for the slot shown last. The magnet signs are rebuilt only when
    // the slot changes, not on every frame of the aim.
    if (shooterSignEffect->position() != helper.position()) {
        shooterSignEffect->SetPosition(helper.position());
        if (loaded != nullptr && loaded->type == BubbleTypes::BUBBLE) BubbleMagnetSignControl();
    }
    if (loaded != nullptr && loaded->type == BubbleTypes::ELECTRIC) CreateElectricSigns();
}

void LauncherAim::CreateFireballSigns() {
    Bubble& target = *targetBubble;
    // The group sits on its target, so its position tells whether the signs already belong to this
    // bubble and can stay.
    if (fireballSignsParent && fireballSignsParent->position() == target.gameObject().position()) {
        return;
    }
    if (fireballSignsParent) world().Destroy(fireballSignsParent.get());
    GameObject& group = world().CreateObject("Fireball Signs Parent");
    group.SetPosition(target.gameObject().position());
    fireballSignsParent = &group;
    for (const Neighbor& n : rows->NeighborsOf(target)) {
        if (n.outOfArea) continue;
        GameObject* sign = nullptr;
        // A taken slot gets the burning sign, a free one a copy of the landing marker.
        if (n.bubble) {
            sign = &world().Instantiate(*fireballSignEffect, Vec3{n.center, 0.0f});
        } else {
            sign = &world().Instantiate(*shooterSignEffect, Vec3{n.center, 0.0f});
            // The marker itself may be hidden when it is copied, so the copy is switched on.
            sign->SetActive(true);
        }
        sign->SetParent(&group);
    }
    world().Instantiate(*fireballSignEffect, target.gameObject().position()).SetParent(&group);
}

void LauncherAim::CreateElectricSigns() {
    // The same test as for the fireball, with the landing slot's centre as the group's position.
    // It lets SetTarget call this on every aim.
    if (bubbleElectricSignsParent &&
        bubbleElectricSignsParent->position().xy() == targetNeighbor.center) {
        return;
    }
    if (bubbleElectricSignsParent) world().Destroy(bubbleElectricSignsParent.get());
    GameObject& group = world().CreateObject("Bubble Electric Signs Parent");
    group.SetPosition(Vec3{targetNeighbor.center, 0.0f});
    bubbleElectricSignsParent = &group;
    for (Bubble* b :
         rows->GetEmptyNeighborBubbles(targetNeighbor.rowIndex, targetNeighbor.bubbleIndex)) {
        world().Instantiate(*fireballSignEffect, b->gameObject().position()).SetParent(&group);
    }
}

// Marks the bubbles around each magnet that touches the landing slot, with an arrow from each
// towards its magnet. The old groups go first, so a slot without magnets ends with no arrows.
void LauncherAim::BubbleMagnetSignControl() {
    for (const auto& g : bubbleMagnetSignsParents) {
        if (g) world().Destroy(g.get());
    }
    bubbleMagnetSignsParents.clear();
    std::vector<Bubble*> magnets;
    for (Bubble* b :
         rows->GetEmptyNeighborBubbles(targetNeighbor.rowIndex, targetNeighbor.bubbleIndex)) {
        if (b->type == BubbleTypes::MAGNET) magnets.push_back(b);
    }
    if (magnets.empty()) return;
    std::vector<const Bubble*> marked;
    for (Bubble* m : magnets) {
        GameObject* group = nullptr;
        for (const Neighbor& n : rows->NeighborsOf(*m)) {
            const Bubble* b = n.bubble.get();
            if (b == nullptr) continue;
            // A magnet beside another magnet gets no arrow.
            if (std::find(magnets.begin(), magnets.end(), b) != magnets.end()) continue;
            // A bubble next to two magnets is marked once, for the magnet that comes first in the
            // list.
            if (std::find(marked.begin(), marked.end(), b) != marked.end()) continue;
            // Made at the first arrow, so a magnet with nothing new to mark leaves no empty group.
            if (group == nullptr) {
                group = &world().CreateObject("Magnet Sign Effect Parent");
                group->SetPosition(m->gameObject().position());
            }
            // With the magnet at (1, 2) and the bubble at (0, 2) this is (1, 0), an arrow pointing
            // right.
            const Vec2 towards = (m->gameObject().position().xy() - n.center).Normalized();
            GameObject& arrow = world().Instantiate(*magnetSignEffect, Vec3{n.center, 0.0f},
                                                    engine::AngleOfRight(towards));
            arrow.SetParent(group);
            marked.push_back(b);
        }
        if (group != nullptr) bubbleMagnetSignsParents.emplace_back(group);
    }
}

void LauncherAim::DisableLine() {
    isTargetEnable = false;
    shooterSignEffect->SetActive(false);
    noLandingSignEffect->SetActive(false);
    lineRenderer->SetEnabled(false);
    if (fireballSignsParent) world().Destroy(fireballSignsParent.get());
    // Cleared at once, so the next aim builds new signs instead of comparing its target with a
    // group on its way out.
    fireballSignsParent = nullptr;
    if (bubbleElectricSignsParent) world().Destroy(bubbleElectricSignsParent.get());
    bubbleElectricSignsParent = nullptr;
    for (const auto& g : bubbleMagnetSignsParents) {
        if (g) world().Destroy(g.get());
    }
    bubbleMagnetSignsParents.clear();
}

// The helpers are a snapshot of the free slots: once the field has changed, the aim finds the new
// slots only after this has run again.
void LauncherAim::CreateHelpers() {
    if (shooterHelperParent) {
        // Out of the physics at once, so no cast can meet a helper the map no longer names.
        shooterHelperParent->SetActive(false);
        world().Destroy(shooterHelperParent.get());
    }
    GameObject& parent = world().CreateObject("Helpers", &gameObject());
    parent.SetPosition(Vec3{});
    shooterHelperParent = &parent;
    availableNeighbors = rows->GetAvailableNeighbors();
    targetNeighborInfos.clear();
    for (const Neighbor& n : availableNeighbors) {
        GameObject& helper = world().Instantiate(*templateShooterHelper, Vec3{n.center, 0.0f});
        helper.SetParent(&parent);
        // Ties the helper's object to its slot, which is how SetTarget gets from a collider back
        // to a row and place.
        targetNeighborInfos.emplace_back(
            &helper, TargetNeighborInfo{n.rowIndex, n.bubbleIndex, helper.position().xy()});
    }
    CreateBlockers();
}

// Runs after the helpers' parent is made, since the blockers hang under it and go with it at the
// next rebuild. A side for which the field gives no bubble gets no blocker.
void LauncherAim::CreateBlockers() {
    if (Bubble* right = rows->GetBlockerBubble(true)) {
        GameObject& blocker =
            world().Instantiate(*templateShooterBlocker, right->gameObject().position());
        shooterBlockerRight = &blocker;
        blocker.SetParent(shooterHelperParent.get());
    }
    if (Bubble* left = rows->GetBlockerBubble(false)) {
        GameObject& blocker =
            world().Instantiate(*templateShooterBlocker, left->gameObject().position());
        shooterBlockerLeft = &blocker;
        blocker.SetParent(shooterHelperParent.get());
        // Both sides share one template; the left one is turned half round to face the other way.
        blocker.SetLocalRotation(blocker.localRotation() + 180.0f);
    }
}

void LauncherAim::DestroyShooterBlockers() {
    // Goes over the members' addresses, so that setting null below clears the members themselves
    // and not copies.
    for (auto* blocker : {&shooterBlockerLeft, &shooterBlockerRight}) {
        if (*blocker) {
            (*blocker)->SetActive(false);
            world().Destroy(blocker->get());
        }
        *blocker = nullptr;
    }
}

void LauncherAim::ChangeLineDotTexture() {
    const Bubble* loaded = Loaded();
    // With nothing loaded the line keeps the texture it had.
    if (loaded == nullptr) return;
    const int last = static_cast<int>(lineDotTextures.size()) - 1;
    // Anything but a numbered bubble keeps this last entry.
    int i = last;
    if (loaded->type == BubbleTypes::BUBBLE) {
        i = 0;
        // Counts the halvings down to 2 or 3: 2 gives 0, 4 gives 1 and 16 gives 3. With eight
        // textures the numbers end at entry 6, so 256, which counts to 7, shares the entry of 128.
        for (int v = loaded->value; v > 3; v /= 2)
            ++i;
        // Numbers past the textures share the last number texture; the last entry is the
        // specials'.
        i = std::min(i, last - 1);
    }
    lineRenderer->texture = lineDotTextures[static_cast<size_t>(i)];
}

}  // namespace twofold
