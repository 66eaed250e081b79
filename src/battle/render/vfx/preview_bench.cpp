/*
 * Drives a test scene for visual effects by mouse and keys. A routine started on the first frame
 * finds the camera and the player and then sets ready, which both step methods test before they
 * act. The keys move phase from 0 (idle) to 1 (marker up), 2 (preparing) and 3 (skill running),
 * and back to 0. Mouse and keys share one coolDown: the fixed step adds to it and each action
 * resets it, so a held key or button does not act on every frame.
 */
#include "battle/render/vfx/preview_bench.h"

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

constexpr float RayLength = 10000;

// H calls this for all four kept effects, whatever was started before, so an empty slot is normal
// and is passed over.
void End(const KeptVFXEffect& kept) {
    if (VFXEffect* effect = kept.Get()) {
        effect->PlayEnd();
    }
}

} // namespace

void VFXPreviewBench::OnFirstFrame() {
    WaitForStage();
}

// Searches only for the reference that is still missing, so a camera or player set beforehand is
// kept. It tries again each frame, because either may appear in the scene later than the bench.
Routine VFXPreviewBench::WaitForStage() {
    while (!camera || !playerTransform) {
        if (!camera) {
            if (const Handle<MainCamera> main = Scenes::FindComponent<MainCamera>()) {
                camera = &main->Value();
            }
        }
        if (!playerTransform) {
            if (const Handle<CameraTarget> target = Scenes::FindComponent<CameraTarget>()) {
                playerTransform = &target->GetTransform();
            }
        }
        // Leaving before the wait sets ready in the same frame in which the second reference is
        // found.
        if (camera && playerTransform) {
            break;
        }
        co_await NextFrame();
    }
    ready = true;
}

// The parameters are taken by value because MaxDistance is overwritten with Distance, whatever the
// caller put there. An unset blueprint gives an empty handle.
Handle<VFXEffect> VFXPreviewBench::Create(const Handle<VFXEffect>& blueprint, VFXEffectParameters parameters,
                                          const Vector3& position) const {
    if (!blueprint) {
        return {};
    }
    parameters.MaxDistance = Distance;
    return VFXUtility::CreateVFX(Ref<SceneObject>(&blueprint->Owner()),
                                 {.Position = position, .VFXEffectParameters = parameters});
}

void VFXPreviewBench::OnFixedStep() {
    // Counted before the early return, because OnFrame uses the same counter even when
    // spawnOnClick is off.
    coolDown += Clock::FixedDeltaTime();
    if (!ready || coolDown < 0.5f || !spawnOnClick) {
        return;
    }
    const Input::Touch* mouse = Input::FindTouch(Input::MouseTouchId);
    if (!mouse || !mouse->IsInProgress()) {
        return;
    }
    const std::optional<Render::RayHit> hit = Render::CastRay(camera->ScreenRay(Input::PointerPosition()), RayLength);
    // A miss leaves coolDown as it is, so the next fixed step may try again at once.
    if (!hit) {
        return;
    }
    if (const Handle<VFXEffect> source = Create(VFXEffectSource, {.MainDuration = VFXEffectTime})) {
        source->GetTransform().SetPosition(hit->Point);
    }
    coolDown = 0;
}

void VFXPreviewBench::OnFrame() {
    if (!ready || coolDown < 0.1f) {
        return;
    }
    const VFXEffectParameters marker{
        .Parent = playerTransform, .Color1 = radialMarkerColor, .Color2 = radialMarkerColor};
    if (Input::IsHeld(Input::Key::J) && phase == 0) {
        radialTargetMarker = KeptVFXEffect(Create(RadialMarker, marker));
        coolDown = 0;
        phase = 1;
    } else if (Input::IsHeld(Input::Key::J) && phase == 1) {
        VFXEffectParameters timed = marker;
        timed.MainDuration = PrepareTime;
        radialTargetMarker = KeptVFXEffect(Create(RadialMarker, timed));
        if (VFXEffect* fill = radialFillMarker.Get()) {
            fill->OnEffectEnd.Subscribe(this, [this] {
                PlayDelegatedEffect();
                End(radialTargetMarker);
            });
        }
        coolDown = 0;
        phase = 2;
    } else if (Input::IsHeld(Input::Key::G) && phase == 0) {
        // The body is the second child of the figure under the player.
        const SceneObject& player = playerTransform->Owner();
        if (player.ChildCount() > 0 && player.Child(0).ChildCount() > 1) {
            VFXEffectParameters overlay{.Parent = &player.Child(0).Child(1).GetTransform(),
                                        .Color1 = radialMarkerColor,
                                        .Color2 = radialMarkerColor};
            skinnedArmor = KeptVFXEffect(Create(SkinnedMeshEffect, overlay));
        }
        coolDown = 0;
    } else if (Input::IsHeld(Input::Key::H)) {
        for (const KeptVFXEffect* kept : {&radialTargetMarker, &radialFillMarker, &skinnedArmor, &skill}) {
            End(*kept);
        }
        phase = 0;
    } else if (Input::IsHeld(Input::Key::L)) {
        if (VFXEffect* running = skill.Get(); running && phase == 3) {
            running->Destroy(1, true, true, false);
        }
        phase = 0;
    } else if (Input::IsHeld(Input::Key::K) && phase == 1) {
        PlayReleaseSkill();
    }
}

// Phase becomes 2 before the first wait, so a K that is still held starts no second routine:
// OnFrame asks for phase 1. With both times at 2 seconds, the skill starts at 2 and phase returns
// to 0 at 4.
Routine VFXPreviewBench::PlayReleaseSkill() {
    radialFillMarker =
        KeptVFXEffect(Create(RadialFillMarker, {.MainDuration = PrepareTime, .Parent = playerTransform}));
    coolDown = 0;
    phase = 2;
    co_await Delay(PrepareTime);
    End(radialTargetMarker);
    if (const Handle<VFXEffect> source = Create(VFXEffectSource, {.MainDuration = PrepareTime})) {
        source->GetTransform().SetPosition(playerTransform->Position());
    }
    phase = 3;
    co_await Delay(VFXEffectTime);
    phase = 0;
}

// Here phase returns to 0 when the effect reports its end, not after a fixed wait. Keeping the
// effect in skill lets H and L reach it.
void VFXPreviewBench::PlayDelegatedEffect() {
    const Handle<VFXEffect> source =
        Create(VFXEffectSource, {.MainDuration = VFXEffectTime}, playerTransform->Position());
    skill = KeptVFXEffect(source);
    if (source) {
        source->OnEffectEnd.Subscribe(this, [this] { phase = 0; });
    }
    phase = 3;
}

} // namespace Orvane::Battle
