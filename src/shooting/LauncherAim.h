// The launcher's aim: turns a touch into a line from the gun with at most one wall bounce,
// finds the landing slot among the helpers laid on the field's free slots (or, for a
// fireball, the bubble it burns), and shows the signs of what the shot will do.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "grid/Bubble.h"
#include "grid/Neighbor.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/PhysicsTypes.h"
#include "platform/Ref.h"
#include "platform/Texture.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"
#include "shooting/TargetNeighborInfo.h"

namespace twofold {

class Rows;
class LauncherLoader;

class LauncherAim : public engine::ComponentOf<LauncherAim> {
public:
    // Set by the scene.
    // The field the launcher aims at and loads against, handed in by the scene builder.
    engine::Ref<Rows> rows;
    engine::Ref<engine::GameObject> shooterGun;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<LauncherLoader> loader;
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
    // Where an aim that meets nothing leaves the field at its top: its line ends there.
    float fieldTop = 0.0f;
    engine::Ref<engine::GameObject> magnetSignEffect;
    uint32_t layerShooterHelper = 0;
    // Indexed by the loaded number (2 gives 0, each doubling one more, numbers past the last
    // number entry share it); the last entry is for fireballs and electric bubbles.
    std::vector<engine::TexturePtr> lineDotTextures;
    float lineSensitivity = 0.01f;

    // The aim found last.
    engine::Vec2 mousePosition;
    engine::Vec2 shooterGunCenterPosition;
    engine::Vec2 direction;
    engine::Vec2 mirrorDirection;
    std::optional<engine::RaycastHit> hit;
    engine::Vec2 hitPoint;
    engine::Vec2 borderHitPoint;
    // The line's corners: the gun, the wall, the end.
    std::vector<engine::Vec3> points;
    // A fireball's target, or a bubble's landing slot; isTargetEnable says one was found.
    engine::Ref<Bubble> targetBubble;
    TargetNeighborInfo targetNeighbor;
    bool isTargetEnable = false;

    // The helpers on the free slots, and the blockers beside the walls' outermost bubbles.
    engine::Ref<engine::GameObject> shooterHelperParent;
    std::vector<Neighbor> availableNeighbors;
    std::vector<std::pair<engine::Ref<engine::GameObject>, TargetNeighborInfo>> targetNeighborInfos;
    engine::Ref<engine::GameObject> shooterBlockerLeft;
    engine::Ref<engine::GameObject> shooterBlockerRight;
    engine::Ref<engine::GameObject> fireballSignsParent;
    engine::Ref<engine::GameObject> bubbleElectricSignsParent;
    std::vector<engine::Ref<engine::GameObject>> bubbleMagnetSignsParents;

    void CreateShooterLine(engine::Vec3 touchPosition);
    // Drops the aim: no target, no line, no signs.
    void DisableLine();
    void ChangeLineDotTexture();
    // Lays the helpers on the field's free slots again, and the blockers.
    void CreateHelpers();
    void DestroyShooterBlockers();

protected:
    void OnCreate() override;
    void OnStart() override;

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
    const Bubble* Loaded() const;

    // The helpers the aim crosses, kept from frame to frame so aiming allocates nothing.
    std::vector<engine::RaycastHit> crossed_;
};

}  // namespace twofold
