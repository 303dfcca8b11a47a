// The SDL_mixer audio device. SDL_mixer has no pitch control: each clip is resampled for
// each pitch it is played at into a chunk of its own, cached by clip and pitch.
#include "platform/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/PcmResampler.h"

namespace engine {

namespace {

// Plays clips on a fixed set of mixer channels and hands out a voice id for each sound started.
// Play takes the chunk for the clip and rounded pitch from the cache, or has ResampleToPcm make
// its bytes in the output's format, then notes the new id against the channel it got. Stop and
// IsPlaying look that id up again, so an id whose channel has since gone to another sound is
// simply not found. The mixer must be open before the device is built, and the device closes it
// when it goes.
constexpr int kChannels = 32;

class MixerAudioDevice final : public AudioDevice {
public:
    explicit MixerAudioDevice(const PcmFormat& format)
        : format_(format), voiceOnChannel_(kChannels, 0) {}

    ~MixerAudioDevice() override {
        // Every channel stops before its chunk goes, and every chunk before its bytes.
        Mix_HaltChannel(-1);
        for (auto& [key, chunk] : chunks_)
            Mix_FreeChunk(chunk.chunk);
        chunks_.clear();
        // Undoes the two opening steps of OpenMixerAudioDevice in reverse order.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                 bool loop) override {
        if (!clip || clip->sampleCount() == 0) return 0;
        Mix_Chunk* chunk = ChunkFor(*clip, ChunkPitch(pitch));
        if (chunk == nullptr) return 0;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            Log::Debug(std::string("no free mixer channel: ") + Mix_GetError());
            return 0;
        }
        // A volume that is not finite plays at zero; 0.5 becomes 64 of the mixer's 128. A channel
        // keeps the volume of its last sound, so it is set on every play.
        const float level = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
        Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
        const VoiceId voice = NextVoiceId();
        voiceOnChannel_[static_cast<size_t>(channel)] = voice;
        return voice;
    }

    void Stop(VoiceId voice) override {
        const int channel = ChannelOf(voice);
        if (channel >= 0) {
            Mix_HaltChannel(channel);
            voiceOnChannel_[static_cast<size_t>(channel)] = 0;
        }
    }

    bool IsPlaying(VoiceId voice) const override {
        const int channel = ChannelOf(voice);
        // A sound that ends by itself leaves its id in the table until the channel is used again,
        // so the mixer has to be asked as well.
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

private:
    struct Chunk {
        std::vector<uint8_t> bytes;  // Mix_QuickLoad_RAW does not copy: these outlive chunk
        Mix_Chunk* chunk = nullptr;
    };

    int ChannelOf(VoiceId voice) const {
        // Zero marks a channel without a voice, so searching for it would match the first unused
        // one.
        if (voice == 0) return -1;
        for (size_t i = 0; i < voiceOnChannel_.size(); ++i) {
            if (voiceOnChannel_[i] == voice) return static_cast<int>(i);
        }
        return -1;
    }

    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch) {
        const std::pair<uint64_t, float> key{clip.id(), pitch};
        auto it = chunks_.find(key);
        if (it != chunks_.end()) return it->second.chunk;
        Chunk made;
        made.bytes = ResampleToPcm(clip, pitch, format_);
        // A failure is not cached, here or below: the next Play of the same clip and pitch tries
        // again.
        if (made.bytes.empty()) return nullptr;
        made.chunk = Mix_QuickLoad_RAW(made.bytes.data(), static_cast<Uint32>(made.bytes.size()));
        if (made.chunk == nullptr) {
            Log::Error(std::string("cannot make a sound chunk: ") + Mix_GetError());
            return nullptr;
        }
        // The vector's buffer does not move when the Chunk is moved into the map.
        return chunks_.emplace(key, std::move(made)).first->second.chunk;
    }

    PcmFormat format_;
    // Entries stay until the device goes, so each new pair of clip and pitch adds to the memory
    // held.
    std::map<std::pair<uint64_t, float>, Chunk> chunks_;
    std::vector<VoiceId> voiceOnChannel_;
};

PcmFormat FormatOf(int frequency, Uint16 format, int channels) {
    PcmFormat out;
    out.frequency = frequency;
    out.channels = channels;
    out.bits = SDL_AUDIO_BITSIZE(format);
    out.isFloat = SDL_AUDIO_ISFLOAT(format);
    out.isSigned = SDL_AUDIO_ISSIGNED(format);
    out.bigEndian = SDL_AUDIO_ISBIGENDIAN(format);
    return out;
}

// A machine without a sound device plays on silently: a debug line, not an error on every
// start.
std::unique_ptr<AudioDevice> Silence(const std::string& why) {
    Log::Debug("no sound, playing silently: " + why);
    return AudioDevice::Silent();
}

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silence(SDL_GetError());
    if (Mix_OpenAudio(AudioClip::kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The reason is copied before the closing calls, which may change SDL's error text.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silence(why);
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The output may differ from what was asked for, and raw chunks are played without conversion,
    // so they must be made in the format reported here.
    const bool queried = Mix_QuerySpec(&frequency, &format, &channels) != 0;
    const int bits = SDL_AUDIO_BITSIZE(format);
    if (!queried || frequency <= 0 || channels <= 0 || (bits != 8 && bits != 16 && bits != 32)) {
        std::string why = queried ? "unusable output format" : Mix_GetError();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silence(why);
    }
    // The mixer's channel count has to match the size of voiceOnChannel_, which is indexed by
    // channel.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerAudioDevice>(FormatOf(frequency, format, channels));
}

}  // namespace engine
