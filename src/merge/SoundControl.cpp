// The sound control.
#include "merge/SoundControl.h"

#include <utility>

#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "rules/GameConstants.h"

namespace twofold {

// Keeps one sound object across scene loads and plays clips by index through it. PlaySound sends
// destroy sounds to their own channel at a climbing pitch, holds back drop sounds that come too
// close together, and notes each index it accepts until TakePlayed empties the list. Delayed calls
// end the pitch climb and the hold. SetSound copies the stored switch into IsSoundOn, which
// PlaySound obeys, while SetMusic reads the store itself.
void SoundControl::OnCreate() {
    world().DontDestroyOnLoad(&gameObject());
    if (!instance_) {
        instance_ = this;
    } else if (instance_.get() != this) {
        world().Destroy(&gameObject());
    }
}

void SoundControl::PlaySound(int soundIndex) {
    if (!IsSoundOn) return;
    if (soundIndex < 0 || soundIndex >= SoundIndex::COUNT) return;
    // An index past the end of clips yields null: nothing is heard, but the pitch, the throttle
    // and the played list still move on.
    const auto& clip = static_cast<size_t>(soundIndex) < clips.size()
                           ? clips[static_cast<size_t>(soundIndex)]
                           : nullptr;
    if (soundIndex == SoundIndex::BUBBLE_DESTROY) {
        engine::AudioSource* channel = audioSourceSoundBubbleDestroy.get();
        if (channel) channel->pitch = bubbleDestroyPitch;
        // Each destroy sound restarts the delay, so the pitch returns to 1 only after a pause. By
        // default a quick series plays at 1.0, 1.2, 1.4 and so on.
        CancelInvoke("ResetBubbleDestroyPitch");
        Invoke("ResetBubbleDestroyPitch", GameConstants::MERGED_BUBBLE_DESTROY_DURATION + 0.1,
               [this] { ResetBubbleDestroyPitch(); });
        bubbleDestroyPitch += bubbleDestroyPitchIncreaseAmount;
        if (channel) {
            channel->volume = VOLUME[static_cast<size_t>(soundIndex)];
            if (clip) channel->PlayOneShot(clip);
        }
        played_.push_back(soundIndex);
        return;
    }
    if (soundIndex == SoundIndex::BUBBLE_DROP) {
        // A drop sound held back here is not recorded as played either.
        if (!isPlayBubbleDropSound) return;
        isPlayBubbleDropSound = false;
        Invoke("EnableBubbleDropSound", bubbleDropSoundTime, [this] { EnableBubbleDropSound(); });
    }
    if (engine::AudioSource* channel = audioSourceSound.get()) {
        channel->volume = VOLUME[static_cast<size_t>(soundIndex)];
        if (clip) channel->PlayOneShot(clip);
    }
    played_.push_back(soundIndex);
}

bool SoundControl::StoredSoundOn() const {
    // A stored value other than 1 counts as off.
    return store->GetInt(Settings::IS_SOUND_ON) == 1;
}

void SoundControl::SetSound() {
    IsSoundOn = StoredSoundOn();
}

void SoundControl::SetMusic() {
    engine::AudioSource* music = audioSourceMusic.get();
    if (music == nullptr) return;
    if (StoredSoundOn()) {
        if (!music->isPlaying()) music->Play();
    } else {
        music->Stop();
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
