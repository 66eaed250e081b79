/*
 * Switches a player's PvP mode, derives the team from it and exchanges both with the other
 * members. A cast interaction sets PvPMode, and leaving the Alive state clears it. Either change
 * wakes UpdateTeamSystem, which writes the matching team number at the end of the simulation. The
 * generic send and receive systems registered at the end carry the two components over the relay.
 */
#include "battle/core/teams/systems/module.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/replication/templates.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

class PVPModeCastActionSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, interaction] : casting) {
            const bool isEnabling = interaction.Id == InteractionUtils::EnablePVPId;
            if (isEnabling || interaction.Id == InteractionUtils::DisablePVPId) {
                Set(player, PvPMode{isEnabling});
                // Takes the player out of the query, so that one cast switches the mode once.
                // Interactions with other ids keep their request on.
                SetEnabled<InteractCastRequest>(player, false);
            }
        }
    }

    Query<Entity, InteractActionParameters, With<ActionCastState, InteractCastRequest>> casting{*this, Required};
};

class DisablePVPWhenKnockdownSystem final : public System {
    void OnUpdate() override {
        for (auto [life, mode] : units) {
            // Write is reached only when the mode really goes off, since UpdateTeamSystem reacts
            // to changes of PvPMode.
            if (mode->IsActive && life.Value != LifeCycleType::Alive) {
                mode.Write().IsActive = false;
            }
        }
    }

    Query<LifeCycleState, Writable<PvPMode>, With<Self>> units{*this};
};

// A player in PvP mode is a team of one.
class UpdateTeamSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, team, mode, replica] : switched) {
            const auto memberId = static_cast<int>(replica.NetworkObject.ObjectId.MemberId());
            // Starts from a copy so that IsAlly and IsTrap survive. Member 7 gets team 7 with the
            // mode on, and PlayersPve, 0, with it off.
            TeamParameters updated = team;
            updated.TeamId = mode.IsActive ? memberId : TeamParameters::PlayersPve;
            Commands(Sync::EndOfSimulation).Set(player, updated);
        }
    }

    Query<Entity, TeamParameters, PvPMode, Replica, With<Player, Self>, Changed<PvPMode>> switched{*this,
                                                                                                   RunsOnChanges};
};

// An object is created with the team's number alone in the field, so this must not decode a creation.
using TeamParametersCodec = Relay::RecordCodec<TeamParameters>;
using PvPModeCodec = Relay::RecordCodec<PvPMode>;

} // namespace

void RegisterTeamTypes(Module&) {
    Relay::RegisterCodecs<TeamParametersCodec, PvPModeCodec>();

    SystemRegistry& systems = BattleSystems();
    systems.Add<PVPModeCastActionSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::InterruptActionSystem>()
        .After<Systems::ActionPrepareTimerSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    // Placed at the start of the simulation, so that later systems of the same update already find
    // the mode off.
    systems.Add<DisablePVPWhenKnockdownSystem>().First().After(Sync::BeginOfSimulation);
    systems.Add<UpdateTeamSystem>();

    // The sender and the receiver of a component must name the same field, or a record would be
    // decoded as the wrong type.
    systems.Add<SendStructureSystem<PvPMode>>(UnitBaseFields::PvPMode).Named("SendPvPModeSystem");
    systems.Add<SendStructureSystem<TeamParameters>>(UnitBaseFields::TeamParameters).Named("SendTeamSystem");
    systems.Add<ReceiveComponentSystem<PvPMode>>(UnitBaseFields::PvPMode).Named("ReceivePvPModeSystem");
    systems.Add<ReceiveComponentSystem<TeamParameters>>(UnitBaseFields::TeamParameters).Named("ReceiveTeamSystem");
}

} // namespace Orvane::Battle
