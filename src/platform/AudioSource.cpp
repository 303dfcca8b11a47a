// Sound channels on scene objects, played through the world's audio device.
#include "platform/AudioSource.h"

#include "platform/World.h"

namespace engine {

// Turns a scene object's sound settings into voices on the world's device. One id is kept for the
// main clip and a list for the one-shots; Stop and isPlaying go through both, and disabling the
// component ends them all. A copy starts with neither, so it cannot stop its original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop) {}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !clip)
        return;
    AudioDevice& device = world().audio();
    // The old voice is stopped first because its id is overwritten below, after which Stop could
    // no longer reach it.
    if (main_ != 0)
        device.Stop(main_);
    main_ = device.Play(clip, volume, pitch, loop);
}

void AudioSource::Stop() {
    // Tests only for being alive: SetEnabled clears the flag before the world is told, so a test
    // for enabled would make OnDisable leave sounds running.
    if (!IsAlive())
        return;
    AudioDevice& device = world().audio();
    if (main_ != 0)
        device.Stop(main_);
    for (VoiceId voice : oneShots_)
        device.Stop(voice);
    main_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled() || !oneShot)
        return;
    // Ended one-shots are dropped only here, so the list shrinks when the next one starts.
    Forget();
    VoiceId voice = world().audio().Play(oneShot, volume * volumeScale, pitch, false);
    if (voice != 0)
        oneShots_.push_back(voice);
}

bool AudioSource::isPlaying() const {
    if (!IsAlive())
        return false;
    const AudioDevice& device = world().audio();
    if (main_ != 0 && device.IsPlaying(main_))
        return true;
    for (VoiceId voice : oneShots_) {
        if (device.IsPlaying(voice))
            return true;
    }
    return false;
}

void AudioSource::OnDisable() {
    Stop();
}

// Drops the one-shots that have ended, so a busy channel keeps a short list.
void AudioSource::Forget() {
    const AudioDevice& device = world().audio();
    std::erase_if(oneShots_, [&](VoiceId voice) { return !device.IsPlaying(voice); });
}

}  // namespace engine
