/*
 * Declares a window that derives its state in one step and draws it in the next. OnStateChanges
 * asks the notification root whether the window is active, passing on whether the exit is blocked,
 * and then works out the kind of location and its rewards. OnRender reads those results to choose
 * the header, the description and the rewards row. Both buttons end in a change of the active
 * notification, which is how the window gives way to the next one or to none.
 */
#pragma once

#include "battle/declarations.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "model/flow/location_exit_block_state.h"
#include "model/flow/location_exit_operation.h"
#include "model/global_map/selection_state.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_ticket.h"
#include "model/party/custom_party_states.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {
// Forward declarations are enough here: the args are taken by reference and the container is held
// through a handle.
struct HiddenRewardInfoArgs;
class HiddenActivityKeysRewardsContainerUIComponent;
} // namespace Orvane::Client::GlobalMap

namespace Orvane::Client::MatchFlow {

// A snapshot may be empty. Without its snapshot, the block counts as absent, the current location
// as an empty id, the progress as none and the party as having no other members.
struct LocationExitConfirmNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<Model::GlobalMapSelectionState> SelectionState;
    Snapshot<Model::LocationExitBlockState> LocationExitBlockState;
    Snapshot<Model::LocationProgressState> LocationProgressState;
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<State::DiariesState> DiariesState;
};

// Written by OnStateChanges and read by OnRender. While IsActive is false the other two flags keep
// their last values, and HasRewards is refreshed only for a raid, so read it together with
// IsFarmLocation.
struct LocationExitConfirmNotificationInternalState {
    bool IsActive = false;
    bool IsFarmLocation = false;
    bool HasRewards = false; // the raid's look names final rewards for its tier
};

// Warns the player who leaves a location with rewards before it is done: what stays behind, and in a raid the final
// rewards that would have come. Yes leads on to the choice of where to go, or where a step of the exit knows the way.
class LocationExitConfirmNotificationRootUIComponent final
    : public UI::RootUIComponent<LocationExitConfirmNotificationCurrentState,
                                 LocationExitConfirmNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // The back key and the cancel button.
    void Back() override;
    // Asks afterConfirmation first, if there is one. When TryLeadOn returns true the window just
    // closes through Back; otherwise LocationExit becomes the active notification in place of this
    // one.
    void OnYesExitLocationClick();
    // The tooltip is placed by args.Root, which is dereferenced, so whoever raises the click has
    // to set it.
    void OnRewardClick(const GlobalMap::HiddenRewardInfoArgs& args);

private:
    // Subscribes the buttons and hands the rewards row its click callback. Unless the state is
    // already active, the view is forced hidden here without waiting for a render.
    void OnCreate() override;
    // Returns early while inactive, so nothing is looked up for a closed window. An id that the
    // location registry lacks counts as no raid.
    void OnStateChanges() override;
    // A waiting chest wins over completion: with LocationCompleted true and the final chest
    // waiting, the open-chest texts appear; with no chest waiting, the completion text does. The
    // rewards row needs a raid, a place not yet cleared and HasRewards.
    void OnRender() override;
    std::string Localized(Core::UILocalizationId id) const { return localizationProvider->GetLocalizedString(id); }
    // Goes from the location to its map node, from the node to its reputation tier, and from the
    // tier to a description in the location's visual entry. A location without a node is looked up
    // with an empty node id.
    void UpdateRewards(Core::LocationId current);

    Need<Rules::RarityProvider> rarityProvider;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::ItemStatEnchantRegistry> itemStatEnchantRegistry;
    Need<Rules::ItemStatsRegistry> itemStatsRegistry;
    Need<Rules::StatVisualRegistry> statVisualRegistry;
    Need<Rules::ElementalRegistry> elementalRegistry;
    Need<Battle::HiddenRewardVisualRegistry> hiddenRewardVisualRegistry;
    Need<Model::BattleTicket> battleTicket;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Optional<Model::ILocationExitAfterConfirmation> afterConfirmation;
    Handle<UI::ViewToggler> viewToggler;
    // Hidden for a cleared location, where the description stands alone.
    Handle<SceneObject> header;
    Handle<Canvas::Text> headerText;
    Handle<GlobalMap::HiddenActivityKeysRewardsContainerUIComponent> rewardsComponent;
    Handle<Canvas::Text> descriptionText;
    Handle<Canvas::Button> yesButton;
    Handle<Canvas::Button> cancelButton;
    Core::UILocalizationId headerTextId;
    Core::UILocalizationId headerOpenChestTextId;
    Core::UILocalizationId descriptionSoloId;
    Core::UILocalizationId descriptionGroupId;
    Core::UILocalizationId descriptionLocationCompleteId;
    Core::UILocalizationId descriptionOpenChestId;

    ORVANE_FIELDS(rarityProvider, globalMapNodeRegistry, itemRegistry, itemVisualRegistry, fractionVisualRegistry,
                  tierVisualRegistry, itemStatEnchantRegistry, itemStatsRegistry, statVisualRegistry, elementalRegistry,
                  hiddenRewardVisualRegistry, battleTicket, locationRegistry, locationVisualRegistry, globalMapProvider,
                  reputationRestrictionsProvider, localizationProvider, rankVisualRegistry, afterConfirmation,
                  viewToggler, header, headerText, rewardsComponent, descriptionText, yesButton, cancelButton,
                  headerTextId, headerOpenChestTextId, descriptionSoloId, descriptionGroupId,
                  descriptionLocationCompleteId, descriptionOpenChestId)
    ORVANE_METHODS(Back, OnYesExitLocationClick)
};

} // namespace Orvane::Client::MatchFlow
