/*
 * Places each part of an effect at its parent, fades and tints it, and starts its particles or
 * camera shakes. Preparation runs on the first call that needs it and stores the local offset that
 * UpdatePosition later applies to the parent. A phase arrives through PlayCurrentPhase, while
 * timings for the whole effect or its ticks arrive through SetLifetimeParameters. The camera shake
 * reads phase and source from fields, so both must be set before PlayCurrentPhase is called.
 */
#include "battle/render/vfx/vfx_element.h"

#include "battle/render/vfx/materials/material_animation_proxy.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId AlphaShaderProperty("_Alpha");

} // namespace

void VFXElement::Init() {
    // Returning before inited is set lets a later call try again once the owner is in a scene.
    if (!Owner().GetScene()) {
        return;
    }
    elementRenderer = GetComponent<Render::Renderer>();
    material = elementRenderer ? elementRenderer->OwnMaterial() : Ref<Render::Material>();
    materialAnimationProxy = GetComponent<MaterialAnimationProxy>();
    // The offsets must be read before UpdatePosition below, which overwrites this transform.
    localPosition = GetTransform().LocalPosition();
    localRotation = GetTransform().LocalRotation();
    UpdatePosition();
    inited = true;
}

void VFXElement::Generate() {
    if (!inited) {
        Init();
    }
    UpdatePosition();
}

void VFXElement::SetParent(const Handle<Transform>& parent) {
    parentToTransform = parent;
    UpdatePosition();
}

// Only lets go of the parent: UpdatePosition then returns early and the element stays where it was
// last put.
void VFXElement::Destroy() {
    parentToTransform = {};
}

void VFXElement::UpdatePosition() {
    if (!parentToTransform) {
        return;
    }
    Transform& own = GetTransform();
    if (ParentablePosition) {
        // The stored offset is used as a point in the parent's space: offset (0, 1, 0) under an
        // unrotated, unscaled parent at (5, 0, 0) gives (5, 1, 0).
        own.SetPosition(parentToTransform->PointToWorld(localPosition));
    }
    if (ParentableRotation) {
        own.SetRotation(parentToTransform->Rotation() * localRotation);
    }
}

void VFXElement::SetAlpha(float value) {
    alpha = value;
    if (!inited) {
        Init();
    }
    // With a proxy, the value goes in as ParentAlpha, apart from the Alpha that SetAnimatableAlpha
    // writes, so neither overwrites the other.
    if (materialAnimationProxy) {
        materialAnimationProxy->ParentAlpha = value;
        materialAnimationProxy->Refresh();
    } else if (material && material->HasProperty(AlphaShaderProperty)) {
        material->SetFloat(AlphaShaderProperty, value);
    }
}

void VFXElement::SetAnimatableAlpha(float value) {
    if (materialAnimationProxy) {
        materialAnimationProxy->Alpha = value;
        materialAnimationProxy->Refresh();
    }
}

void VFXElement::SetColor(int colorIndex, const Color& color) {
    if (!inited) {
        Init();
    }
    if (!materialAnimationProxy) {
        return;
    }
    // An index other than 1 or 2, or a colour not marked overridable, leaves the proxy's colours
    // as they were.
    if (colorIndex == 2 && OverridableColor2) {
        materialAnimationProxy->Color2 = color;
    } else if (colorIndex == 1 && OverridableColor1) {
        materialAnimationProxy->Color1 = color;
    }
    materialAnimationProxy->Refresh();
}

void VFXElementMesh::OnEnabled() {
    UpdatePosition();
    if (Billboard && !cameraTransform) {
        if (const Handle<Render::Camera> camera = Render::Camera::Main()) {
            cameraTransform = &camera->GetTransform();
        }
    }
}

void VFXElementMesh::OnLateFrame() {
    // Must come before LookAt, which aims from the current position and would lose its turn to a
    // ParentableRotation applied afterwards.
    UpdatePosition();
    if (!Billboard || !cameraTransform) {
        return;
    }
    Vector3 target = cameraTransform->Position();
    if (LockY) {
        // Aiming at a point level with the mesh keeps it upright however high the camera is.
        target.y = GetTransform().Position().y;
    }
    GetTransform().LookAt(target, Axis::Up);
}

VFXParticleSettings VFXElementParticle::GetParticle() {
    Random& random = Random::Shared();
    VFXParticleSettings settings;
    settings.Size = random.NextFloat(minSize, maxSize);
    settings.Lifetime = random.NextFloat(minLifetime, maxLifetime);
    settings.StartColor = color;
    settings.Rotation = random.NextFloat(startRotationMin, startRotationMax);
    settings.AngularVelocity = random.NextFloat(rotationSpeedMin, rotationSpeedMax);
    if (directionRandomness > 0) {
        const float speed = random.NextFloat(minSpeed, maxSpeed);
        const Vector3 offset{random.NextFloat(-directionRandomness, directionRandomness),
                             random.NextFloat(-directionRandomness, directionRandomness),
                             random.NextFloat(-directionRandomness, directionRandomness)};
        const Vector3 direction = GetTransform().Forward() * speed + offset;
        const float length = glm::length(direction);
        // A near-zero direction becomes a zero velocity, because dividing by its length would give
        // huge or invalid numbers.
        settings.Velocity = length <= 0.00001f ? Vector3{} : direction / length;
        settings.HasVelocity = true;
    }
    return settings;
}

