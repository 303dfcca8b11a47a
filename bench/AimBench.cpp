// The aim's physics queries on a full field's bodies, as the launcher asks them for an aim
// that bounces off a wall: the ray from the gun to the wall, the mirrored ray from there to
// the bubble it meets, and the cast along that second leg that finds the free slots crossed.
#include <benchmark/benchmark.h>

#include <string>

#include "HeapCount.h"
#include "LiveField.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/World.h"
#include "shooting/LauncherAim.h"
#include "shooting/Shooter.h"

namespace {

constexpr float kRayLength = 100.0f;

bool Tagged(const std::optional<engine::RaycastHit>& hit, const std::string& tag) {
    return hit && hit->collider && hit->collider->gameObject().tag() == tag;
}

void BM_AimQueries(benchmark::State& state) {
    bench::LiveField live(state, 1080, 1920, bench::LiveField::Finger::Resting);
    const twofold::LauncherAim& aim = *live.app().GameShooter().aim;
    engine::Physics& physics = live.app().world().physics();
    const uint32_t helpers = aim.layerShooterHelper;
    const uint32_t solid = engine::InvertMask(helpers);
    const engine::Vec2 gun = aim.shooterGun->position().xy();
    // Up to the left wall, low enough that the mirrored leg reaches row 0 from the side.
    const engine::Vec2 direction = (engine::Vec2{-4.5f, -1.0f} - gun).Normalized();
    std::uint64_t allocations = 0;
    std::size_t crossed = 0;
    bool aimed = true;
    for (auto _ : state) {
        const std::uint64_t before = bench::HeapAllocations();
        const std::optional<engine::RaycastHit> wall =
            physics.Raycast(gun, direction, kRayLength, solid);
        if (!Tagged(wall, "Border")) {
            aimed = false;
            break;
        }
        const engine::Vec2 n = wall->normal;
        const engine::Vec2 mirror =
            (direction - n * (2.0f * engine::Vec2::Dot(direction, n))).Normalized();
        const engine::Vec2 from = wall->point + n * aim.lineSensitivity;
        const std::optional<engine::RaycastHit> bubble =
            physics.Raycast(from, mirror, kRayLength, solid);
        if (!Tagged(bubble, "Bubble")) {
            aimed = false;
            break;
        }
        const std::vector<engine::RaycastHit> slots =
            physics.RaycastAll(wall->point, mirror, bubble->distance, helpers);
        crossed = slots.size();
        benchmark::DoNotOptimize(slots.data());
        allocations += bench::HeapAllocations() - before;
    }
    if (!aimed || crossed == 0) state.SkipWithError("the aim does not bounce onto the field");
    state.counters["allocs/aim"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["slots crossed"] = static_cast<double>(crossed);
}
BENCHMARK(BM_AimQueries);

}  // namespace
