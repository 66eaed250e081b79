#pragma once

#include "battle/render/vfx/vfx_effect.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Orvane::Render {
class Camera;
}

namespace Orvane::Battle {

// A bench for looking at effects in a scene of their own, never in a battle. With the mouse held, a source effect
// appears where the pointer hits the ground. J puts an aim marker round the player and, pressed again, a timed one;
// K then fills it and releases the skill, H ends everything, L cuts a running skill short, and G lays the skinned
// overlay over the player's body.
class VFXPreviewBench final : public Component {
private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    Routine WaitForStage();
    Routine PlayReleaseSkill();
    void PlayDelegatedEffect();
    Handle<VFXEffect> Create(const Handle<VFXEffect>& blueprint, VFXEffectParameters parameters,
                             const Vector3& position = {}) const;

    Handle<VFXEffect> RadialMarker;
    Handle<VFXEffect> RadialFillMarker;
    Handle<VFXEffect> VFXEffectSource;
    Handle<VFXEffect> SkinnedMeshEffect;
    Handle<Render::Camera> camera;
    Handle<Transform> playerTransform;
    float Distance = 5;
    float PrepareTime = 2;
    float VFXEffectTime = 2;
    bool spawnOnClick = false;
    Color radialMarkerColor = Colors::White;
    Handle<Transform> skinTransform;

    bool ready = false;
    float coolDown = 0.5f;
    int phase = 0;
    KeptVFXEffect radialTargetMarker;
    KeptVFXEffect radialFillMarker;
    KeptVFXEffect skill;
    KeptVFXEffect skinnedArmor;

    ORVANE_FIELDS(RadialMarker, RadialFillMarker, VFXEffectSource, SkinnedMeshEffect, camera, playerTransform, Distance,
                  PrepareTime, VFXEffectTime, spawnOnClick, radialMarkerColor, skinTransform)
};

} // namespace Orvane::Battle
