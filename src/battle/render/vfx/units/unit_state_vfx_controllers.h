#pragma once

#include "battle/render/vfx/vfx_effect.h"
#include "core/container/object_component.h"
#include "core/store/state.h"
#include "model/battle/player_in_game_state.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/scene/routine.h"

namespace Orvane::Render {
class SkinnedMeshRenderer;
}

namespace Orvane::Battle {

class Dead;
class Knockdown;
class UnitStates;
struct Resurrect;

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

} // namespace Orvane::Battle
