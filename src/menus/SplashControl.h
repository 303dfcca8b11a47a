// The splash screen's component: asks for 60 frames per second, runs the first-run setup,
// and after loadTime seconds (or at the first press) applies the sound setting, starts the
// game-services sign-in and opens the menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class GameServicesManager;
class SaveLoad;
class SoundControl;

class SplashControl : public engine::ComponentOf<SplashControl> {
public:
    // Seconds the splash stays unless a key or button is pressed; set by the scene.
    float loadTime = 1.0f;
    // Summed in double: a float sum of 1/60 s frames drifts by a frame either way.
    double elapsedTime = 0.0;
    // The live sound control and game services; set by the scene.
    engine::Ref<SoundControl> sound;
    engine::Ref<GameServicesManager> gameServices;
    // The store the first-run setup writes.
    engine::Ref<SaveLoad> store;

    static constexpr int TARGET_FRAME_RATE = 60;

    // What the splash does as it hands over to the menu: the sound switch and the music
    // follow the stored setting, and the game-services sign-in starts.
    static void ApplySoundAndSignIn(SoundControl& sound, GameServicesManager& gameServices);

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // Hands over to the menu once; the load itself happens at the end of the frame.
    void LoadMenu();
    bool isLoading_ = false;
};

}  // namespace twofold
