#pragma once

#include "client/party/custom_party_members_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/party/battle_party_state.h"
#include "model/party/custom_party_states.h"
#include "rules/classes/class_config_registry.h"
#include "services/meta_store/subscribe_service.h"
#include "state/classes/player_class_state.h"
#include "state/meta_store/meta_store_service.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::Client::Party {

// Keeps a picture of every other member of the party from the member's stored states: loaded when the member joins,
// then followed through the meta store's notices until the member leaves.
class CustomPartyMemberStatesController final : public ObjectComponent {
public:
    // Of a member before the battle has told anything of the member's unit.
    static constexpr float DEFAULT_HEALTH = 100.0f;

    // The listener of the member's notices; it answers at once.
    Task<> OnStateChange(Core::UserId ownerUserId, Ref<IStoredState> state);

private:
    void OnCustomPartyStateChanged(const StateChanged<Model::CustomPartyState>& changed);
    void OnMemberAdded(Core::UserId id) { AddMemberAsync(id); }
    Task<> AddMemberAsync(Core::UserId id);
    void OnMemberRemoved(Core::UserId userId);
    Task<CustomPartyMemberState> LoadMemberState(Core::UserId userId);
    void OnPlayerStateChanged(Core::UserId userId, const State::PlayerState& state);
    void OnPlayerLocationChanged(Core::UserId userId, const State::PlayerLocationState& state);
    void OnPlayerClassChanged(Core::UserId userId, const State::PlayerClassState& state);
    bool IsPartyMember(Core::UserId userId) const;
    Services::ISubscribeService::OnStateChange Listener() {
        return {this, &CustomPartyMemberStatesController::OnStateChange};
    }

    Need<IStore> store;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<State::IMetaStoreService> metaStoreService;
    Need<Services::ISubscribeService> subscribeService;
    Need<Core::ITimeProvider> timeProvider;
    Optional<CustomPartyMembersState> membersState;
    Optional<Model::CustomPartyState> partyState;
    std::vector<Core::UserId> currentMembers;
    // The members whose stored states this controller subscribed to.
    std::vector<Core::UserId> followed;

    ORVANE_FIELDS(store, classConfigRegistry, metaStoreService, subscribeService, timeProvider, membersState,
                  partyState)
    ORVANE_HANDLERS(OnCustomPartyStateChanged)
};

// In a battle: refreshes the class, health and unit of every party member whom the battle shows, once for each new
// revision of the member's unit.
class CustomPartyMemberStatesUpdateController final : public ObjectComponent {
public:
    void AskUpdateUserState(const Relay::NetworkObjectId& id, const Battle::UnitState& state);

private:
    void OnUniStatesChanged(const StateChanged<Battle::UnitStates>& stateChanged);

    Need<IStore> store;
    Need<Battle::UnitStates> unitStates;
    Need<State::PlayerLocationState> playerLocationState;
    Optional<CustomPartyMembersState> membersState;
    Optional<Model::BattlePartyState> battleParty;
    // Never cleared: a member's unit keeps its revisions for the whole battle.
    OrderedMap<Core::UserId, std::int64_t> userStateRevisions;

    ORVANE_FIELDS(store, unitStates, playerLocationState, membersState, battleParty)
    ORVANE_HANDLERS(OnUniStatesChanged)
};

} // namespace Orvane::Client::Party
