#include "battle/render/vfx/units/unit_state_vfx_controllers.h"

#include "battle/client/units/life_events.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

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

void UnitStateVFXController::EndEffect(KeptVFXEffect& effect) {
    if (VFXEffect* kept = effect.Get()) {
        kept->Destroy(0.5f, false, true, true);
    }
    effect.Reset();
}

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
    showing.Stop();
    isCreated = false;
    EndEffect(effect);
}

void EnergyShieldVFXController::OnDisabled() {
    showing.Stop();
    isCreated = false;
    if (VFXEffect* kept = effect.Get()) {
        kept->Destroy();
    }
    effect.Reset();
    UnitStateVFXController::OnDisabled();
}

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

} // namespace Orvane::Battle
