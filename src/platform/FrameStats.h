// What the window's frames cost: how many were presented, how far apart, and the process's
// CPU time per second of play.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class FrameStats {
public:
    // Frame times are counted in bins of this many seconds, up to kLongest (longer ones count
    // as kLongest), so a long session keeps a fixed amount of memory.
    static constexpr double kBin = 0.0001;
    static constexpr double kLongest = 1.0;

    struct Summary {
        int64_t frames = 0;
        double medianFrame = 0.0;  // seconds between presents
        double percentile99Frame = 0.0;
        double cpuPerSecond = 0.0;     // CPU seconds per second of wall time
        double pixelsPerSecond = 0.0;  // pixels sent to the display per second of wall time
    };

    // A frame was presented at wall seconds (steady origin), with the process having used
    // cpuSeconds of CPU time so far, sending this many pixels to the display (none when
    // nothing changed).
    void Presented(double wallSeconds, double cpuSeconds, int64_t pixels = 0);
    // Frame times are the gaps between presents; CPU, pixels and wall time count from the
    // first.
    Summary Summarize() const;

private:
    double TimeAtRank(int64_t rank) const;

    static constexpr int kBins = static_cast<int>(kLongest / kBin) + 1;
    std::array<int64_t, kBins> bins_{};
    int64_t frames_ = 0;
    double firstWall_ = 0.0;
    double firstCpu_ = 0.0;
    double lastWall_ = 0.0;
    double lastCpu_ = 0.0;
    int64_t pixels_ = 0;  // sent by the frames after the first
};

}  // namespace engine
