/*
 * Shows what a shot looks like: muzzle flash, smoke, shells, splash particles, a smoke trail and a
 * projectile in flight. MuzzleFlashFX receives a shot and hands it to whichever of its parts are
 * set. ProjectileAttackVFXController instead moves a visual from the muzzle to the target in a
 * routine that spans frames. The flash and the trail each run on a clock that a new shot sets
 * back, so rapid fire restarts them instead of stacking runs. The remaining components emit
 * particles, face the camera, follow a transform or hold a splat until it is played.
 */
#include "battle/render/vfx/firearms/firearm_vfx.h"

#include <cmath>

#include "battle/core/units/unit_root.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/units/attack_providers.h"
#include "battle/render/units/body/unit_bones.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId AlphaProperty("_Alpha");
const Render::PropertyId ColorProperty("_Color");

// A vector too short to have a reliable direction gives zero, which callers can test for, instead
// of a division by almost nothing. (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
Vector3 NormalizedOrZero(const Vector3& vector) {
    const float length = glm::length(vector);
    return length <= 1e-5f ? Vector3{} : vector / length;
}

// Writes the flow values into the last particle of the list, so it must be called right after an
// emission. With no particles there is no last one, hence the early return. The random fourth
// value lets particles with equal colors differ.
void SetFlow(Animation::ParticleSystem& system, float flowSpeed, float flowMult, const Color& color2) {
    if (system.ParticleCount() == 0) {
        return;
    }
    Animation::Particle& newest = system.Particles().back();
    newest.Custom1 = {flowSpeed, flowMult, 0, 0};
    newest.Custom2 = {color2.r, color2.g, color2.b, Random::Shared().NextFloat()};
}

Color Scaled(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

} // namespace

// The phase is played first, because PostEmit writes to the particle that this has just added.
void VFXExplosionElement::Emit() {
    PlayCurrentPhase(-1, 1);
    PostEmit();
}

void VFXExplosionElement::PostEmit() {
    if (particleSystem) {
        SetFlow(*particleSystem, flowSpeed, flowMult, color2);
    }
}

void VFXSmokeElement::Emit() {
    if (!particleSystem) {
        return;
    }
    VFXElementParticle::Emit(1, GetParticle(), GetTransform().Position());
    SetFlow(*particleSystem, flowSpeed, flowMult, color2);
}

// The base class is enabled first; then PreWarm puffs are emitted at once, so the smoke does not
// start from nothing.
void VFXSmokeElement::OnEnabled() {
    VFXElementParticle::OnEnabled();
    for (int index = 0; index < PreWarm; ++index) {
        Emit();
    }
}

void VFXSmokeElement::OnFrame() {
    timer += Clock::DeltaTime();
    // At a Rate of 4, a puff comes once more than 0.25 seconds have gathered. The timer restarts
    // from 0 and drops the excess, so a long frame gives one puff and no burst. A Rate of 0 emits
    // nothing and is never divided by.
    if (Rate > 0 && timer > 1 / Rate) {
        timer = 0;
        Emit();
    }
}

void VFXBulletShellsElement::Emit() {
    if (particleSystem) {
        VFXElementParticle::Emit(1, GetParticle(), GetTransform().Position());
    }
}

// Sets up the chain of points. Positions already in the line renderer are kept if their number
// equals segments; otherwise the points form a column spaced by maxLength, so with 0.5 the point
// at index 2 starts 1.0 above the object.
void VFXRadioactiveFireElement::Init() {
    startTime = Clock::Time();
    points.assign(static_cast<std::size_t>(std::max(segments, 0)), GetTransform().Position());
    if (lineRenderer) {
        if (static_cast<int>(lineRenderer->Positions.size()) == segments) {
            points = lineRenderer->Positions;
        } else {
            for (int index = 0; index < segments; ++index) {
                points[static_cast<std::size_t>(index)] =
                    GetTransform().Position() + Vector3{0, static_cast<float>(index) * maxLength, 0};
            }
        }
    }
    PreWarm(prewarmIterations);
}

Render::LineRenderer* VFXRadioactiveFireElement::GetLineRenderer() const {
    return lineRenderer.Get();
}

