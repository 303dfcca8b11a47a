// The splash: setup at once, then the menu after loadTime or a press.
#include "menus/SplashControl.h"

#include "merge/SoundControl.h"
#include "persistence/SaveLoad.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "rules/SceneIndex.h"
#include "services/GameServicesManager.h"

namespace twofold {

void SplashControl::OnStart() {
    world().application().SetTargetFrameRate(TARGET_FRAME_RATE);
    store->SetFirstData();
}

void SplashControl::OnUpdate() {
    elapsedTime += world().clock().deltaTimeExact();
    // Strictly past loadTime; the slack keeps the sum's rounding dust from deciding, so a
    // second of 1/60 s frames leaves on the 61st.
    constexpr double kRoundingSlack = 1e-6;
    if (loadTime + kRoundingSlack < elapsedTime || world().input().anyKeyDown()) LoadMenu();
}

void SplashControl::ApplySoundAndSignIn(SoundControl& sound, GameServicesManager& gameServices) {
    sound.SetSound();
    sound.SetMusic();
    gameServices.SetGamePlayCenter();
}

void SplashControl::CheckWired() const {
    RequireWired("SplashControl",
                 {{"sound", sound}, {"gameServices", gameServices}, {"store", store}});
}

void SplashControl::LoadMenu() {
    if (isLoading_) return;
    isLoading_ = true;
    ApplySoundAndSignIn(*sound, *gameServices);
    world().LoadScene(SceneIndex::MENU);
}

}  // namespace twofold
