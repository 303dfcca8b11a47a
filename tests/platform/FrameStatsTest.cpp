// Frame statistics: count, median and 99th percentile of frame times, CPU and pixels presented
// per second.
#include "platform/FrameStats.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameStats, SummarizesFrameTimesAndCpu) {
    FrameStats stats;
    double wall = 5.0;
    double cpu = 1.0;
    // The first frame starts the count: what it sent belongs to no time measured.
    stats.Presented(wall, cpu, 518400);
    // 990 frames of 16.7 ms, 9 of 20 ms and one stall of 2 s (counted as the longest bin);
    // every other frame sends 2,000 pixels, the others nothing.
    for (int i = 0; i < 1000; ++i) {
        wall += i < 990 ? 0.0167 : i < 999 ? 0.020 : 2.0;
        cpu += 0.001;
        stats.Presented(wall, cpu, i % 2 == 0 ? 2000 : 0);
    }
    const FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.frames, 1001);
    EXPECT_NEAR(s.medianFrame, 0.0167, FrameStats::kBin);
    EXPECT_NEAR(s.percentile99Frame, 0.0167, FrameStats::kBin);
    EXPECT_NEAR(s.cpuPerSecond, 1.0 / (wall - 5.0), 1e-9);
    EXPECT_NEAR(s.pixelsPerSecond, 500 * 2000 / (wall - 5.0), 1e-6);
}

TEST(FrameStats, TheSlowestPercentShowsInThe99thPercentile) {
    FrameStats stats;
    double wall = 0.0;
    stats.Presented(wall, 0.0);
    for (int i = 0; i < 100; ++i) {
        wall += i < 98 ? 0.010 : 0.050;
        stats.Presented(wall, 0.0);
    }
    const FrameStats::Summary s = stats.Summarize();
    EXPECT_NEAR(s.medianFrame, 0.010, FrameStats::kBin);
    EXPECT_NEAR(s.percentile99Frame, 0.050, FrameStats::kBin);
}

TEST(FrameStats, NoFramesOrOneFrameGiveZeros) {
    FrameStats stats;
    EXPECT_EQ(stats.Summarize().frames, 0);
    stats.Presented(3.0, 1.0);
    const FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.frames, 1);
    EXPECT_EQ(s.medianFrame, 0.0);
    EXPECT_EQ(s.cpuPerSecond, 0.0);
    EXPECT_EQ(s.pixelsPerSecond, 0.0);
}

}  // namespace
}  // namespace engine