void VFXRadioactiveFireElement::PreWarm(int iterations) {
    for (int index = 0; index < iterations; ++index) {
        UpdateEffect(Clock::DeltaTime());
    }
}

// Moves the chain one step. The first point is pinned to the object, and each later one sways,
// rises and is then pulled to its predecessor, which has already moved in this step. That order
// lets a movement of the object run through the whole chain.
void VFXRadioactiveFireElement::UpdateEffect(float deltaTime) {
    if (points.empty()) {
        return;
    }
    points[0] = GetTransform().Position();
    const float time = Clock::Time() - startTime;
    const auto count = static_cast<int>(points.size());
    for (int index = 1; index < count; ++index) {
        Vector3& point = points[static_cast<std::size_t>(index)];
        const Vector3& previous = points[static_cast<std::size_t>(index - 1)];
        // Movement weakens towards the far end: with 4 points the factors are 0.75, 0.5 and 0.25.
        const float fade = 1 - static_cast<float>(index) / static_cast<float>(count);
        // Kept from before the rise, so the sway in x and in z uses the same height.
        const float height = point.y;
        point.x += std::sin((time + points[0].x + height) * waveSpeed) * waveMult * fade * deltaTime;
        point.y += upVelocity * fade * deltaTime;
        point.z += std::sin((time + points[0].z + height) * waveSpeed) * waveMult * fade * deltaTime;
        const Vector3 offset = point - previous;
        const float length = glm::length(offset);
        // The point is set exactly maxLength from the previous one, whether it was nearer or
        // farther. If the two nearly coincide there is no direction to keep, and it falls onto the
        // previous point.
        point = length <= 1e-5f ? previous : previous + offset / length * maxLength;
    }
}

void VFXRadioactiveFireElement::OnLateFrame() {
    UpdateEffect(Clock::DeltaTime());
    if (lineRenderer) {
        lineRenderer->Positions = points;
    }
}

void SplashDamageFirearmsVFX::Emit(const Vector3& position, const Vector3& direction, bool destroyOnHit,
                                   float distanceToHit) {
    const Handle<Animation::ParticleSystem> system = GetComponent<Animation::ParticleSystem>();
    if (!system) {
        return;
    }
    const float speed = system->StartSpeed();
    // The particle takes Euler angles in degrees, while glm gives radians that may be negative, so
    // they are converted and then wrapped.
    Vector3 angles = glm::degrees(glm::eulerAngles(RotationFacing(direction, Axis::Up)));
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = Wrap(angles[axis], 360);
    }
    system->Emit(1, {.Position = position, .Velocity = direction * speed, .Rotation = angles});
    if (distanceToHit > 0 && destroyOnHit) {
        const float size = system->StartSize().z;
        // The delay is the time to reach the hit point, scaled by the multiplier: distance 10,
        // speed 20, size 1 and multiplier 1 give 0.5 seconds. If speed times size is not positive,
        // the delay is 0 instead of a division by zero.
        ClearParticle(speed * size > 0 ? hitLifeTimeMultiplier * distanceToHit / (speed * size) : 0);
    }
}

Routine SplashDamageFirearmsVFX::ClearParticle(float delay) {
    co_await Delay(delay);
    // The component is looked up again after the wait, as it may have gone in the meantime.
    if (const Handle<Animation::ParticleSystem> system = GetComponent<Animation::ParticleSystem>()) {
        system->Clear();
    }
}

