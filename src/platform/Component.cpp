// Components: the enabled switch, routines and delayed calls, all kept by the world.
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace engine {

// Hands enabled changes, routines and delayed calls to the world, naming this component as their
// owner, so the schedules live there and not here. The world is reached through owner_, which must
// be set before these calls are made.
World& Component::world() const {
    return owner_->world();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again returns early, so the world hears only real changes.
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    world().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    // IsAlive comes first so that owner_ is not followed for a dead component. Parts of a template
    // never count as active, even when enabled.
    return IsAlive() && enabled_ && !owner_->IsTemplate() && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    world().StopRoutine(*this, handle);
}

void Component::StopAllRoutines() {
    world().StopAllRoutines(*this);
}

void Component::Invoke(const std::string& name, double delay, std::function<void()> fn) {
    world().Invoke(*this, name, delay, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    world().CancelInvoke(*this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return world().IsInvoking(*this, name);
}

}  // namespace engine
