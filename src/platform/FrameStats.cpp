// Frame counts, the frame time histogram and CPU per second of play.
#include "platform/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Each present adds its gap since the previous one to a fixed histogram, and Summarize reads ranks
// back through TimeAtRank. The first present has no gap: it only sets the starting wall and CPU
// time.
void FrameStats::Presented(double wallSeconds, double cpuSeconds, int64_t pixels) {
    if (frames_ == 0) {
        firstWall_ = wallSeconds;
        firstCpu_ = cpuSeconds;
    } else {
        const double gap = std::max(0.0, wallSeconds - lastWall_);
        const int bin = static_cast<int>(std::min(std::lround(gap / kBin), long{kBins - 1}));
        ++bins_[static_cast<size_t>(bin)];
        pixels_ += pixels;
    }
    ++frames_;
    lastWall_ = wallSeconds;
    lastCpu_ = cpuSeconds;
}

// Rank counts from 0, shortest gap first.
double FrameStats::TimeAtRank(int64_t rank) const {
    int64_t seen = 0;
    for (size_t i = 0; i < bins_.size(); ++i) {
        seen += bins_[i];
        if (seen > rank) return static_cast<double>(i) * kBin;
    }
    return kLongest;
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary s;
    s.frames = frames_;
    const int64_t gaps = frames_ - 1;
    if (gaps < 1) return s;
    // With 200 gaps the median is rank 100 and the 99th percentile rank (19800 + 99) / 100 - 1 =
    // 197, the 198th shortest.
    s.medianFrame = TimeAtRank(gaps / 2);
    // The smallest time that at least 99% of the frames stay within.
    s.percentile99Frame = TimeAtRank((gaps * 99 + 99) / 100 - 1);
    const double wall = lastWall_ - firstWall_;
    if (wall > 0.0) {
        s.cpuPerSecond = (lastCpu_ - firstCpu_) / wall;
        s.pixelsPerSecond = static_cast<double>(pixels_) / wall;
    }
    return s;
}

}  // namespace engine
