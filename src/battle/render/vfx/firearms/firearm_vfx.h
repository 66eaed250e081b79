#pragma once

#include <vector>

#include "battle/render/vfx/vfx_element.h"
#include "core/container/object_component.h"
#include "platform/base/math/curve.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {
class LineRenderer;
}

namespace Orvane::Battle {

class MainCamera;
class UnitGroup;
class UnitTargetProvider;

// A burst whose particles carry the flow and second colour that the smoke shaders read.
class VFXExplosionElement final : public VFXElementParticle {
public:
    void Init() override {}
    void Emit();
    void PostEmit();

private:
    float flowSpeed = 1;
    float flowMult = 1;
    Color color2;

    ORVANE_FIELDS(flowSpeed, flowMult, color2)
    ORVANE_METHODS(Emit)
};

// A steady smoke, Rate particles a second, PreWarm of them at once when it comes on.
class VFXSmokeElement final : public VFXElementParticle {
public:
    void Init() override {}
    void Emit();

private:
    void OnEnabled() override;
    void OnFrame() override;

    Color color2;
    float flowSpeed = 1;
    float flowMult = 1;
    float Rate = 2;
    int PreWarm = 0;
    float timer = 0;

    ORVANE_FIELDS(color2, flowSpeed, flowMult, Rate, PreWarm)
    ORVANE_METHODS(Emit)
};

class VFXBulletShellsElement final : public VFXElementParticle {
public:
    void Init() override {}
    void Emit();

    ORVANE_METHODS(Emit)
};

// A wavering smoke trail drawn by a line renderer, each point pulled to maxLength behind the one before.
class VFXRadioactiveFireElement final : public ObjectComponent {
public:
    void PreWarm(int iterations);
    void SetMaxLength(float value) { maxLength = value; }
    Render::LineRenderer* GetLineRenderer() const;

private:
    void Init() override;
    void OnLateFrame() override;
    void UpdateEffect(float deltaTime);

    int prewarmIterations = 0;
    Handle<Render::LineRenderer> lineRenderer;
    int segments = 5;
    float maxLength = 0.2f;
    float waveSpeed = 0.5f;
    float waveMult = 2;
    float upVelocity = 1;
    std::vector<Vector3> points;
    float startTime = 0;

    ORVANE_FIELDS(prewarmIterations, lineRenderer, segments, maxLength, waveSpeed, waveMult, upVelocity)
};

// Bullet splashes flying toward what was shot.
class SplashDamageFirearmsVFX final : public Component {
public:
    void Emit(const Vector3& position, const Vector3& direction, bool destroyOnHit, float distanceToHit);
    Routine ClearParticle(float delay);

private:
    float hitLifeTimeMultiplier = 0.4f;
    ORVANE_FIELDS(hitLifeTimeMultiplier)
};

// Marks where a weapon's shots leave it.
class MuzzlePoint final : public Component {};

// The flash at a muzzle: a billboard and a rolled flash that grow and fade over `duration`.
class VFXMuzzleFlash final : public ObjectComponent {
public:
    void PlayShoot();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Routine RememberBasePose();
    void Stop();
    void FaceCamera() const;

    Need<MainCamera> mainCamera;
    Handle<Transform> muzzleFlashTransform;
    Handle<Transform> billboardTransform;
    Curve scaleAnimationCurve = Curve::Constant(1);
    Curve colorFadeAnimationCurve = Curve::Straight(0, 1, 1, 0);
    float duration = 0.5f;
    bool proceduralAnimation = true;
    float muzzleFlashStabilizationTime = 0.1f;

    Handle<Transform> cameraTransform;
    Handle<Render::Renderer> flashRenderer;
    Handle<Render::Renderer> billboardRenderer;
    Ref<Render::Material> flashMaterial;
    Ref<Render::Material> billboardMaterial;
    Color flashColor;
    Color billboardColor;
    Vector3 flashScale{1};
    Vector3 billboardScale{1};
    Handle<SceneObject> flashParent;
    Vector3 basePosition{};
    Quaternion baseRotation{1, 0, 0, 0};
    float clock = 0;

