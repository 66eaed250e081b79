/*
 * Turns what happens to a unit, such as gaining a shield, being knocked down or dying, into
 * effects on its body. The shield, knockdown and death controllers make a pooled effect through
 * CreateEffect and hold it in a KeptVFXEffect until the state ends. The vanish controller makes no
 * effect: its FadeAway routine writes shader values into the materials of the body and the held
 * weapons frame by frame. Death can be noticed both on the first frame and by event, so the
 * controllers that react to it check in both places.
 */
#include "battle/render/vfx/units/unit_state_vfx_controllers.h"

#include "battle/client/units/life_events.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/clock.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// The blueprint must not be null, as its owner is taken without a check; the callers test it
// first. The position is the controller's own, also when the parent is another transform, as for
// the death burst.
Handle<VFXEffect> UnitStateVFXController::CreateEffect(const Handle<VFXEffect>& blueprint,
                                                       const Handle<Transform>& parent) const {
    const VFXCreateParameters parameters{
        .Position = GetTransform().Position(),
        .VFXEffectParameters = {.Parent = parent,
                                .SourceType =
                                    VFXUtility::GetVfxSource(*unitStates, *networkObjectId, playerInGameState->Id),
                                .UnitSizeSoundType = unitSoundTypeProvider->SoundType()}};
    return VFXUtility::CreateVFX(Ref<SceneObject>(&blueprint->Owner()), parameters);
}

// Lets go of the effect at once while it fades on by itself, so a new one can be made during that
// half second. An empty holder is fine.
void UnitStateVFXController::EndEffect(KeptVFXEffect& effect) {
    if (VFXEffect* kept = effect.Get()) {
        kept->Destroy(0.5f, false, true, true);
    }
    effect.Reset();
}

// Runs on each change of the states, so EnableVFX and DisableVFX have to bear repeated calls. A
// unit not in the state keeps what it shows; a shield of 50 with a health of 0 counts as no
// shield.
void EnergyShieldVFXController::OnUnitStates(const StateChanged<UnitStates>& change) {
    UnitState state;
    if (!change.State->TryGetValue(*networkObjectId, state)) {
        return;
    }
    if (state.HealthState.EnergyShield > 0 && state.HealthState.CurrentHealth > 0) {
        EnableVFX();
    } else {
        DisableVFX();
    }
}

void EnergyShieldVFXController::EnableVFX() {
    if (isCreated) {
        return;
    }
    // Set before the routine starts, since the effect may come frames later; state changes in
    // between must not start a second wait.
    isCreated = true;
    showing = ShowWhenBodyIsReady();
}

Routine EnergyShieldVFXController::ShowWhenBodyIsReady() {
    // The body is still being put together until its renderer has a mesh.
    while (!combinedRenderer || !combinedRenderer->GetMesh()) {
        co_await NextFrame();
    }
    if (energyShieldVfx) {
        effect = KeptVFXEffect(CreateEffect(energyShieldVfx, &GetTransform()));
    }
}

void EnergyShieldVFXController::DisableVFX() {
    // Stopped first, or a routine still waiting for the mesh would create the bubble after the
    // shield is gone.
    showing.Stop();
    isCreated = false;
    EndEffect(effect);
}

// Unlike DisableVFX this returns the effect to the pool at once, without the fade. Clearing
// isCreated lets the next state change show the bubble again.
void EnergyShieldVFXController::OnDisabled() {
    showing.Stop();
    isCreated = false;
    if (VFXEffect* kept = effect.Get()) {
        kept->Destroy();
    }
    effect.Reset();
    UnitStateVFXController::OnDisabled();
}

// A repeated knockdown leaves a playing effect alone instead of starting it over.
void KnockdownVFXController::OnKnockdownEv(const Knockdown&) {
    const VFXEffect* kept = effect.Get();
    if ((kept && kept->IsPlaying()) || !knockdownVfx) {
        return;
    }
    effect = KeptVFXEffect(CreateEffect(knockdownVfx, &GetTransform()));
}

void KnockdownVFXController::OnResurrect(const Resurrect&) {
    DisableVFX();
}

void KnockdownVFXController::OnDeadEv(const Dead&) {
    DisableVFX();
}

void KnockdownVFXController::DisableVFX() {
    EndEffect(effect);
}

void DeathVFXController::OnFirstFrame() {
    // A unit that is already dead when its visual is made shows the burst too.
    if (dead && deathVfx) {
        PlayDead();
    }
}

void DeathVFXController::OnDeadEv(const Dead&) {
    if (!isProcessed && deathVfx) {
        PlayDead();
    }
}

