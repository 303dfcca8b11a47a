// Where sound goes: the backend's mixer, or silence.
#pragma once

#include <memory>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A device that plays nothing.
    static std::unique_ptr<AudioDevice> Silent();
};

}  // namespace engine
