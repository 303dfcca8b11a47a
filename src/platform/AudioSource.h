// A sound channel on a scene object: a clip with volume, pitch and looping, and one-shot sounds
// that overlap whatever still plays on it.
#pragma once

#include <memory>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/Component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    AudioSource() = default;
    // A copy takes the settings, never the sounds its original is playing.
    AudioSource(const AudioSource& other);

    // Plays clip from its start (looping when loop is set), ending the clip this source was
    // playing. Volume and pitch are read now: later changes touch only later plays.
    void Play();
    // Ends every sound of this source, one-shots included.
    void Stop();
    // Plays a clip once at volume × volumeScale and the current pitch, overlapping every
    // sound still playing on this source.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    // True while any sound of this source plays.
    bool isPlaying() const;

protected:
    void OnDisable() override;

private:
    void Forget();

    VoiceId main_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
