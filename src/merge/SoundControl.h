// The game's one sound component: plays clips by SoundIndex at their fixed volumes, ramps the
// pitch of quick destroy sounds, throttles drop sounds, and runs the music by the sound switch.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "merge/SoundIndex.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class SaveLoad;

class SoundControl : public engine::ComponentOf<SoundControl> {
public:
    engine::Ref<engine::AudioSource> audioSourceMusic;
    engine::Ref<engine::AudioSource> audioSourceSound;
    engine::Ref<engine::AudioSource> audioSourceSoundBubbleDestroy;
    // One clip per SoundIndex, in index order.
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    // Holds the sound setting; set by the scene.
    engine::Ref<SaveLoad> store;
    bool IsSoundOn = true;
    static constexpr std::array<float, SoundIndex::COUNT> VOLUME = {
        1.0f, 1.0f, 0.4f, 0.4f, 0.2f, 0.5f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0.5f,
        0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f, 0.3f, 0.3f, 0.6f, 0.3f, 0.3f};
    float bubbleDestroyPitch = 1.0f;
    float bubbleDestroyPitchIncreaseAmount = 0.2f;
    float bubbleDropSoundTime = 0.1f;
    bool isPlayBubbleDropSound = true;

    // The live instance, registered by the first one created; null before.
    static SoundControl* Instance() { return instance_.get(); }
    void PlaySound(int soundIndex);
    // IsSoundOn from the stored sound setting ("isSoundOn" holding 1).
    void SetSound();
    // Starts the music when the stored sound setting is on, stops it otherwise.
    void SetMusic();
    void ResetBubbleDestroyPitch();
    void EnableBubbleDropSound();

    // The clips played since the last call, by index, oldest first (for the script dump).
    std::vector<int> TakePlayed();

protected:
    void OnCreate() override;

private:
    bool StoredSoundOn() const;

    static inline engine::Ref<SoundControl> instance_;
    std::vector<int> played_;
};

}  // namespace twofold
