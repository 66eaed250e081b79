#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/animation/animation_loop.h"
#include "platform/animation/particles/particle_values.h"
#include "platform/base/math/curve.h"
#include "platform/base/random/random.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Orvane::Animation {

// Where particles start and which way they fly. A sphere and a ring, which lies on the ground, send them outwards; a
// cone and a box send them up.
enum class EmitterShape : std::uint8_t { Sphere, Cone, Ring, Box };
ORVANE_ENUM(EmitterShape, Sphere, Cone, Ring, Box)

// In the world or in the space of its system's object, as the system is set. Angles are in degrees.
struct Particle {
    float AgeShare() const { return Age / Lifetime; }

    Vector3 Position;
    Vector3 Velocity;
    Vector3 Size{1};
    // Of a particle that faces the viewer, only z counts.
    Vector3 Rotation;
    float Spin = 0;
    Color Tint = Colors::White;
    float Age = 0;
    float Lifetime = 1;
    // For shaders that read them.
    Vector4 Custom1;
    Vector4 Custom2;
};

// What is not given is drawn from the system's settings. Position and velocity are in the world.
struct ParticleOverrides {
    std::optional<Vector3> Position{};
    std::optional<Vector3> Velocity{};
    std::optional<Vector3> Size{};
    std::optional<Vector3> Rotation{};
    std::optional<float> Spin{};
    std::optional<Color> Tint{};
    std::optional<float> Lifetime{};
};

// Emits and moves particles; a ParticleRenderer or a ParticleGraphic beside it shows them. Play, Pause, Stop and Clear
// reach the systems below its object too. Switching it off stops and clears it.
class ParticleSystem final : public Component, public Animated {
public:
    // Resumes after a pause. Otherwise starts a run, unless it is emitting in a loop.
    void Play();
    void Pause();
    // Emits no more; the particles that are there live on.
    void Stop();
    void Clear();

    // Whether it is playing or not.
    void Emit(int count, const ParticleOverrides& overrides = {});

    // Not paused, and emitting or with particles left.
    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    bool IsPaused() const { return paused; }

    // The oldest first.
    std::span<Particle> Particles() { return particles; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    bool IsInWorldSpace() const { return worldSpace; }
    Vector3 SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    const NumberRange& StartLifetime() const { return lifetime; }
    void SetStartLifetime(const NumberRange& value) { lifetime = value; }
    const ColorRange& StartColor() const { return color; }
    void SetStartColor(const ColorRange& value) { color = value; }
    // These two give the middle of their range.
    float StartSpeed() const { return speed.At(0.5f); }
    Vector3 StartSize() const { return proportions * size.At(0.5f); }
    // Drawn anew each time; nothing for a system without bursts.
    std::optional<int> FirstBurstCount();

    // When particles have come, moved or gone.
    Signal<> Changed;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate(float deltaTime) override;

    void WithThoseBelow(void (*change)(ParticleSystem&));
    void StartRun();
    void Wake();
    void Step(float deltaTime);
    void RunEmission(float deltaTime);
    void Launch(Particle& particle);
    float Draw(const NumberRange& range) { return range.At(random.NextFloat()); }

    // Of a run.
    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    float rate = 0; // per second
    Bursts bursts;
    int limit = 256;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vector3 box{1};
    bool worldSpace = false;

    // Of a new particle.
    NumberRange lifetime = 1;
    NumberRange speed = 0;
    NumberRange size = 1;
    Vector3 proportions{1};
    NumberRange rotation = 0;
    NumberRange spin = 0;
    ColorRange color;

    // Over its life.
    float gravity = 0;
    float drag = 0;
    Curve sizeOverLife;
    Gradient colorOverLife;

    std::vector<Particle> particles;
    // Its own, so that effects do not change what the game draws.
    Random random{NextSeed()};
    float time = 0;
    float owed = 0;
    std::size_t nextBurst = 0;
    bool emitting = false;
    bool paused = false;

    static std::int64_t NextSeed();

    ORVANE_FIELDS(playOnEnable, loop, prewarm, delay, duration, rate, bursts, limit, shape, radius, angle, box,
                  worldSpace, lifetime, speed, size, proportions, rotation, spin, color, gravity, drag, sizeOverLife,
                  colorOverLife)
    ORVANE_METHODS(Play, Pause, Stop, Clear)
};

} // namespace Orvane::Animation
