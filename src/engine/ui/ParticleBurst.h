#pragma once
// A burst of small images flying out from the object's centre and fading:
// stars on a win, sparks on a completed row. Drawn by the component itself,
// no scene objects per particle.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleBurst : public Graphic {
public:
    ParticleBurst() { raycastTarget = false; }

    std::string sprite;  // empty: small rounded squares
    int count = 16;
    float lifetime = 0.6f;
    float minSpeed = 300.0f, maxSpeed = 700.0f;  // canvas pixels per second
    float startSize = 28.0f, endSize = 4.0f;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 900.0f;  // pixels per second squared, downwards
    float spreadDegrees = 360.0f;
    float directionDegrees = -90.0f;  // centre of the spread; -90 is up

    void Play();
    bool IsPlaying() const { return !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    void Update(float deltaTime) override;
    void Draw(IRenderer& renderer, const DrawContext& context) override;
    void HashState(std::uint64_t& hash) const override;

private:
    struct Particle {
        Vec2 position;  // from the centre, unscaled
        Vec2 velocity;
        float age = 0.0f;
        float spin = 0.0f;
    };
    std::vector<Particle> particles;
    Random random{0x5eed};
};

}  // namespace engine
