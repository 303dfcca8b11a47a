// The cost of a state dump as the preference store grows: it should grow in step with the
// number of keys.
#include <benchmark/benchmark.h>

#include <string>

#include "app/HeadlessApp.h"
#include "app/StateDump.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace {

void BM_DumpWithPrefs(benchmark::State& state) {
    twofold::HeadlessApp app;
    engine::Preferences& prefs = app.world().preferences();
    for (int64_t i = 0; i < state.range(0); ++i)
        prefs.SetInt("key" + std::to_string(i), static_cast<int>(i));
    app.Start("splash");
    for (auto _ : state)
        benchmark::DoNotOptimize(twofold::DumpState(app));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DumpWithPrefs)->RangeMultiplier(2)->Range(10'000, 80'000)->Complexity();

}  // namespace
