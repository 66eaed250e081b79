#pragma once

#include <vector>

#include "battle/render/vfx/vfx_effect.h"
#include "core/container/object_component.h"
#include "core/store/state.h"
#include "model/battle/player_in_game_state.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/base/math/curve.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/render/declarations.h"
#include "platform/render/properties.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

class Dead;
class Knockdown;
class IUnitBonesProvider;
class UnitCombinedAvatarBonesProvider;
class UnitStates;
struct Resurrect;
struct UnitMeshesUpdated;

// What the effects of a unit's states have in common: whose they are, and how they end.
class UnitStateVFXController : public ObjectComponent {
protected:
    // At the controller, following its object, playing at once with the blueprint's own timing.
    Handle<VFXEffect> CreateEffect(const Handle<VFXEffect>& blueprint, const Handle<Transform>& parent) const;
    // Its End played over half a second while it fades, then back to the pool.
    static void EndEffect(KeptVFXEffect& effect);

    Need<Relay::NetworkObjectId> networkObjectId;
    Need<UnitStates> unitStates;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Model::IUnitSoundTypeProvider> unitSoundTypeProvider;

    ORVANE_FIELDS(networkObjectId, unitStates, playerInGameState, unitSoundTypeProvider)
};

// A shield bubble while the unit has energy shield and lives.
class EnergyShieldVFXController final : public UnitStateVFXController {
    void OnUnitStates(const StateChanged<UnitStates>& change);
    void OnDisabled() override;
    void EnableVFX();
    void DisableVFX();
    Routine ShowWhenBodyIsReady();

    Handle<VFXEffect> energyShieldVfx;
    Handle<Render::SkinnedMeshRenderer> combinedRenderer;
    KeptVFXEffect effect;
    bool isCreated = false;
    Routine showing;

    ORVANE_FIELDS(energyShieldVfx, combinedRenderer)
    ORVANE_HANDLERS(OnUnitStates)
};

// A stun effect while the unit is knocked down.
class KnockdownVFXController final : public UnitStateVFXController {
    void OnKnockdownEv(const Knockdown&);
    void OnResurrect(const Resurrect&);
    void OnDeadEv(const Dead&);
    void DisableVFX();

    Handle<VFXEffect> knockdownVfx;
    KeptVFXEffect effect;

    ORVANE_FIELDS(knockdownVfx)
    ORVANE_HANDLERS((OnKnockdownEv, OnDefined), OnResurrect, (OnDeadEv, OnDefined))
};

// A burst at the body when the unit dies; what showed on the living unit goes with it.
class DeathVFXController final : public UnitStateVFXController {
    void OnFirstFrame() override;
    void OnDeadEv(const Dead&);
    void OnDisabled() override;
    void PlayDead();

    Need<IUnitBonesProvider> avatar;
    Optional<Dead> dead;
    Handle<VFXEffect> deathVfx;
    std::vector<Handle<SceneObject>> disableVfx;
    KeptVFXEffect effect;
    bool isProcessed = false;

    ORVANE_FIELDS(avatar, dead, deathVfx, disableVfx)
    ORVANE_HANDLERS((OnDeadEv, OnDefined))
};

// Dissolves a dead body and the weapons in its hands by leading two noise values of their shader along a curve.
class PhantomVanishVFXController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnDeadEv(const Dead&);
    void OnUnitMeshUpdated(const UnitMeshesUpdated&);
    Routine FadeAway(float startTime);

    Need<UnitCombinedAvatarBonesProvider> avatar;
    Optional<Dead> dead;
    Handle<Render::Renderer> meshRenderer;
    Curve curve = Curve::Straight();
    float duration = 3;
    const Render::PropertyId noiseFresnelFactor{"_NoiseFresnelFactor"};
    const Render::PropertyId noiseMultiplier{"_NoiseMultiplier"};
    bool isProcessed = false;

    ORVANE_FIELDS(avatar, dead, meshRenderer, curve, duration)
    ORVANE_HANDLERS((OnDeadEv, OnDefined), OnUnitMeshUpdated)
};

} // namespace Orvane::Battle
