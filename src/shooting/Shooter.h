// The launcher: turns a one-finger drag into an aim with at most one wall bounce, picks the
// landing slot, fires, flies the bubble, hands it to the grid, and sequences the turns.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "grid/Bubble.h"
#include "grid/Neighbor.h"
#include "platform/Animator.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/PhysicsTypes.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Texture.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"
#include "shooting/TargetNeighborInfo.h"
#include "shooting/Turn.h"

namespace twofold {

class BubbleBasket;
class Bubbles;
class GameControl;
class Scores;

class Shooter : public engine::ComponentOf<Shooter> {
public:
    engine::Ref<engine::GameObject> templateShooterHelper;
    engine::Ref<engine::GameObject> templateShooterBlocker;
    // The landing marker, moved and shown; also copied as the fireball's empty-slot sign.
    engine::Ref<engine::GameObject> shooterSignEffect;
    engine::Ref<engine::GameObject> fireballSignEffect;
    // The mark at the end of an aim that finds no landing slot; its line is drawn dimmed.
    engine::Ref<engine::GameObject> noLandingSignEffect;
    // How far back from the line's end the mark sits.
    float noLandingSignInset = 0.35f;
    engine::Color noLandingLineColor = engine::Color::White().WithAlpha(0.4f);
    // Where an aim that meets nothing leaves the field at its top: its line ends there. Set
    // by the scene.
    float fieldTop = 0.0f;
    engine::Ref<engine::GameObject> magnetSignEffect;
    engine::Ref<engine::GameObject> gunSmokeEffect;
    engine::Ref<engine::GameObject> shooterGun;
    uint32_t layerShooterHelper = 0;
    // Indexed by the loaded number (2 gives 0, each doubling one more, numbers past the last
    // number entry share it); the last entry is for fireballs and electric bubbles.
    std::vector<engine::TexturePtr> lineDotTextures;
    float moveSpeed = 40.0f;
    float lineSensitivity = 0.01f;
    engine::Ref<engine::GameObject> shooterBlockerLeft;
    engine::Ref<engine::GameObject> shooterBlockerRight;

    engine::Ref<GameControl> gameControl;
    engine::Ref<Bubbles> bubbles;
    engine::Ref<BubbleBasket> bubbleBasket;
    engine::Ref<Scores> scores;
    engine::Ref<engine::Animator> animGun;
    engine::Ref<engine::LineRenderer> lineRenderer;

    engine::Vec2 mousePosition;
    engine::Vec2 shooterGunCenterPosition;
    engine::Vec2 direction;
    engine::Vec2 mirrorDirection;
    std::optional<engine::RaycastHit> hit;
    engine::Vec2 hitPoint;
    std::vector<engine::Vec3> points;
    engine::Ref<engine::GameObject> shooterHelperParent;
    engine::Ref<engine::GameObject> fireballSignsParent;
    engine::Ref<engine::GameObject> bubbleElectricSignsParent;
    std::vector<engine::Ref<engine::GameObject>> bubbleMagnetSignsParents;
    engine::Ref<Bubble> shooterBubble;
    engine::Ref<Bubble> shooterBubbleHide;
    engine::Ref<Bubble> nextBubble;
    std::vector<std::pair<engine::Ref<engine::GameObject>, TargetNeighborInfo>> targetNeighborInfos;
    engine::Ref<Bubble> targetBubble;
    TargetNeighborInfo targetNeighbor;
    bool isTargetEnable = false;
    std::vector<Neighbor> availableNeighbors;
    engine::Vec2 borderHitPoint;

    // The turn's phase, the holds on the launcher and the loads to come: read by the game,
    // changed only through its transitions.
    Turn& turn() { return turn_; }
    const Turn& turn() const { return turn_; }

    // --- Aiming ---
    bool SwapControl(engine::Vec3 touchPosition);
    bool BonusElectricControl(engine::Vec3 touchPosition);
    void CreateShooterLine(engine::Vec3 touchPosition);
    void DisableLine();
    void ChangeLineDotTexture();
    void CreateHelpers();
    void DestroyShooterBlockers();

    // --- The shot and the turn ---
    void Shoot();
    void SetFirstBubble(Bubble& bubble);
    void SetNextBubble(Bubble& bubble);
    void ChangeBubble(Bubble& bubble);
    // Loads bubble at once in place of the loaded one, and of the number a loaded fireball
    // hides, as the change-bubble bonus does; a replaced bonus bubble gives the row timer
    // back. The replaced bubble plays its death, or goes at once when isDestroyImmediate.
    void ReplaceLoaded(Bubble& bubble, bool isDestroyImmediate);
    void SetBonusBubble(Bubble& bubble);
    void SetBubbleFireball(Bubble& bubble);
    void AddTimeUpRow();
    void GameOver();
    engine::Routine WaitForNextShoot();
    // Puts the next bubble into the gun, highlights its equals and rebuilds the landing
    // targets.
    void SetShooterBubble();

protected:
    void OnCreate() override;
    void OnStart() override;
    // The input step.
    void OnUpdate() override;

private:
    void SetTarget(engine::Vec2 startPos, engine::Vec2 rayDirection,
                   const engine::RaycastHit& hitBubble);
    void CreateFireballSigns();
    void CreateElectricSigns();
    void BubbleMagnetSignControl();
    void CreateBlockers();
    // Ends the line where the aim from this point leaves the field at its top.
    void EndLineAtFieldTop(engine::Vec2 from, engine::Vec2 along);
    void DrawLine();
    const TargetNeighborInfo* FindTargetInfo(const engine::GameObject* helper) const;

    void CreateGunSmoke();
    // heldRowTimer: the loaded bonus bubble holds the row timer until it lands.
    void CreateBackup(bool heldRowTimer);
    void SetBubbleMovePoints();
    engine::Routine MoveBubble();
    void FireballShootEnd();
    void BubbleElectricShootEnd();
    void LoadIntoGun(Bubble& bubble);
    bool IsSpecialLoaded() const;
    // The number a loaded fireball keeps hidden, or nullptr.
    Bubble* HiddenBubble() const;
    engine::GameObject* ProbeTouch(engine::Vec3 touchPosition) const;

    Turn turn_;
};

}  // namespace twofold
