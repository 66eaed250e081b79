/*
 * Tracks whether the local player is busy and passes each change on to the store. A new player
 * first receives PlayerActionData; each fixed step then compares its flag with the request and
 * action components, and a proxy system turns a changed flag into an event.
 */
#include <optional>

#include "battle/client/actions/player_action_requests.h"
#include "battle/client/actions/systems/declarations.h"
#include "battle/client/actions/systems/registration.h"
#include "battle/client/proxies/store_proxy_system.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "model/battle/player_action_state.h"

namespace Orvane::Battle {

namespace {

class SetSpawnPlayerActionDataSystem final : public System {
    void OnUpdate() override {
        for (const Entity player : newcomers) {
            // The addition is deferred, since the query is still being walked. Once the component
            // is there, Absent no longer matches the player.
            Commands(Sync::EndOfSimulation).Add<PlayerActionData>(player);
        }
    }

    Query<With<PlayerControlTarget>, Absent<PlayerActionData>> newcomers{*this, Required};
};

// It writes only on a transition, so that the store hears of nothing else.
class PlayerActionStateUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [player, data] : players) {
            // Any one of the listed components is enough. When a request gives way to a cast in
            // the same step, the flag stays true and nothing is written.
            const bool isBusy = busy.Matches(player);
            if (data->IsActive != isBusy) {
                data.Write().IsActive = isBusy;
            }
        }
    }

    Query<Entity, Writable<PlayerActionData>> players{*this};
    Query<AnyOf<PlayerActionRequestData, PlayerInputAttackActionRequest, PlayerInputInteractActionRequest,
                PlayerInputSkillActionRequest, ActionRequest, ActionPrepareState, ActionCastState>>
        busy{*this};
};

using Model::PlayerActionActivityChangedEvent;

class PlayerActionDataStateToStorePoxySystem final
    : public BaseStoreProxySystem<PlayerActionData, Model::PlayerActionActivityChangedEvent,
                                  Changed<PlayerActionData>> {
    std::optional<PlayerActionActivityChangedEvent>
    TryConvertToEventSourcingEvent(Entity, const PlayerActionData& data) override {
        return PlayerActionActivityChangedEvent{.IsActive = data.IsActive};
    }
};

} // namespace

void AddActionStateSystems(SystemRegistry& systems) {
    systems.Add<SetSpawnPlayerActionDataSystem>();
    // It must run before the typed requests are switched off; after that, a request that lived
    // only for this step would go unnoticed.
    systems.Add<PlayerActionStateUpdateSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .Last()
        .Before<Systems::DisablePlayerTypedActionRequestSystem>();
    systems.Add<PlayerActionDataStateToStorePoxySystem>();
}

} // namespace Orvane::Battle