    ORVANE_FIELDS(mainCamera, muzzleFlashTransform, billboardTransform, scaleAnimationCurve, colorFadeAnimationCurve,
                  duration, proceduralAnimation, muzzleFlashStabilizationTime)
};

// A whole firearm shot: flash, smoke, shells, chamber smoke, the smoke trail and the splashes.
class MuzzleFlashFX final : public Component {
public:
    // Takes the smoke trail's line; the shot does it on its first frame, so that the trail also plays without a caller.
    void Init();
    void Emit(const Transform& unit, const Transform* target, const Vector3& muzzle);
    // The splashes alone, toward the body of the target unit, or ahead without one.
    void Emit(const Transform& unit, const Handle<UnitGroup>& target, const Vector3& muzzle);

private:
    void OnFirstFrame() override { Init(); }
    void EmitSplashes(const Transform& unit, const Transform* target, const Vector3& muzzle);
    Routine RunSmokeTrail();

    Handle<VFXExplosionElement> vfxSmoke;
    Handle<VFXMuzzleFlash> vfxMuzzleFlash;
    Handle<VFXRadioactiveFireElement> smokeTrail;
    Curve smokeTrailAlphaAnimation;
    Curve smokeTrailLengthAnimation;
    Handle<VFXBulletShellsElement> vfxBulletShellsElement;
    Handle<VFXExplosionElement> vfxBulletShellsChamberSmoke;
    Handle<SplashDamageFirearmsVFX> splashDamageFirearmsVFX;
    bool destroySplashOnHit = false;
    float splashDistanceThreshold = 1.5f;
    int bulletsPerShot = 1;
    int splashAngle = 0;

    Handle<Render::LineRenderer> trailRenderer;
    Ref<Render::Material> trailMaterial;
    Routine trail;
    float trailClock = 0;

    ORVANE_FIELDS(vfxSmoke, vfxMuzzleFlash, smokeTrail, smokeTrailAlphaAnimation, smokeTrailLengthAnimation,
                  vfxBulletShellsElement, vfxBulletShellsChamberSmoke, splashDamageFirearmsVFX, destroySplashOnHit,
                  splashDistanceThreshold, bulletsPerShot, splashAngle)
    ORVANE_METHODS(Init)
};

// A shot that flies: a flash at the muzzle, a projectile that travels to the target's body at its speed, and a hit
// where it lands. Several may be in flight at once.
class ProjectileAttackVFXController final : public ObjectComponent {
public:
    // From the attack clip, at the moment of the shot.
    void OnAttack();

private:
    Routine Fly(Handle<UnitGroup> target);

    Need<UnitTargetProvider> targetProvider;
    Handle<Orvane::Battle::MuzzlePoint> muzzlePoint;
    Handle<VFXElement> muzzleFlashVfx;
    Handle<VFXElement> projectileVfx;
    Handle<VFXElement> hitVfx;
    float projectileSpeed = 0;
    int lastFrame = -1;

    ORVANE_FIELDS(targetProvider, muzzlePoint, muzzleFlashVfx, projectileVfx, hitVfx, projectileSpeed)
    ORVANE_METHODS(OnAttack)
};

// Turns to the main camera, once or every frame.
class VFXBillBoard final : public ObjectComponent {
    void Init() override;
    void OnFrame() override;
    void Turn();

    Need<MainCamera> mainCamera;
    bool invertZ = true;
    bool autoUpdate = false;
    bool turning = false;

    ORVANE_FIELDS(mainCamera, invertZ, autoUpdate)
};

// Keeps to its target's position.
class TransformFollowerVFX final : public Component {
    void OnLateFrame() override;

    Handle<Transform> targetTransform;
    ORVANE_FIELDS(targetTransform)
};

// Goes lifeTime seconds after its first frame.
class DelaySelfDestroyer final : public Component {
    void OnFirstFrame() override { Owner().DestroyAfter(lifeTime); }

    float lifeTime = 5;
    ORVANE_FIELDS(lifeTime)
};

class ISimpleVFX : public virtual Object {
public:
    virtual void Play() = 0;
};

// A splat with a decal left on the ground, which stays where it fell.
class ZombieSplatVFX final : public Component, public ISimpleVFX {
public:
    void Play() override;

private:
    void OnFirstFrame() override;

    Handle<Animation::ParticleSystem> effect;
    Handle<Animation::ParticleSystem> decalEffect;

    ORVANE_FIELDS(effect, decalEffect)
    ORVANE_METHODS(Play)
};

} // namespace Orvane::Battle
