/*
 * Creates, moves and removes particles over time. Play starts a run and Wake asks for animation;
 * Animate then calls Step, which ages and moves the particles, drops the dead and lets RunEmission
 * add new ones through Emit, until nothing is playing. Particles are kept in the object's space or
 * in the world's, depending on `worldSpace`, and Emit converts new ones to match. Changed is
 * emitted after changes to the particles, so that whatever draws them can follow.
 */
#include "platform/animation/particles/particle_system.h"

#include "platform/base/process_state.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Animation {

namespace {

// A run must have some length, or a looping one would start over endlessly within a single step in
// RunEmission.
constexpr float MinDuration = 0.01f;
constexpr int PrewarmSteps = 32;

struct Seeds {
    std::int64_t Last = 0;
};

// A point on a circle around the up axis, at the height `y` of a sphere of radius 1.
Vector3 OnSphere(float y, float turn) {
    // The bound keeps rounding from putting a negative number under the root. A height of 0.6
    // gives a distance of 0.8 from the axis.
    const float across = std::sqrt(Max(1 - Square(y), 0));
    return {across * std::cos(2 * Pi * turn), y, across * std::sin(2 * Pi * turn)};
}

} // namespace

std::int64_t ParticleSystem::NextSeed() {
    return ++ProcessState::Get<Seeds>().Last;
}

void ParticleSystem::Play() {
    WithThoseBelow([](ParticleSystem& system) {
        // A paused system goes on where it was, and a loop that is already emitting is left alone.
        // Anything else starts a new run, even a single run that is still under way.
        if (!std::exchange(system.paused, false) && !(system.emitting && system.loop)) {
            system.StartRun();
        }
        system.Wake();
    });
}

void ParticleSystem::Pause() {
    WithThoseBelow([](ParticleSystem& system) { system.paused = true; });
}

void ParticleSystem::Stop() {
    // Living particles stay and age to their end, which is why a paused system is released and
    // woken too.
    WithThoseBelow([](ParticleSystem& system) {
        system.emitting = false;
        system.paused = false;
        system.Wake();
    });
}

void ParticleSystem::Clear() {
    WithThoseBelow([](ParticleSystem& system) {
        system.particles.clear();
        system.Changed.Emit();
    });
}

void ParticleSystem::Emit(int count, const ParticleOverrides& overrides) {
    const Transform& transform = GetTransform();
    // Particles beyond the limit are dropped without notice, not put off until there is room.
    for (int made = 0; made < count && ParticleCount() < limit; ++made) {
        Particle& particle = particles.emplace_back();
        Launch(particle);
        if (worldSpace) {
            particle.Position = transform.PointToWorld(particle.Position);
            particle.Velocity = TransformVector(transform.LocalToWorld(), particle.Velocity);
        }
        if (const auto& place = overrides.Position) {
            particle.Position = worldSpace ? *place : transform.PointToLocal(*place);
        }
        if (const auto& velocity = overrides.Velocity) {
            // Going through a point beside the object turns and scales the velocity without adding
            // the object's position.
            particle.Velocity = worldSpace ? *velocity : transform.PointToLocal(transform.Position() + *velocity);
        }
        // value_or works out its argument even when an override is given, so the same draws are
        // made with or without overrides.
        particle.Size = overrides.Size.value_or(proportions * Draw(size));
        particle.Rotation = overrides.Rotation.value_or(Vector3(0, 0, Draw(rotation)));
        particle.Spin = overrides.Spin.value_or(Draw(spin));
        particle.Tint = overrides.Tint.value_or(Lerp(color.First, color.Second, random.NextFloat()));
        particle.Lifetime = Max(overrides.Lifetime.value_or(Draw(lifetime)), SmallestNormalFloat);
    }
    Wake();
    Changed.Emit();
}

Vector3 ParticleSystem::SizeOf(const Particle& particle) const {
    return sizeOverLife.Keys().empty() ? particle.Size : particle.Size * sizeOverLife.Evaluate(particle.AgeShare());
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.Tint * colorOverLife.Evaluate(particle.AgeShare());
}

std::optional<int> ParticleSystem::FirstBurstCount() {
    return bursts.All.empty() ? std::nullopt : std::optional(RoundToInt(Draw(bursts.All.front().Count)));
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable) {
        StartRun();
    }
    // Without a run to play, the first Animate stops the animation again.
    Wake();
}

void ParticleSystem::OnDisabled() {
    particles.clear();
    Changed.Emit();
    emitting = false;
    paused = false;
    StopAnimating();
}

