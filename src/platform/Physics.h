// 2D physics over Box2D: colliders, bodies, queries and contacts.
#pragma once

namespace engine {

class World;

class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    // Moves dynamic bodies by dt seconds and delivers the contacts that began.
    void Step(double dt);

private:
    World& world_;
};

}  // namespace engine
