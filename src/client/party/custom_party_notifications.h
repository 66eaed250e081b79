#pragma once

#include "client/party/custom_party_members_state.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/party/custom_party_events.h"
#include "model/party/custom_party_states.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/party/custom_party_notifications_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::Party {

// Tells the player what the party's members do: lines of the party's chat channel when a member joins, leaves, goes
// elsewhere or declines, and when the party breaks up; a popup when a request is already on its way; and a dialog
// when some members may not enter the location that the party was asked into.
class CustomPartyNotificationsController final : public ObjectComponent {
public:
    void LeaveParty();

private:
    void Init() override;
    // Store events come before they are applied: the member states are still the old ones.
    void OnMemberAdded(const CustomPartyMemberStateAddedEvent& added);
    void OnMemberRemoved(const Model::CustomPartyMemberRemovedEvent& removed);
    void OnMemberLocationChanged(const CustomPartyMemberLocationChangedEvent& changed);
    void OnMatchDeclined(const Model::CustomPartyMatchDeclined& declined);
    void OnGroupStateChanged(const StateChanged<Model::CustomPartyState>& changed);
    void OnLocationIsNotAllowedToEnter(const Model::CustomPartyLocationIsNotAllowedToEnter& refused);
    void ShowPendingMatchNotification(const Model::CustomPartyMatchIsPendingResponse& pending);

    bool IsPartyMember(Core::UserId userId) const;
    template <class... Arguments>
    void SendChatMessage(const Rules::CustomPartyNotificationConfig& notification, const Arguments&... arguments);
    const CustomPartyMemberState* TryGetMemberState(Core::UserId userId) const;
    bool TryGetExistingMemberName(const std::vector<Core::UserId>& users, std::string& name) const;
    void ShowPopup(std::string text);
    const std::string& Text(Core::UILocalizationId id) const { return localizationProvider->GetLocalizedString(id); }

    Need<IStore> store;
    Need<Rules::CustomPartyNotificationsRegistry> notificationsRegistry;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeVisualRegistry> nodeVisualRegistry;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::CustomPartyState> customPartyState;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<State::DiariesState> diariesState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Optional<CustomPartyMembersState> membersState;
    Rules::CustomPartyNotificationsEntry config;
    bool inGroup = false;

    ORVANE_FIELDS(store, notificationsRegistry, playerLocationState, locationRegistry, globalMapNodeRegistry,
                  nodeVisualRegistry, globalMapProvider, customPartyState, restrictionsProvider, diariesState,
                  localizationProvider, membersState)
    ORVANE_HANDLERS(OnMemberAdded, OnMemberRemoved, OnMemberLocationChanged, OnMatchDeclined, OnGroupStateChanged,
                    OnLocationIsNotAllowedToEnter, ShowPendingMatchNotification)
};

} // namespace Orvane::Client::Party
