/*
 * Moves a camera from rig to rig and shakes it. Once a frame the director picks the highest rig,
 * steps that one alone, blends towards it and lays the shake on top. Impulses lie in a list shared
 * by the process, so a source needs no link to a director.
 */
#include "platform/render/camera_rig.h"

#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/switched_on.h"

namespace Orvane::Render {
namespace {

struct Impulse {
    double StartTime = 0;
    float Amplitude = 0;
    float Duration = 0;
    float Frequency = 0;

    // Subtracted as doubles and only then narrowed, so that a late start time costs no precision.
    float Age() const { return static_cast<float>(Clock::PreciseTime() - StartTime); }
};

std::vector<Impulse>& RunningImpulses() {
    auto& impulses = ProcessState::Get<std::vector<Impulse>>();
    // Ended impulses are dropped at each access. One with a duration of 0 goes here too, before
    // its age is divided by it.
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.Age() >= impulse.Duration; });
    return impulses;
}

// In the camera's own space. The two axes swing at different rates, so that it does not look like a pendulum.
Vector3 Shake() {
    Vector3 offset{};
    for (const Impulse& impulse : RunningImpulses()) {
        const float phase = impulse.Age() * impulse.Frequency * 2 * Pi;
        // Halfway through, an amplitude of 0.2 is down to 0.2 * 0.5 * 0.5 = 0.05.
        const float strength = impulse.Amplitude * Square(1 - impulse.Age() / impulse.Duration);
        offset += Vector3(0.6f * std::sin(phase * 0.73f), -std::cos(phase), 0) * strength;
    }
    return offset;
}

CameraRig* HighestRig() {
    CameraRig* highest = nullptr;
    for (CameraRig* rig : SwitchedOn<CameraRig>::All()) {
        highest = !highest || rig->Priority >= highest->Priority ? rig : highest;
    }
    return highest;
}

} // namespace

void CameraRig::WarpTo(const Vector3& position, const Quaternion& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    // With no damped points left, the next step starts from the targets themselves and so has no
    // lag to make up.
    followed.reset();
    lookedAt.reset();
}

void CameraRig::OnEnabled() {
    SwitchedOn<CameraRig>::Add(*this);
}

void CameraRig::OnDisabled() {
    SwitchedOn<CameraRig>::Remove(*this);
}

void CameraRig::Step(float deltaTime) {
    // The exponential makes the motion independent of the frame rate: two steps of 0.06 s cover as
    // much as one of 0.12 s, about 63% at a damping of 0.12.
    const float share = Damping > 0 ? 1 - std::exp(-deltaTime / Damping) : 1;
    const auto chase = [share](std::optional<Vector3>& damped, const Transform& target) {
        damped = Lerp(damped.value_or(target.Position()), target.Position(), share);
        return *damped;
    };
    // Position comes first, because the rotation is aimed from where the rig now stands.
    if (Follow) {
        GetTransform().SetPosition(chase(followed, *Follow) + FollowOffset);
    }
    if (LookAt) {
        GetTransform().LookAt(chase(lookedAt, *LookAt) + LookAtOffset);
    }
}

void CameraDirector::OnLateFrame() {
    CameraRig* rig = HighestRig();
    const Handle<Camera> camera = GetComponent<Camera>();
    if (!rig || !camera) {
        return;
    }
    if (live != rig) {
        GoLive(*rig);
    }
    rig->Step(Clock::DeltaTime());

    blendLeft = Max(blendLeft - Clock::DeltaTime(), 0.0f);
    // With 0.2 s of 0.8 left, SmoothStep is given 0.75. A BlendTime of 0 never reaches the
    // division.
    const float t = blendLeft > 0 ? SmoothStep(1 - blendLeft / BlendTime) : 1;
    shot.Position = Lerp(blendStart.Position, rig->GetTransform().Position(), t);
    shot.Rotation = Slerp(blendStart.Rotation, rig->GetTransform().Rotation(), t);
    shot.FieldOfView = Lerp(blendStart.FieldOfView, rig->FieldOfView, t);

    // The shake stays out of the stored shot, or the next blend would start from a shaken
    // position.
    GetTransform().SetPositionAndRotation(shot.Position + shot.Rotation * Shake(), shot.Rotation);
    camera->FieldOfView = shot.FieldOfView;
}

// With no rig before it, or one that went with its scene, the camera cuts.
void CameraDirector::GoLive(CameraRig& rig) {
    blendLeft = live ? BlendTime : 0;
    // The last shot may itself be halfway through a blend, so a change of rig during a glide
    // continues without a jump.
    blendStart = shot;
    live = &rig;
    // Warping the rig to its own place only clears its damped points, which are stale because it
    // was not stepped while another was live.
    rig.WarpTo(rig.GetTransform().Position(), rig.GetTransform().Rotation());
}

void ImpulseSource::GenerateImpulse() {
    RunningImpulses().push_back({Clock::PreciseTime(), Amplitude, Duration, Frequency});
}

} // namespace Orvane::Render
