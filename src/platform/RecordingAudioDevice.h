// An audio device that plays nothing and records every play: clip, volume, pitch, looping.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/AudioDevice.h"

namespace engine {

class Clock;

class RecordingAudioDevice final : public AudioDevice {
public:
    struct PlayRecord {
        std::shared_ptr<const AudioClip> clip;
        float volume = 0.0f;
        float pitch = 0.0f;
        bool loop = false;
        VoiceId voice = 0;
    };

    // With a clock, a sound played once ends when its length at its pitch has passed in game
    // time; without one, every sound plays until it is stopped.
    explicit RecordingAudioDevice(const Clock* clock = nullptr) : clock_(clock) {}

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                 bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    // Every play since the device was made or last cleared, in order.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    // The plays recorded so far, which are then forgotten.
    std::vector<PlayRecord> TakePlays();
    // Forgets the plays and the stops recorded so far; what still plays keeps playing.
    void ClearPlays() {
        plays_.clear();
        stops_.clear();
    }
    // Voices stopped through Stop since the device was made or last cleared, in order.
    const std::vector<VoiceId>& stops() const { return stops_; }

private:
    struct Voice {
        double endTime;  // game time at which a sound played once is over
        bool loop;
    };

    const Clock* clock_;
    std::vector<PlayRecord> plays_;
    std::vector<VoiceId> stops_;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
