// Sweeps the launcher's aim over the angles a finger could point at.
#include "autoplay/AimSweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "grid/Bubble.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/UISystem.h"
#include "platform/World.h"
#include "shooting/LauncherAim.h"
#include "shooting/LauncherLoader.h"

namespace twofold {

namespace {

// The sweep, in degrees from the right wall's side: aims flatter than this never rise far
// enough above the gun to fire.
constexpr float kFirstAngle = 6.0f;
constexpr float kLastAngle = 174.0f;
constexpr float kAngleStep = 1.0f;
// Only an aim's direction matters, so its point is taken far up the line, where a finger
// would rest on the field: at most this high above the gun, and inside the walls.
constexpr float kAimRise = 6.0f;
constexpr float kAimHalfWidth = 4.0f;

struct Run {
    Slot target;
    int first = 0;
    int count = 0;
};

std::optional<Slot> TargetOf(const LauncherAim& aim) {
    if (!aim.isTargetEnable) return std::nullopt;
    const Bubble* loaded = aim.loader ? aim.loader->shooterBubble.get() : nullptr;
    if (loaded != nullptr && loaded->type == BubbleTypes::FIREBALL) {
        if (!aim.targetBubble) return std::nullopt;
        return Slot{aim.targetBubble->RowIndex, aim.targetBubble->BubbleIndex};
    }
    return Slot{aim.targetNeighbor.rowIndex, aim.targetNeighbor.bubbleIndex};
}

engine::Vec2 PointAt(engine::Vec2 gun, int step) {
    const float degrees = kFirstAngle + kAngleStep * static_cast<float>(step);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 along{std::cos(radians), std::sin(radians)};
    float reach = kAimRise / along.y;
    if (along.x != 0.0f) {
        const float wall = along.x > 0.0f ? kAimHalfWidth - gun.x : kAimHalfWidth + gun.x;
        reach = std::min(reach, wall / std::abs(along.x));
    }
    return gun + along * reach;
}

}  // namespace

std::vector<AimAt> SweepAims(LauncherAim& aim) {
    engine::Camera* camera = engine::Camera::Main(aim.world());
    if (camera == nullptr || !aim.shooterGun) return {};
    const engine::Vec2 gun = aim.shooterGun->position().xy();
    const int steps = static_cast<int>((kLastAngle - kFirstAngle) / kAngleStep) + 1;
    // The widest run of neighbouring angles for each target, in the order first reached.
    std::vector<Run> widest;
    std::optional<Run> current;
    auto close = [&widest](const Run& run) {
        for (Run& known : widest) {
            if (known.target == run.target) {
                if (run.count > known.count) known = run;
                return;
            }
        }
        widest.push_back(run);
    };
    // Nothing with a collider moves while the launcher aims, so its casts share one sync.
    const engine::Physics::QueryBatch batch(aim.world().physics());
    for (int step = 0; step < steps; ++step) {
        // A touch on a control (a bonus button beside the launcher) aims nothing.
        const engine::Vec2 point = PointAt(gun, step);
        std::optional<Slot> target;
        if (aim.world().ui().HitTest(point) == nullptr) {
            aim.CreateShooterLine(camera->WorldToScreenPoint(engine::Vec3{point, 0.0f}));
            target = TargetOf(aim);
        }
        if (current && (!target || *target != current->target)) {
            close(*current);
            current.reset();
        }
        if (!target) continue;
        if (!current) current = Run{*target, step, 0};
        ++current->count;
    }
    if (current) close(*current);
    aim.DisableLine();
    std::vector<AimAt> out;
    out.reserve(widest.size());
    for (const Run& run : widest)
        out.push_back(AimAt{run.target, PointAt(gun, run.first + run.count / 2)});
    return out;
}

}  // namespace twofold
