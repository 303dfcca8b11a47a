// How many times the benchmark binary has asked the heap for memory: its global operator new
// is replaced by one that counts every call (HeapCount.cpp). Memory that C libraries take
// with malloc (SDL's, Box2D's) is not counted.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();

// Reports allocations per frame as the benchmark's "allocs/frame" counter.
inline void ReportAllocationsPerFrame(benchmark::State& state, std::uint64_t allocations,
                                      std::int64_t frames) {
    state.counters["allocs/frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

}  // namespace bench
