// The launcher: the turn it plays and the touch input that drives it. Its aim, its shot and
// its loading are the components beside it; the calls the rest of the game makes pass
// through to them.
#pragma once

#include "grid/Bubble.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"
#include "shooting/LauncherAim.h"
#include "shooting/LauncherFlight.h"
#include "shooting/LauncherLinks.h"
#include "shooting/LauncherLoader.h"
#include "shooting/Turn.h"

namespace twofold {

class Shooter : public engine::ComponentOf<Shooter> {
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> shooterGun;
    engine::Ref<LauncherAim> aim;
    engine::Ref<LauncherFlight> flight;
    engine::Ref<LauncherLoader> loader;
    LauncherLinks links;

    // The turn's phase, the holds on the launcher and the loads to come: read by the game,
    // changed only through its transitions.
    Turn& turn() { return turn_; }
    const Turn& turn() const { return turn_; }

    // A touch on the basket swaps, unless a bonus bubble has to be fired; true when the
    // touch was on the basket.
    bool SwapControl(engine::Vec3 touchPosition);
    // A touch on the bonus basket loads an owned electric bubble; true when it was there.
    bool BonusElectricControl(engine::Vec3 touchPosition);
    void CreateShooterLine(engine::Vec3 touchPosition) { aim->CreateShooterLine(touchPosition); }
    void DisableLine() { aim->DisableLine(); }
    void CreateHelpers() { aim->CreateHelpers(); }
    void Shoot() { flight->Shoot(); }
    void SetFirstBubble(Bubble& bubble) { loader->SetFirstBubble(bubble); }
    void SetNextBubble(Bubble& bubble) { loader->SetNextBubble(bubble); }
    void ChangeBubble(Bubble& bubble) { loader->ChangeBubble(bubble); }
    void ReplaceLoaded(Bubble& bubble, bool isDestroyImmediate) {
        loader->ReplaceLoaded(bubble, isDestroyImmediate);
    }
    void SetBonusBubble(Bubble& bubble) { loader->SetBonusBubble(bubble); }
    void SetBubbleFireball(Bubble& bubble) { loader->SetBubbleFireball(bubble); }
    void AddTimeUpRow() { loader->AddTimeUpRow(); }
    void GameOver();
    // A full-screen advertisement covers the game and holds the launcher.
    bool IsHeldByAd() const { return links.isHeldByAd(); }

protected:
    void OnCreate() override;
    // The input step.
    void OnUpdate() override;

private:
    engine::GameObject* ProbeTouch(engine::Vec3 touchPosition) const;

    Turn turn_;
};

}  // namespace twofold
