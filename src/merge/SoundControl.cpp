// The sound control.
#include "merge/SoundControl.h"

#include <utility>

#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "rules/GameConstants.h"
#include "rules/RequireWired.h"

namespace twofold {

void SoundControl::CheckWired() const {
    RequireWired("SoundControl",
                 {{"audioSourceMusic", audioSourceMusic},
                  {"audioSourceSound", audioSourceSound},
                  {"audioSourceSoundBubbleDestroy", audioSourceSoundBubbleDestroy}});
}

void SoundControl::PlaySound(int soundIndex) {
    if (!IsSoundOn) return;
    if (soundIndex < 0 || soundIndex >= SoundIndex::COUNT) return;
    const auto& clip = static_cast<size_t>(soundIndex) < clips.size()
                           ? clips[static_cast<size_t>(soundIndex)]
                           : nullptr;
    if (soundIndex == SoundIndex::BUBBLE_DESTROY) {
        engine::AudioSource& channel = *audioSourceSoundBubbleDestroy;
        channel.pitch = bubbleDestroyPitch;
        CancelInvoke("ResetBubbleDestroyPitch");
        Invoke("ResetBubbleDestroyPitch", GameConstants::MERGED_BUBBLE_DESTROY_DURATION + 0.1,
               [this] { ResetBubbleDestroyPitch(); });
        bubbleDestroyPitch += bubbleDestroyPitchIncreaseAmount;
        channel.volume = VOLUME[static_cast<size_t>(soundIndex)];
        if (clip) channel.PlayOneShot(clip);
        played_.push_back(soundIndex);
        return;
    }
    if (soundIndex == SoundIndex::BUBBLE_DROP) {
        if (!isPlayBubbleDropSound) return;
        isPlayBubbleDropSound = false;
        Invoke("EnableBubbleDropSound", bubbleDropSoundTime, [this] { EnableBubbleDropSound(); });
    }
    audioSourceSound->volume = VOLUME[static_cast<size_t>(soundIndex)];
    if (clip) audioSourceSound->PlayOneShot(clip);
    played_.push_back(soundIndex);
}

bool SoundControl::StoredSoundOn() const {
    return store->GetInt(Settings::IS_SOUND_ON) == 1;
}

void SoundControl::SetSound() {
    IsSoundOn = StoredSoundOn();
}

void SoundControl::SetMusic() {
    engine::AudioSource& music = *audioSourceMusic;
    if (StoredSoundOn()) {
        if (!music.isPlaying()) music.Play();
    } else {
        music.Stop();
    }
}

void SoundControl::ResetBubbleDestroyPitch() {
    bubbleDestroyPitch = 1.0f;
}

void SoundControl::EnableBubbleDropSound() {
    isPlayBubbleDropSound = true;
}

std::vector<int> SoundControl::TakePlayed() {
    return std::exchange(played_, {});
}

}  // namespace twofold