void VFXElementParticle::Emit(int count, const VFXParticleSettings& settings, const Vector3& position) {
    Animation::ParticleOverrides overrides{.Position = position,
                                           .Size = Vector3(settings.Size),
                                           .Rotation = Vector3{0, 0, settings.Rotation},
                                           .Spin = settings.AngularVelocity,
                                           .Tint = settings.StartColor,
                                           .Lifetime = settings.Lifetime};
    if (settings.HasVelocity) {
        overrides.Velocity = settings.Velocity;
    }
    particleSystem->Emit(count, overrides);
}

// A negative argument means "use the default": the random lifetime for duration, the system's
// first burst count, or 1 without a burst, for numberOfTimes. With duration 2, numberOfTimes -1
// and a burst of 5, five particles are emitted with lifetime 2, all sharing one set of random
// settings.
void VFXElementParticle::PlayCurrentPhase(float duration, int numberOfTimes) {
    if (!particleSystem) {
        return;
    }
    VFXParticleSettings settings = GetParticle();
    if (duration >= 0) {
        settings.Lifetime = duration;
    }
    int count = numberOfTimes;
    if (count < 0) {
        count = particleSystem->FirstBurstCount().value_or(1);
    }
    Emit(count, settings, GetTransform().Position());
}

void VFXParticleLifeTimeSetter::PlayCurrentPhase(float duration, int /*numberOfTimes*/) {
    if (useWholeEffectLifetime) {
        return;
    }
    if (!particleSystem) {
        Log::Error("ParticleSystem is null");
        return;
    }
    const float length = duration < 0 ? 1 : duration;
    // durationPercent is a fraction, not a number out of 100: 0.5 of a phase of length 4 gives a
    // lifetime of 2.
    particleSystem->SetStartLifetime(NumberRange(durationPercent * length));
}

void VFXParticleLifeTimeSetter::SetLifetimeParameters(const VFXLifetimeParameters& parameters) {
    if (!useWholeEffectLifetime) {
        return;
    }
    if (!particleSystem) {
        Log::Error("ParticleSystem is null");
        return;
    }
    particleSystem->SetStartLifetime(NumberRange(durationPercent * parameters.timeLeft));
}

void VFXPlayPeriodically::SetLifetimeParameters(const VFXLifetimeParameters& parameters) {
    if (!ps) {
        Log::Error("ParticleSystem is null");
        return;
    }
    ps->SetStartLifetime(NumberRange(durationPercent * parameters.tickPeriod));
    // Stops the earlier schedule so that new parameters replace its ticks instead of adding to
    // them. The null check above also covers PlayTicks, which uses ps unchecked.
    ticks.Stop();
    ticks = PlayTicks(parameters);
}

// Takes the parameters by value because the routine outlives the caller's reference. The offset
// shifts only the first wait. With period 2, offset 0.1 and three ticks left, plays come at about
// 0.6, 2.6 and 4.6 if the next tick is 0.5 away, or at 0, 2.1 and 4.1 if it is due now.
Routine VFXPlayPeriodically::PlayTicks(VFXLifetimeParameters lifetime) {
    if (lifetime.timeTillNextTick <= 0) {
        ps->Play();
        co_await Delay(lifetime.tickPeriod + tickTimeOffset);
    } else {
        co_await Delay(lifetime.timeTillNextTick + tickTimeOffset);
        ps->Play();
        co_await Delay(lifetime.tickPeriod);
    }
    // Starts at 1 because the first tick has already been played above.
    for (int tick = 1; tick < lifetime.tickLeft; ++tick) {
        ps->Play();
        co_await Delay(lifetime.tickPeriod);
    }
}

void VFXShakeCamera::OnInstantiated() {
    impulseSource = GetComponent<Render::ImpulseSource>();
}

void VFXShakeCamera::PlayCurrentPhase(float /*duration*/, int /*numberOfTimes*/) {
    if (effectPhase != targetPhase) {
        return;
    }
    // One shared flag is enough: targets SelfPlayer and EnemyOrTrap (2 + 8 = 10) match a source of
    // 8 but not 4. Undefined is 0 and matches nothing.
    shouldPlay = SharesBits(targetSources, sourceType);
    if (shouldPlay) {
        Shake();
    }
}

void VFXShakeCamera::Shake() {
    if (delay <= 0) {
        if (impulseSource) {
            impulseSource->GenerateImpulse();
        }
        return;
    }
    ShakeLater();
}

Routine VFXShakeCamera::ShakeLater() {
    co_await Delay(delay);
    if (impulseSource) {
        impulseSource->GenerateImpulse();
    }
}

void VFXShakeCamera::OnFrame() {
    if (!shouldPlay || repeatTime <= 0) {
        return;
    }
    repeatTimer += Clock::DeltaTime();
    if (repeatTimer >= repeatTime) {
        repeatTimer = 0;
        // Goes through Shake, so a positive delay postpones each repeat as well as the first
        // shake.
        Shake();
    }
}

void VFXElementParticlesReset::OnDisabled() {
    if (!ps) {
        ps = GetComponent<Animation::ParticleSystem>();
    }
    if (ps) {
        ps->Clear();
    }
}

void VFXPlayParticles::PlayVFX() {
    if (particleSystem) {
        particleSystem->Play();
    }
}

} // namespace Orvane::Battle
