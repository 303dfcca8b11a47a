// Collision planes for particle effects.
#include "merge/ParticleCollissionControl.h"

#include "platform/World.h"

namespace twofold {

// Finds the particle system on creation and, on start, gives it the object tagged planeTag; if
// either is absent, no plane is set.
void ParticleCollissionControl::OnCreate() {
    particles = GetComponent<engine::ParticleSystem>();
}

void ParticleCollissionControl::OnStart() {
    engine::GameObject* plane = world().FindWithTag(planeTag);
    if (particles && plane != nullptr) particles->SetCollisionPlane(plane);
}

}  // namespace twofold
