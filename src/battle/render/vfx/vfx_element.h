#pragma once

#include "battle/render/vfx/meshes/mesh_generators.h"
#include "battle/render/vfx/vfx_effect.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/vector.h"
#include "platform/render/declarations.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

class MaterialAnimationProxy;

class ISetCommonParameters : public virtual Object {
public:
    virtual void SetCommonParameters(const CommonMeshParameters& parameters) = 0;
};

// One part of an effect's look. The effect tells each of its elements when to prepare, what to follow, which phase
// plays for how long and when to give back what it borrowed. An element follows its parent without being its child.
class VFXElement : public Component, public ISetCommonParameters {
public:
    virtual void Init();
    virtual void Generate();
    virtual void PlayCurrentPhase(float /*duration*/, int /*numberOfTimes*/) {}
    void SetCommonParameters(const CommonMeshParameters& /*parameters*/) override {}
    virtual void SetLifetimeParameters(const VFXLifetimeParameters& /*parameters*/) {}
    virtual void PausePlayback() {}
    virtual void ResumePlayback() {}
    virtual void SetParent(const Handle<Transform>& parent);
    virtual void Destroy();
    virtual void UpdatePosition();

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    // The alpha that the effect's animation drives, beneath the one the effect sets.
    void SetAnimatableAlpha(float value);
    void SetColor(int colorIndex, const Color& color);

    VFXEffectPhase EffectPhase() const { return effectPhase; }
    void SetEffectPhase(VFXEffectPhase value) { effectPhase = value; }
    VFXSourceType SourceType() const { return sourceType; }
    void SetSourceType(VFXSourceType value) { sourceType = value; }
    Model::UnitSizeSoundType SoundType() const { return unitSizeSoundType; }
    void SetSoundType(Model::UnitSizeSoundType value) { unitSizeSoundType = value; }
    float NormalizedTime() const { return normalizedTime; }
    void SetNormalizedTime(float value) { normalizedTime = value; }
    float Size() const { return size; }
    bool IsInited() const { return inited; }
    const Handle<Transform>& ParentToTransform() const { return parentToTransform; }

    bool OverridableColor1 = false;
    bool OverridableColor2 = false;
    bool ParentablePosition = true;
    bool ParentableRotation = false;

protected:
    void OnEnabled() override { UpdatePosition(); }
    void OnLateFrame() override { UpdatePosition(); }

    Handle<Render::Renderer> elementRenderer;
    Ref<Render::Material> material;
    Vector3 localPosition{};
    Quaternion localRotation{1, 0, 0, 0};
    Handle<Transform> parentToTransform;
    bool inited = false;
    float alpha = 0;
    Handle<MaterialAnimationProxy> materialAnimationProxy;
    VFXEffectPhase effectPhase = VFXEffectPhase::None;
    VFXSourceType sourceType = VFXSourceType::Undefined;
    Model::UnitSizeSoundType unitSizeSoundType = Model::UnitSizeSoundType::Big;
    float normalizedTime = 0;
    float size = 1;

private:
    ORVANE_FIELDS(OverridableColor1, OverridableColor2, ParentablePosition, ParentableRotation)
};

// A plain mesh, optionally turned to the camera.
class VFXElementMesh final : public VFXElement {
    void OnEnabled() override;
    void OnLateFrame() override;

    bool Billboard = false;
    bool LockY = false;
    Handle<Transform> cameraTransform;

    ORVANE_FIELDS(Billboard, LockY)
};

// The emission settings of one particle.
struct VFXParticleSettings {
    Vector3 Velocity{};
    bool HasVelocity = false;
    float Size = 1;
    float Lifetime = 1;
    Color StartColor = Colors::White;
    float Rotation = 0;
    float AngularVelocity = 0;
};

// Emits particles at every phase.
class VFXElementParticle : public VFXElement {
public:
    void PlayCurrentPhase(float duration, int numberOfTimes) override;
    VFXParticleSettings GetParticle();

    Handle<Animation::ParticleSystem> particleSystem;
    Color color = Colors::White;
    float directionRandomness = 0.001f;
    float minSpeed = 0.1f;
    float maxSpeed = 0.2f;
    float minSize = 1;
    float maxSize = 1.5f;
    float minLifetime = 3.2f;
    float maxLifetime = 7;
    float startRotationMin = -45;
    float startRotationMax = 45;
    float rotationSpeedMin = 0;
    float rotationSpeedMax = 0;

protected:
    void Emit(int count, const VFXParticleSettings& settings, const Vector3& position);

private:
    ORVANE_FIELDS(particleSystem, color, directionRandomness, minSpeed, maxSpeed, minSize, maxSize, minLifetime,
                  maxLifetime, startRotationMin, startRotationMax, rotationSpeedMin, rotationSpeedMax)
};

// Sizes a particle system's lifetime to the phase, or to the whole battle effect.
class VFXParticleLifeTimeSetter final : public VFXElement {
    void PlayCurrentPhase(float duration, int numberOfTimes) override;
    void SetLifetimeParameters(const VFXLifetimeParameters& parameters) override;

    Handle<Animation::ParticleSystem> particleSystem;
    float durationPercent = 1;
    bool useWholeEffectLifetime = false;

    ORVANE_FIELDS(particleSystem, durationPercent, useWholeEffectLifetime)
};

// Plays a particle system on every tick of a damage over time.
class VFXPlayPeriodically final : public VFXElement {
    void SetLifetimeParameters(const VFXLifetimeParameters& parameters) override;
    Routine PlayTicks(VFXLifetimeParameters lifetime);

    Handle<Animation::ParticleSystem> ps;
    float tickTimeOffset = 0;
    float durationPercent = 1;
    Routine ticks;

    ORVANE_FIELDS(ps, tickTimeOffset, durationPercent)
};

// Shakes the camera in one phase, for some owners only, and again every repeatTime while it is on.
class VFXShakeCamera final : public VFXElement {
    void OnInstantiated() override;
    void OnFrame() override;
    void PlayCurrentPhase(float duration, int numberOfTimes) override;
    void Shake();
    Routine ShakeLater();

    float delay = 0;
    float repeatTime = 0;
    VFXSourceType targetSources = VFXSourceType::SelfPlayer;
    VFXEffectPhase targetPhase = VFXEffectPhase::Start;
    Handle<Render::ImpulseSource> impulseSource;
    bool shouldPlay = false;
    float repeatTimer = 0;

    ORVANE_FIELDS(delay, repeatTime, targetSources, targetPhase)
};

// Clears its particle system when switched off, so that a returned effect shows no leftovers when used again.
class VFXElementParticlesReset final : public Component {
    void OnDisabled() override;

    Handle<Animation::ParticleSystem> ps;
    ORVANE_FIELDS(ps)
};

// For animation events.
class VFXPlayParticles final : public Component {
public:
    void PlayVFX();

private:
    Handle<Animation::ParticleSystem> particleSystem;
    ORVANE_FIELDS(particleSystem)
    ORVANE_METHODS(PlayVFX)
};

} // namespace Orvane::Battle
