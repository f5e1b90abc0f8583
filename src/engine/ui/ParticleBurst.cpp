/*
 * Simulates and draws a short burst of particles. Play fills the list with random directions,
 * speeds and spins, Update moves and ages the particles, and Draw derives size and colour from age
 * alone. The burst is over when Update has removed the last particle.
 */
#include "engine/ui/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/IRenderer.h"

namespace engine {

void ParticleBurst::Play() {
    // Playing again replaces a burst still in flight.
    particles.clear();
    const float spread = spreadDegrees * 3.14159265f / 180.0f;
    const float centre = directionDegrees * 3.14159265f / 180.0f;
    for (int i = 0; i < count; ++i) {
        // A draw of 0.5 flies exactly along directionDegrees; others fan out to either side.
        const float angle = centre + (static_cast<float>(random.Unit()) - 0.5f) * spread;
        const float speed = minSpeed + (maxSpeed - minSpeed) * static_cast<float>(random.Unit());
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.spin = (static_cast<float>(random.Unit()) - 0.5f) * 720.0f;
        particles.push_back(p);
    }
}

void ParticleBurst::Update(float deltaTime) {
    if (particles.empty()) return;
    for (auto& p : particles) {
        p.age += deltaTime;
        // Velocity changes before position, so a step of 0.1 with gravity 900 adds 90 to the speed
        // and 9 to that step's fall.
        p.velocity.y += gravity * deltaTime;
        p.position = p.position + p.velocity * deltaTime;
    }
    std::erase_if(particles, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::Draw(IRenderer& renderer, const DrawContext& context) {
    const Vec2 centre = context.rect.Center();
    for (const auto& p : particles) {
        // A lifetime of zero would divide by zero, so such particles take their end look.
        const float t = lifetime > 0.0f ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        const float size = (startSize + (endSize - startSize) * t) * context.scale.y;
        const Color tint = Color::Lerp(color, endColor, t);
        const Rect rect{centre.x + p.position.x * context.scale.x - size * 0.5f,
                        centre.y + p.position.y * context.scale.y - size * 0.5f, size, size};
        if (sprite.empty())
            renderer.FillRect(rect, tint, size * 0.25f);
        else
            renderer.DrawSprite(sprite, rect, tint, p.spin * p.age);
    }
}

void ParticleBurst::HashState(std::uint64_t& hash) const {
    Graphic::HashState(hash);
    // Position and age change with each step, so the hash follows a burst in motion.
    for (const auto& p : particles) {
        HashMix(hash, p.position.x);
        HashMix(hash, p.position.y);
        HashMix(hash, p.age);
    }
}

}  // namespace engine