void DeathVFXController::PlayDead() {
    isProcessed = true;
    // Done before the check for a playing burst, so these go even when no new burst is made.
    for (const Handle<SceneObject>& living : disableVfx) {
        if (living) {
            living->SetActive(false);
        }
    }
    const VFXEffect* kept = effect.Get();
    if (kept && kept->IsPlaying()) {
        return;
    }
    effect = KeptVFXEffect(CreateEffect(deathVfx, avatar->Root()));
    isProcessed = false;
}

void DeathVFXController::OnDisabled() {
    isProcessed = false;
    if (VFXEffect* kept = effect.Get(); kept && kept->IsPlaying()) {
        kept->Destroy(0.5f, false, true, true);
    }
    effect.Reset();
    UnitStateVFXController::OnDisabled();
}

// OnDeadEv may report the same death; isProcessed lets only one of the two start the dissolve.
void PhantomVanishVFXController::OnFirstFrame() {
    if (dead) {
        isProcessed = true;
        FadeAway(0);
    }
}

void PhantomVanishVFXController::OnDeadEv(const Dead&) {
    if (!isProcessed) {
        isProcessed = true;
        FadeAway(0);
    }
}

// A body put together again after death jumps to the end of the dissolve.
void PhantomVanishVFXController::OnUnitMeshUpdated(const UnitMeshesUpdated&) {
    if (dead) {
        // With the default duration of 3 this starts at 2.9, so the loop in FadeAway still runs
        // and writes the end of the curve into the new materials.
        FadeAway(duration - 0.1f);
    }
}

namespace {

struct NoiseValues {
    float FresnelFactor = 0;
    float Multiplier = 0;
};

void CollectRenderers(const Handle<Transform>& bone, std::vector<Handle<Render::Renderer>>& renderers) {
    if (!bone) {
        return;
    }
    for (const Handle<Render::Renderer>& renderer : bone->GetComponentsInChildren<Render::Renderer>(true)) {
        renderers.push_back(renderer);
    }
}

} // namespace

Routine PhantomVanishVFXController::FadeAway(float startTime) {
    co_await NextFrame();
    float timer = startTime;
    const auto baseOf = [this](Render::Renderer& renderer) {
        const Ref<Render::Material> material = renderer.SharedMaterial();
        return material ? NoiseValues{material->GetFloat(noiseFresnelFactor), material->GetFloat(noiseMultiplier)}
                        : NoiseValues{};
    };
    // Read once, before the loop writes anything. Each write is this base times the curve's share,
    // so the factors do not pile up from frame to frame: a base of 4 at a share of 0.25 gives 1.
    const NoiseValues body = meshRenderer ? baseOf(*meshRenderer) : NoiseValues{};
    std::vector<Handle<Render::Renderer>> weapons;
    CollectRenderers(avatar->RightHand(), weapons);
    CollectRenderers(avatar->LeftHand(), weapons);
    // Empty handles must go before front() is dereferenced below. The first renderer's values then
    // serve as the base for the weapons of both hands.
    std::erase_if(weapons, [](const Handle<Render::Renderer>& renderer) { return !renderer; });
    const NoiseValues weapon = weapons.empty() ? NoiseValues{} : baseOf(*weapons.front());

    // Into the renderer's own copies of the materials that dissolve; an effect's material laid over the body stays the
    // very one that was laid, so that it can be taken off again.
    const auto write = [this](Render::Renderer& renderer, const NoiseValues& base, float share) {
        for (std::size_t index = 0; index < renderer.SharedMaterials().size(); ++index) {
            const Ref<Render::Material>& held = renderer.SharedMaterials()[index];
            if (!held || !held->HasProperty(noiseMultiplier)) {
                continue;
            }
            const Ref<Render::Material> material = renderer.OwnMaterialAt(index);
            material->SetFloat(noiseFresnelFactor, base.FresnelFactor * share);
            material->SetFloat(noiseMultiplier, base.Multiplier * share);
        }
    };
    while (timer < duration) {
        // Advanced before the curve is read, so the last pass reads it at 1 or slightly beyond and
        // the dissolve does not stop short.
        timer += Clock::DeltaTime();
        const float share = curve.Evaluate(timer / duration);
        if (meshRenderer) {
            write(*meshRenderer, body, share);
        }
        for (const Handle<Render::Renderer>& renderer : weapons) {
            if (renderer) {
                write(*renderer, weapon, share);
            }
        }
        co_await NextFrame();
    }
}

} // namespace Orvane::Battle
