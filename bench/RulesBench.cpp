// The rules of a turn on a full field of eight rows: the search for a merge group, the search
// for what falls, and a whole shot's turn that chains.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "FieldTurns.h"
#include "grid/FieldRules.h"
#include "grid/FieldText.h"

namespace {

twofold::Field FieldOf(const std::string& text) {
    const std::optional<twofold::Field> field = twofold::ParseField(text);
    if (!field) throw std::invalid_argument("bench field: " + text);
    return *field;
}

// Eight rows of 2s: the largest group a search can meet, and every bubble held up by the top.
const twofold::Field kAllTwos = FieldOf(
    "2 2 2 2 2 2 2 2\n"
    "2 2 2 2 2 2 2 2\n"
    "2 2 2 2 2 2 2 2\n"
    "2 2 2 2 2 2 2 2\n"
    "2 2 2 2 2 2 2 2\n"
    "2 2 2 2 2 2 2 2\n"
    "2 2 2 2 2 2 2 2\n"
    "2 2 2 2 2 2 2 2\n");

void BM_MergeSearch(benchmark::State& state) {
    std::size_t members = 0;
    for (auto _ : state) {
        const std::vector<twofold::Slot> group = twofold::MergeGroupOf(kAllTwos, {0, 0});
        members = group.size();
        benchmark::DoNotOptimize(group.data());
    }
    state.counters["members"] = static_cast<double>(members);
}
BENCHMARK(BM_MergeSearch);

// Full fields but for row 4: with one bubble left at its end the walk reaches every bubble
// and none falls; with none left the four rows below it fall.
const std::string kAboveTheGap =
    "2 4 8 16 32 64 128 256\n"
    "4 8 16 32 64 128 256 2\n"
    "8 16 32 64 128 256 2 4\n";
const std::string kBelowTheGap =
    "32 64 128 256 2 4 8 16\n"
    "64 128 256 2 4 8 16 32\n"
    "128 256 2 4 8 16 32 64\n"
    "256 2 4 8 16 32 64 128\n";
const twofold::Field kFallFields[] = {
    FieldOf(kAboveTheGap + ". . . . . . . 8\n" + kBelowTheGap),
    FieldOf(kAboveTheGap + ". . . . . . . .\n" + kBelowTheGap),
};

void BM_FallSearch(benchmark::State& state) {
    const twofold::Field& field = kFallFields[state.range(0)];
    std::size_t fell = 0;
    for (auto _ : state) {
        const twofold::FieldOutcome out = twofold::Falls(field);
        fell = out.events.size();
        benchmark::DoNotOptimize(out.field.rows.data());
    }
    state.counters["fell"] = static_cast<double>(fell);
}
BENCHMARK(BM_FallSearch)->ArgName("gap")->Arg(0)->Arg(1);

// A full field with a chain up slot 3, 2 to 256 from row 0 to the top, among numbers that
// match none of their neighbours: a 2 shot below row 0 merges eight times over.
const twofold::Field kChain = FieldOf(
    "2048 4096 8192 256 2048 4096 8192 4096\n"
    "1024 2048 1024 128 1024 2048 1024 2048\n"
    "2048 4096 8192 64 2048 4096 8192 4096\n"
    "1024 2048 1024 32 1024 2048 1024 2048\n"
    "2048 4096 8192 16 2048 4096 8192 4096\n"
    "1024 2048 1024 8 1024 2048 1024 2048\n"
    "2048 4096 8192 4 2048 4096 8192 4096\n"
    "1024 2048 1024 2 1024 2048 1024 2048\n");

void BM_ShotTurn(benchmark::State& state) {
    const twofold::Cell two{twofold::BubbleTypes::BUBBLE, 2};
    std::size_t merges = 0;
    for (auto _ : state) {
        const twofold::FieldOutcome out = twofold::test::TurnOf(kChain, {-1, 3}, two);
        merges = static_cast<std::size_t>(
            std::count_if(out.events.begin(), out.events.end(),
                          [](const auto& e) { return e.kind == twofold::FieldEventKind::Merged; }));
        benchmark::DoNotOptimize(out.field.rows.data());
    }
    if (merges != 8) state.SkipWithError("the shot does not chain eight times");
    state.counters["merges"] = static_cast<double>(merges);
}
BENCHMARK(BM_ShotTurn);

}  // namespace