// Saves the authored scales and colors, which OnFrame multiplies by its curves, and then hides
// both parts until a shot. The early return leaves everything unset if a part is missing; the
// other methods make the same test.
void VFXMuzzleFlash::OnFirstFrame() {
    cameraTransform = &mainCamera->Value().GetTransform();
    if (!muzzleFlashTransform || !billboardTransform) {
        return;
    }
    flashScale = muzzleFlashTransform->LocalScale();
    billboardScale = billboardTransform->LocalScale();
    muzzleFlashTransform->SetLocalScale({});
    billboardTransform->SetLocalScale({});
    flashRenderer = muzzleFlashTransform->GetComponent<Render::Renderer>();
    billboardRenderer = billboardTransform->GetComponent<Render::Renderer>();
    if (flashRenderer) {
        flashMaterial = flashRenderer->OwnMaterial();
        flashColor = flashMaterial->GetColor(ColorProperty);
        flashRenderer->SetEnabled(false);
    }
    if (billboardRenderer) {
        billboardMaterial = billboardRenderer->OwnMaterial();
        billboardColor = billboardMaterial->GetColor(ColorProperty);
        billboardRenderer->SetEnabled(false);
    }
    flashParent = muzzleFlashTransform->Owner().Parent();
    RememberBasePose();
}

// Waits three frames before it reads the pose that PlayShoot and Stop put back.
Routine VFXMuzzleFlash::RememberBasePose() {
    for (int frame = 0; frame < 3; ++frame) {
        co_await NextFrame();
    }
    if (muzzleFlashTransform) {
        basePosition = muzzleFlashTransform->LocalPosition();
        baseRotation = muzzleFlashTransform->LocalRotation();
    }
}

