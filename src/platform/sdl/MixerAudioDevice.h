// The SDL_mixer audio device: clips resampled into chunks, played on mixer channels.
#pragma once

#include <memory>

#include "platform/AudioDevice.h"

namespace engine {

// Opens the mixer on SDL's audio output (the dummy and disk drivers included). When audio
// cannot be opened it logs one debug line and returns a silent device, so the game runs on.
std::unique_ptr<AudioDevice> OpenMixerAudioDevice();

}  // namespace engine