void ParticleSystem::Animate(float deltaTime) {
    if (!paused) {
        Step(deltaTime);
    }
    if (!IsPlaying()) {
        StopAnimating();
    }
}

void ParticleSystem::WithThoseBelow(void (*change)(ParticleSystem&)) {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>(!Owner().IsActiveInHierarchy())) {
        change(*system);
    }
}

void ParticleSystem::StartRun() {
    emitting = true;
    // The delay is time before 0, during which RunEmission owes no particles.
    time = -delay;
    owed = 0;
    nextBurst = 0;
    for (int step = 0; prewarm && step < PrewarmSteps; ++step) {
        // The steps together cover the delay and the longest lifetime: with no delay and 3.2
        // seconds, 32 steps of 0.1.
        Step((delay + lifetime.Max) / PrewarmSteps);
    }
}

void ParticleSystem::Wake() {
    if (IsSwitchedOn()) {
        StartAnimating(AnimationStage::Particles);
    }
}

void ParticleSystem::Step(float deltaTime) {
    // Local particles need the world's down direction in the object's space, so that gravity stays
    // upright when the object is tilted.
    const Vector3 down = worldSpace || gravity == 0 ? Axis::Down : Inverse(GetTransform().Rotation()) * Axis::Down;
    // The decay does not depend on the frame rate: with a drag of 1, one second keeps 0.37 of the
    // speed, and two halves keep 0.61 * 0.61, the same.
    const float kept = std::exp(-drag * deltaTime);
    for (Particle& particle : particles) {
        particle.Age += deltaTime;
        particle.Velocity = (particle.Velocity + down * (gravity * deltaTime)) * kept;
        particle.Position += particle.Velocity * deltaTime;
        particle.Rotation.z += particle.Spin * deltaTime;
    }
    // The dead go before new ones are made, which frees their places under the limit.
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    RunEmission(deltaTime);
    Changed.Emit();
}

void ParticleSystem::RunEmission(float deltaTime) {
    // A run lasts at least until the last burst in the list, which is taken to be in order of
    // time.
    const float length = Max(duration, Max(MinDuration, bursts.All.empty() ? 0 : bursts.All.back().Time));
    while (emitting) {
        const float step = Min(deltaTime, length - time);
        const bool isEnd = step == length - time;
        // Only the part of the step after the delay counts: from -0.5, a step of 0.7 yields 0.2
        // seconds, which is 2 particles at a rate of 10.
        owed += rate * Clamp(time + step, 0.0f, step);
        time = isEnd ? length : time + step;
        deltaTime -= step;

        int count = FloorToInt(owed);
        // The fraction is carried over, or a low rate with short steps would never make a
        // particle.
        owed -= static_cast<float>(count);
        for (; nextBurst < bursts.All.size() && bursts.All[nextBurst].Time <= time; ++nextBurst) {
            count += RoundToInt(Draw(bursts.All[nextBurst].Count));
        }
        Emit(count);

        if (!isEnd) {
            return;
        }
        // A loop spends the rest of the step in its next round, with all bursts ready again.
        emitting = loop;
        time = 0;
        nextBurst = 0;
    }
}

void ParticleSystem::Launch(Particle& particle) {
    const float turn = random.NextFloat();
    Vector3 direction = Axis::Up;
    switch (shape) {
    case EmitterShape::Sphere:
        direction = OnSphere(random.NextFloat(-1, 1), turn);
        // The cube root spreads particles evenly through the volume; an eighth of them lie within
        // half the radius.
        particle.Position = direction * (radius * std::cbrt(random.NextFloat()));
        break;
    case EmitterShape::Cone:
        // Drawing the height instead of the angle covers the cap evenly: 60 degrees gives heights
        // from 0.5 to 1.
        direction = OnSphere(random.NextFloat(std::cos(ToRadians(angle)), 1), turn);
        // The same turn serves place and direction, so particles lean outwards from the middle;
        // the square root fills the disc evenly.
        particle.Position = OnSphere(0, turn) * (radius * std::sqrt(random.NextFloat()));
        break;
    case EmitterShape::Ring:
        direction = OnSphere(0, turn);
        particle.Position = direction * radius;
        break;
    case EmitterShape::Box:
        // Subtracting a half centres the box on the object, and the turn, not needed as an angle
        // here, serves as the first coordinate.
        particle.Position = box * (Vector3{turn, random.NextFloat(), random.NextFloat()} - 0.5f);
        break;
    }
    particle.Velocity = direction * Draw(speed);
}

} // namespace Orvane::Animation
