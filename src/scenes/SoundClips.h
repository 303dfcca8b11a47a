// The game's 26 sound clips and its music loop, synthesised at start-up.
#pragma once

#include <memory>
#include <vector>

#include "platform/AudioClip.h"

namespace twofold {

// One clip per SoundIndex, in index order; made once and shared.
const std::vector<std::shared_ptr<const engine::AudioClip>>& SoundClips();
// A short, calm loop for the music channel.
std::shared_ptr<const engine::AudioClip> MusicLoop();

}  // namespace twofold
