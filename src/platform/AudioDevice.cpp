// The silent audio device and voice ids.
#include "platform/AudioDevice.h"

#include <atomic>

namespace engine {

namespace {
// Provides a device on which nothing sounds: Play returns 0, which callers take as no voice to
// stop or ask about. NextVoiceId counts up from 1, leaving 0 free for that meaning.
class SilentAudioDevice final : public AudioDevice {
public:
    VoiceId Play(const std::shared_ptr<const AudioClip>&, float, float, bool) override { return 0; }
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
};
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Silent() {
    return std::make_unique<SilentAudioDevice>();
}

VoiceId AudioDevice::NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next++;
}

}  // namespace engine
