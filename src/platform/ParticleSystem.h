// Simple particle effects: bursts and streams of sprites that fly, fall, fade and bounce.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "platform/Vec2.h"

namespace engine {

// Particles draw from their own random source, so effects never change the game's draws.
class ParticleSystem : public ComponentOf<ParticleSystem, Renderer> {
public:
    // Without a texture each particle is a soft round dot.
    TexturePtr texture;
    // Particles emitted at once by Play.
    int burstCount = 12;
    // Particles per second while playing, after the burst.
    float rate = 0.0f;
    float lifetimeMin = 0.5f;
    float lifetimeMax = 1.0f;
    float speedMin = 1.0f;  // world units per second
    float speedMax = 3.0f;
    // World size at birth and at death (times the object's scale).
    float startSize = 0.2f;
    float endSize = 0.05f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    // Downward pull in world units per second squared.
    float gravity = 0.0f;
    // The middle of the emission arc in degrees counter-clockwise from the object's right
    // axis, and the arc's width (360: every direction).
    float direction = 90.0f;
    float spread = 360.0f;
    // Particles start anywhere within this distance of the object.
    float spawnRadius = 0.0f;
    // World-space particles stay where they were emitted when the object moves (a trail);
    // others move with it.
    bool worldSpace = false;
    // Plays each time the component is enabled.
    bool playOnEnable = true;
    int maxParticles = 256;

    // The collision plane: particles stay on its upper side and bounce off it, keeping
    // bounce of their speed across it. An object's plane passes through its position with its
    // up axis as the normal; it wins over the level collisionY.
    std::optional<float> collisionY;
    Ref<GameObject> collisionPlane;
    float bounce = 0.5f;
    void SetCollisionPlane(GameObject* plane) { collisionPlane = plane; }

    // Emits burstCount particles at the next update and then keeps emitting at rate.
    void Play();
    // Ends emission; particles alive finish their lives.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits count particles now.
    void Emit(int count);
    bool isPlaying() const { return state_.playing; }
    int particleCount() const { return static_cast<int>(state_.particles.size()); }
    // Where the particles are, in world space.
    std::vector<Vec2> ParticlePositions() const;

    void Draw(DrawContext& context) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec2 position;  // world, or relative to the object when not in world space
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    // What a copy of the component does not take over: a copy starts empty and still.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) = delete;
        std::vector<Particle> particles;
        std::mt19937 rng;
        bool playing = false;
        bool burstDue = false;
        float owed = 0.0f;  // fraction of a particle the stream owes
    };

    float Uniform(float min, float max);
    Vec2 Origin() const;
    void Collide(Particle& p) const;

    State state_;
};

}  // namespace engine