void VFXMuzzleFlash::PlayShoot() {
    if (!muzzleFlashTransform || !billboardTransform) {
        return;
    }
    // While it shows, the flash hangs on this object; Stop returns it to the parent saved in
    // OnFirstFrame.
    muzzleFlashTransform->Owner().SetParent(SceneParent(*this), false);
    muzzleFlashTransform->SetLocalPosition(basePosition);
    // A random roll about the forward axis makes successive flashes look different.
    muzzleFlashTransform->SetLocalRotation(baseRotation *
                                           RotationAround(Axis::Forward, Random::Shared().NextFloat(0, 360)));
    FaceCamera();
    // Zero means idle to OnFrame, so a running flash starts just above it.
    clock = 0.0001f;
    for (const Handle<Render::Renderer>& renderer : {flashRenderer, billboardRenderer}) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

void VFXMuzzleFlash::FaceCamera() const {
    if (cameraTransform && billboardTransform) {
        billboardTransform->LookAt(cameraTransform->Position(), Axis::Up);
    }
}

void VFXMuzzleFlash::Stop() {
    clock = 0;
    for (const Handle<Render::Renderer>& renderer : {flashRenderer, billboardRenderer}) {
        if (renderer) {
            renderer->SetEnabled(false);
        }
    }
    if (muzzleFlashTransform) {
        muzzleFlashTransform->Owner().SetParent(SceneParent(flashParent), false);
        muzzleFlashTransform->SetLocalPosition(basePosition);
        muzzleFlashTransform->SetLocalRotation(baseRotation);
    }
}

// Advances a running flash. Without proceduralAnimation the clock stands still, and the flash
// stays lit until Stop is called.
void VFXMuzzleFlash::OnFrame() {
    if (!proceduralAnimation || clock <= 0 || !muzzleFlashTransform || !billboardTransform) {
        return;
    }
    clock += Clock::DeltaTime();
    if (clock > duration) {
        Stop();
        return;
    }
    FaceCamera();
    // Lies above 0 and at most 1, as a later clock has already led to Stop: 0.05 of a duration of
    // 0.2 gives 0.25. Both curves are read at this share.
    const float share = clock / duration;
    const float scale = scaleAnimationCurve.Evaluate(share);
    const float fade = colorFadeAnimationCurve.Evaluate(share);
    muzzleFlashTransform->SetLocalScale(flashScale * scale);
    billboardTransform->SetLocalScale(billboardScale * scale);
    if (flashMaterial) {
        flashMaterial->SetColor(ColorProperty, Scaled(flashColor, fade));
    }
    if (billboardMaterial) {
        billboardMaterial->SetColor(ColorProperty, Scaled(billboardColor, fade));
    }
}

void VFXMuzzleFlash::OnDestroyed() {
    // The flash may hang elsewhere while it shows.
    if (muzzleFlashTransform) {
        muzzleFlashTransform->Owner().DestroyNow();
    }
    ObjectComponent::OnDestroyed();
}

void MuzzleFlashFX::Init() {
    if (!smokeTrail) {
        return;
    }
    // If no material results from this, Emit never starts the trail routine, which uses the
    // material without a test.
    trailRenderer = smokeTrail->GetLineRenderer();
    trailMaterial = trailRenderer ? trailRenderer->OwnMaterial() : Ref<Render::Material>();
}

void MuzzleFlashFX::Emit(const Transform& unit, const Transform* target, const Vector3& muzzle) {
    if (vfxMuzzleFlash) {
        vfxMuzzleFlash->PlayShoot();
    }
    if (vfxSmoke) {
        vfxSmoke->Emit();
    }
    if (vfxBulletShellsElement) {
        vfxBulletShellsElement->Emit();
    }
    if (vfxBulletShellsChamberSmoke) {
        vfxBulletShellsChamberSmoke->Emit();
    }
    if (!smokeTrailAlphaAnimation.Keys().empty() && trailMaterial) {
        // Setting the clock back is enough to replay a trail that is already running; a second
        // routine would only compete for the same material.
        trailClock = 0;
        if (!trail.IsRunning()) {
            trail = RunSmokeTrail();
        }
    }
    if (splashDamageFirearmsVFX) {
        EmitSplashes(unit, target, muzzle);
    }
}

// This overload emits splashes only. It aims at the body of the target's group, and without a
// target or a bones provider the shot goes along the unit's forward direction.
void MuzzleFlashFX::Emit(const Transform& unit, const Handle<UnitGroup>& target, const Vector3& muzzle) {
    if (!splashDamageFirearmsVFX) {
        return;
    }
    Handle<Transform> body;
    if (target) {
        if (const Ref<IUnitBonesProvider> bones = target->Cast<IUnitBonesProvider>()) {
            body = bones->Body();
        }
    }
    EmitSplashes(unit, body.Get(), muzzle);
}

void MuzzleFlashFX::EmitSplashes(const Transform& unit, const Transform* target, const Vector3& muzzle) {
    Vector3 direction = unit.Forward();
    float distance = 0;
    if (target) {
        const Vector3 point = target->Position();
        distance = glm::distance(muzzle, point);
        direction.y = 0;
        // Close targets are shot at along the unit's flattened forward direction, because the line
        // from the muzzle to a near body may point sharply sideways. Beyond the threshold the shot
        // aims at the body, and keeps its slope only if splashes are destroyed on hit.
        if (distance > splashDistanceThreshold) {
            direction = point - muzzle;
            if (!destroySplashOnHit) {
                direction.y = 0;
            }
        }
        direction = NormalizedOrZero(direction);
    }
    splashDamageFirearmsVFX->Emit(muzzle, direction, destroySplashOnHit, distance);
    // The first bullet has already gone straight, so counting starts at 1: with bulletsPerShot at
    // 5, four more follow, each turned by a random whole number of degrees about the up axis.
    for (int bullet = 1; bullet < bulletsPerShot; ++bullet) {
        const int angle = Random::Shared().Next(-splashAngle, splashAngle);
        const Vector3 spread = RotationAround(Axis::Up, static_cast<float>(angle)) * direction;
        splashDamageFirearmsVFX->Emit(muzzle, spread, destroySplashOnHit, distance);
    }
}

Routine MuzzleFlashFX::RunSmokeTrail() {
    // The loop has no end of its own. Once the alpha curve falls below 0.05 the trail is merely
    // hidden, and a new shot shows it again by resetting trailClock.
    while (true) {
        const float alpha = smokeTrailAlphaAnimation.Evaluate(trailClock);
        const float length = smokeTrailLengthAnimation.Evaluate(trailClock);
        const bool shows = alpha >= 0.05f;
        if (smokeTrail) {
            smokeTrail->SetEnabled(shows);
        }
        if (trailRenderer) {
            trailRenderer->SetEnabled(shows);
        }
        if (shows) {
            trailMaterial->SetFloat(AlphaProperty, alpha);
            if (smokeTrail) {
                smokeTrail->SetMaxLength(length);
            }
        }
        trailClock += Clock::DeltaTime();
        co_await NextFrame();
    }
}

void ProjectileAttackVFXController::OnAttack() {
    // A clip may call a shot whose bearer's target is not known yet: that of a weapon shown outside a battle.
    if (!Inited()) {
        return;
    }
    const int frame = Clock::FrameCount();
    // Several calls within one frame count as one shot.
    if (lastFrame == frame) {
        return;
    }
    lastFrame = frame;
    Fly(targetProvider->Target());
}

// A target whose body goes during the flight is hit where its body was last seen.
Routine ProjectileAttackVFXController::Fly(Handle<UnitGroup> target) {
    const Transform& source = muzzlePoint ? muzzlePoint->GetTransform() : GetTransform();
    // Position and rotation are copied before the first wait, so the flight does not follow the
    // muzzle, and the source is not touched in later frames.
    const Vector3 start = source.Position();
    const Quaternion rotation = source.Rotation();
    if (muzzleFlashVfx) {
        muzzleFlashVfx->GetTransform().SetPosition(start);
        muzzleFlashVfx->PlayCurrentPhase(-1, -1);
    }
    Handle<Transform> body;
    if (target) {
        if (const Ref<IUnitBonesProvider> bones = target->Cast<IUnitBonesProvider>()) {
            body = bones->Body();
        }
    }
    // Without a body or a positive speed there is no flight and no hit; the muzzle flash has
    // already been played.
    if (!body || projectileSpeed <= 0) {
        co_return;
    }
    Vector3 end = body->Position();
    const float flightTime = glm::distance(start, end) / projectileSpeed;
    if (!projectileVfx) {
        co_await Delay(flightTime);
    } else {
        Transform& projectile = projectileVfx->GetTransform();
        projectile.SetPosition(start);
        projectileVfx->PlayCurrentPhase(flightTime, 1);
        // A flight of no length starts complete, so the loop ends before it divides by flightTime.
        float share = flightTime > 0 ? 0 : 1;
        while (true) {
            if (body) {
                // The end follows a moving body, while the flight time stays as first computed. At
                // distance 30 and speed 60 it is 0.5 seconds, so a frame of 0.1 adds 0.2 to the
                // share.
                end = body->Position();
            }
            projectile.SetPosition(start + (end - start) * Clamp01(share));
            if (share >= 1) {
                break;
            }
            co_await NextFrame();
            share += Clock::DeltaTime() / flightTime;
        }
    }
    // Needed for the branch that only waits, where nothing has updated the end during the delay.
    if (body) {
        end = body->Position();
    }
    if (hitVfx) {
        hitVfx->GetTransform().SetPosition(end);
        hitVfx->GetTransform().SetRotation(rotation);
        hitVfx->PlayCurrentPhase(-1, -1);
    }
}

// Turns once in any case; OnFrame goes on turning only with autoUpdate.
void VFXBillBoard::Init() {
    turning = true;
    Turn();
}

void VFXBillBoard::OnFrame() {
    if (turning && autoUpdate) {
        Turn();
    }
}

void VFXBillBoard::Turn() {
    Vector3 toCamera = mainCamera->Value().GetTransform().Position() - GetTransform().Position();
    if (invertZ) {
        toCamera = -toCamera;
    }
    const Vector3 along = NormalizedOrZero(toCamera);
    // When the camera is at the same point there is no direction to face, and the last rotation
    // stays.
    if (along != Vector3{}) {
        GetTransform().SetRotation(RotationFacing(along, Axis::Up));
    }
}

// Follows the target's position only; rotation and scale remain its own.
void TransformFollowerVFX::OnLateFrame() {
    if (targetTransform) {
        GetTransform().SetPosition(targetTransform->Position());
    }
}

// Both effects are stopped at the first frame, so the splat does not show before Play is called.
void ZombieSplatVFX::OnFirstFrame() {
    if (decalEffect) {
        decalEffect->Owner().SetParent(SceneParent(), true);
        decalEffect->Stop();
    }
    if (effect) {
        effect->Stop();
    }
}

void ZombieSplatVFX::Play() {
    if (effect) {
        effect->Play();
    }
}

} // namespace Orvane::Battle
