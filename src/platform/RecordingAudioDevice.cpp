// The recording audio device.
#include "platform/RecordingAudioDevice.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/Clock.h"

namespace engine {

VoiceId RecordingAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                                   float pitch, bool loop) {
    // A missing clip gives voice 0 and leaves no play record.
    if (!clip)
        return 0;
    const VoiceId voice = NextVoiceId();
    plays_.push_back({clip, volume, pitch, loop, voice});
    const double now = clock_ != nullptr ? clock_->time() : 0.0;
    // Sounds that have ended are forgotten, so a long run keeps only what still plays.
    std::erase_if(voices_, [&](const auto& entry) {
        return clock_ != nullptr && !entry.second.loop && entry.second.endTime <= now;
    });
    // The floor on pitch avoids dividing by zero or a negative end; the play record keeps the
    // pitch as asked. A 2 second clip at pitch 0.5 ends 4 seconds from now.
    voices_[voice] = {now + clip->length() / std::max(pitch, 0.01f), loop};
    return voice;
}

void RecordingAudioDevice::Stop(VoiceId voice) {
    // Only a voice still held is recorded, so a second Stop adds nothing; one that has ended but
    // is not yet forgotten still counts.
    if (voices_.erase(voice) != 0)
        stops_.push_back(voice);
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return false;
    return it->second.loop || clock_ == nullptr || clock_->time() < it->second.endTime;
}

std::vector<RecordingAudioDevice::PlayRecord> RecordingAudioDevice::TakePlays() {
    return std::exchange(plays_, {});
}

}  // namespace engine
