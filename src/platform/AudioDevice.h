// Where sound goes: the backend's mixer, a recorder for tests and the headless run, or silence.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/AudioClip.h"

namespace engine {

// One playing sound on a device; 0 names no sound. Ids are unique for the whole run, so an id
// kept across a change of device never names a sound of the new one.
using VoiceId = uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip at volume (0 to 1) and pitch (1 is the clip's own speed; 2 plays it an
    // octave higher in half the time), once or looping until stopped. Returns 0 when nothing
    // plays.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                         bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // A device that plays nothing.
    static std::unique_ptr<AudioDevice> Silent();

protected:
    static VoiceId NextVoiceId();
};

}  // namespace engine
