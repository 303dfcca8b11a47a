// Particle emission, motion, collision with the plane and drawing.
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawContext.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace engine {
namespace {

// Drawn once, on first use, and then shared by every system that has no texture of its own.
const TexturePtr& SoftDot() {
    static const TexturePtr dot = [] {
        auto t = std::make_shared<Texture>(32, 32);
        t->Clear(Color::White().WithAlpha(0.0f));
        t->FillCircle({16.0f, 16.0f}, 9.0f, Color::White().WithAlpha(0.6f));
        t->SoftSpot({16.0f, 16.0f}, 16.0f, Color::White());
        return t;
    }();
    return dot;
}

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

void ParticleSystem::OnCreate() {
    // Each system gets its own sequence; the same order of creation gives the same effects.
    static uint32_t created = 0;
    // The factor is odd, so the product modulo 2^32 differs for every count until the counter
    // itself wraps.
    state_.rng.seed(0x9e3779b9u * ++created);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// Emits nothing itself: OnUpdate sees burstDue and sends the burst, so two calls before one update
// give a single burst. Clearing owed drops the fraction left from an earlier run.
void ParticleSystem::Play() {
    state_.playing = true;
    state_.burstDue = true;
    state_.owed = 0.0f;
}

// Also cancels a burst that Play has asked for but no update has emitted yet.
void ParticleSystem::Stop() {
    state_.playing = false;
    state_.burstDue = false;
}

void ParticleSystem::Clear() {
    state_.particles.clear();
}

float ParticleSystem::Uniform(float min, float max) {
    // The top 24 of the 32 random bits fit a float's precision exactly, so unit runs from 0 up to,
    // but never reaching, 1.
    const float unit = static_cast<float>(state_.rng() >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

Vec2 ParticleSystem::Origin() const {
    return gameObject().position().xy();
}

void ParticleSystem::Emit(int count) {
    const Vec2 origin = Origin();
    const float base = direction + gameObject().rotation();
    // Room at once for as many as can be alive together (the burst and a lifetime's stream),
    // so a stream does not grow its list frame after frame as it starts.
    if (state_.particles.capacity() == 0) {
        // With a burst of 12, a rate of 10 and a longest life of 1 second this is 12 + 10 + 1 = 23
        // places.
        const float alive = static_cast<float>(std::max(burstCount, count)) +
                            std::max(rate, 0.0f) * std::max(lifetimeMax, 0.0f) + 1.0f;
        const float most = static_cast<float>(std::max(maxParticles, 1));
        // A rate or lifetime that is not a number leaves the list to grow as it must.
        if (std::isfinite(alive))
            state_.particles.reserve(static_cast<size_t>(std::clamp(alive, 1.0f, most)));
    }
    // Particles beyond maxParticles are dropped, not held back for later; a count of zero or less
    // emits nothing.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        const float angle = (base + Uniform(-0.5f, 0.5f) * spread) * kDegToRad;
        const float speed = Uniform(speedMin, speedMax);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        const float spawnAngle = Uniform(0.0f, 2.0f * kPi);
        // The square root spreads the starts evenly over the disc's area: a draw of 0.25 gives
        // half the radius, and that inner half holds a quarter of the area. Without it they would
        // crowd the middle.
        const Vec2 start = Vec2{std::cos(spawnAngle), std::sin(spawnAngle)} *
                           (spawnRadius * std::sqrt(Uniform(0.0f, 1.0f)));
        p.position = worldSpace ? origin + start : start;
        // The floor keeps Draw from dividing the age by a lifetime of zero.
        p.lifetime = std::max(Uniform(lifetimeMin, lifetimeMax), 1e-3f);
        state_.particles.push_back(p);
    }
}

void ParticleSystem::Collide(Particle& p) const {
    Vec2 point;
    Vec2 normal;
    if (GameObject* plane = collisionPlane.get()) {
        point = plane->position().xy();
        normal = plane->up();
    } else if (collisionY) {
        point = {0.0f, *collisionY};
        normal = {0.0f, 1.0f};
    } else {
        return;
    }
    // Particles that move with the object are stored relative to it, so they are shifted into the
    // world to be measured. The shift is a plain translation, so the correction below fits either
    // form.
    const Vec2 offset = worldSpace ? Vec2{} : Origin();
    const float depth = Vec2::Dot(p.position + offset - point, normal);
    if (depth >= 0.0f) return;
    p.position -= normal * depth;
    const float across = Vec2::Dot(p.velocity, normal);
    // Only motion into the plane is turned back: at -4 across with a bounce of 0.5, 1.5 * 4 is
    // added, leaving +2. A particle already on its way out keeps its velocity.
    if (across < 0.0f) p.velocity -= normal * ((1.0f + bounce) * across);
}

void ParticleSystem::OnUpdate() {
    const float dt = world().clock().deltaTime();
    if (state_.burstDue) {
        Emit(burstCount);
        state_.burstDue = false;
    }
    if (state_.playing && rate > 0.0f) {
        // The fraction carries over between frames: a rate of 10 over 0.25 s owes 2.5, so 2 are
        // emitted and 0.5 waits. Without the carry, a low rate at a high frame rate would never
        // emit.
        state_.owed += rate * dt;
        const int due = static_cast<int>(state_.owed);
        state_.owed -= static_cast<float>(due);
        Emit(due);
    }
    // Runs whether or not the system is playing, so particles outlive Stop.
    for (Particle& p : state_.particles) {
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        Collide(p);
        p.age += dt;
    }
    // Removed after ageing, so the particles Draw sees are younger than their lifetime and its
    // blend factor stays below 1.
    std::erase_if(state_.particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

std::vector<Vec2> ParticleSystem::ParticlePositions() const {
    const Vec2 offset = worldSpace ? Vec2{} : Origin();
    std::vector<Vec2> out;
    out.reserve(state_.particles.size());
    for (const Particle& p : state_.particles)
        out.push_back(p.position + offset);
    return out;
}

void ParticleSystem::Draw(DrawContext& context) const {
    if (state_.particles.empty()) return;
    const TexturePtr& tex = texture ? texture : SoftDot();
    const Vec2 offset = worldSpace ? Vec2{} : Origin();
    const float scale = gameObject().lossyScale().x;
    for (const Particle& p : state_.particles) {
        const float t = p.age / p.lifetime;
        const float size = Lerp(startSize, endSize, t) * scale;
        context.DrawTexture(tex, p.position + offset, {size, size}, 0.0f,
                            Mix(startColor, endColor, t));
    }
}

}  // namespace engine
