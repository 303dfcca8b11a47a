// 2D physics over Box2D.
#include "platform/Physics.h"

namespace engine {

Physics::Physics(World& world) : world_(world) {}
Physics::~Physics() = default;
void Physics::Step(double) {}

}  // namespace engine
