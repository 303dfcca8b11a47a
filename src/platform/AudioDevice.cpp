// The silent audio device.
#include "platform/AudioDevice.h"

namespace engine {

namespace {
class SilentAudioDevice final : public AudioDevice {};
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Silent() {
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
