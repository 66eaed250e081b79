#pragma once

#include "platform/scene/transform.h"

namespace Orvane::Render {

// A place for the camera to be. It moves its own object after its targets, and a CameraDirector puts the camera there.
class CameraRig final : public Component {
public:
    // Puts the rig there, and lets it jump to its targets at its next step rather than travel.
    void WarpTo(const Vector3& position, const Quaternion& rotation);

    Handle<Transform> Follow; // without one it stays where it is
    Handle<Transform> LookAt; // without one it keeps its rotation
    Vector3 FollowOffset{0, 14, -10};
    Vector3 LookAtOffset{};
    float Damping = 0.12f; // the seconds in which it makes up about two thirds of its lag
    float FieldOfView = 40;
    int Priority = 0; // the highest rig that is switched on is live, and of equals the latest

private:
    friend class CameraDirector;

    void OnEnabled() override;
    void OnDisabled() override;
    void Step(float deltaTime);

    // Both targets are damped alike, so a rig that follows what it looks at never turns.
    std::optional<Vector3> followed;
    std::optional<Vector3> lookedAt;

    ORVANE_FIELDS(Follow, LookAt, FollowOffset, LookAtOffset, Damping, FieldOfView, Priority)
};

// Keeps the camera on its object at the live rig, glides over when another goes live, and adds the shake.
class CameraDirector final : public Component {
public:
    const Handle<CameraRig>& LiveRig() const { return live; }
    // While it glides from one rig to the next, the camera stands at neither.
    bool IsBlending() const { return blendLeft > 0; }

    float BlendTime = 0.8f;

private:
    struct Shot {
        Vector3 Position{};
        Quaternion Rotation = IdentityRotation;
        float FieldOfView = 0;
    };

    void OnLateFrame() override;
    void GoLive(CameraRig& rig);

    Handle<CameraRig> live;
    Shot shot; // without the shake
    Shot blendStart;
    float blendLeft = 0;

    ORVANE_FIELDS(BlendTime)
};

// Shakes every directed camera.
class ImpulseSource final : public Component {
public:
    void GenerateImpulse();

    float Amplitude = 0.2f; // at its start, from which it dies away
    float Duration = 0.3f;
    float Frequency = 14; // swings a second

private:
    ORVANE_FIELDS(Amplitude, Duration, Frequency)
    ORVANE_METHODS(GenerateImpulse)
};

} // namespace Orvane::Render
