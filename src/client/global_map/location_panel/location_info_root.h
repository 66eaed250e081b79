/*
 * Declares the panel that presents one location of the global map and the button that leads into
 * it. The root component receives snapshots of the game state, derives from them what belongs to
 * the selected node, and passes both on to its child components. Clicks come back to it through
 * callbacks, so the decision to enter is made in the root and not in the button. Registries and
 * providers that several children need travel together in one shared context, while the root keeps
 * its own injected references to them.
 */
#pragma once

#include <vector>

#include "client/global_map/location_panel/location_entrance.h"
#include "client/global_map/location_panel/location_panel_context.h"
#include "client/party/custom_party_members_state.h"
#include "configuration/localization/localization_state.h"
#include "core/container/injected.h"
#include "model/crafting/free_craft_state.h"
#include "model/global_map/selection_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/match/group_match_making_state.h"
#include "model/party/custom_party_states.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "rules/declarations.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_data.h"
#include "services/party/party_services.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/global_map/global_map_state.h"
#include "state/npcs/npc_repairs_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Common {
class CurrencyButtonWithAvailableCountUIComponent;
}

namespace Orvane::Client::FractionReputation {
class ReputationRestrictionLevelUIComponent;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewWithInfoUIComponent;
}

namespace Orvane::Client::Tutorial {
class TutorialInteractionAreaProvider;
}

namespace Orvane::Rules {
struct GlobalMapNodeVisualRegistry;
}

namespace Orvane::Client::GlobalMap {

// Names are enough in this header, which uses these types only in handles and reference
// parameters. The .cpp file needs their full definitions, as it reaches into their members.
class GlobalMapLocationInfoHeaderUIComponent;
class GlobalMapLocationInfoDescriptionUIComponent;
class GlobalMapRankSelectionUIComponent;
class GlobalMapNodeRankBonusTooltipUIComponent;
struct HiddenRewardInfoArgs;

// What the panel gives the enter button. Most of it is replaced each time a node is shown; the
// button keeps no data of its own beyond this.
struct EnterButtonCurrentState {
    // The location at the node's selected rank, so it can change while the node stays the same.
    Core::LocationId LocationId;
    Rules::EquatablePlayerItems PlayerItems;
    // Called by the inner currency button's click. The panel binds it to its own OnEnterClick when
    // it is created.
    Action OnEnterClick;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<Model::GroupMatchMakingState> GroupMatchMakingState;
    Snapshot<Party::CustomPartyMembersState> CustomPartyMembersState;
    // Holds a default LocationId while no request is pending; IsEnterable tests for exactly that.
    Snapshot<Model::CustomPartyLocationIncomingRequestState> CustomPartyLocationRequestState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
    // Must be set before the first state change, since the restriction and location lookups go
    // through it without a null check.
    Ref<LocationPanelContext> Context;
    // Given separately because the shared context is not filled with the entrance prices. The
    // button reads its price from here and does not take the one in the panel's internal state.
    Ref<Rules::LocationEntrancePriceRegistry> LocationEntrancePriceRegistry;
};

// The button that enters the location, with its fee and what the player holds of it; a location that wants more
// reputation shows the level it wants instead. It is drawn faint while a search or a party keeps the player waiting,
// and stays clickable.
class GlobalMapEnterButtonUIComponent final : public UI::UIComponent<EnterButtonCurrentState> {
public:
    // Affects the look of the button alone; true does not promise that the entrance will be
    // granted, as reputation and items are not looked at here.
    bool IsEnterable() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    // Run before UpdateButton on each state change. The two are independent: the button is updated
    // even while the reputation level is shown in its place.
    void UpdateRestriction();
    void UpdateButton();

    // Its alpha is 1 when the location can be entered and 0.5 when it cannot.
    Handle<Canvas::CanvasGroup> enterButtonCanvasGroup;
    // Visible exactly when reputationRoot is not.
    Handle<UI::ViewToggler> buttonContentRoot;
    Handle<Common::CurrencyButtonWithAvailableCountUIComponent> enterButton;
    Handle<UI::ViewToggler> reputationRoot;
    // Updated only while the restriction holds, so it keeps its last data when hidden.
    Handle<FractionReputation::ReputationRestrictionLevelUIComponent> reputationUIComponent;
    // The way in that a tutorial step about this location points at.
    Handle<Tutorial::TutorialInteractionAreaProvider> tutorialProvider;

    ORVANE_FIELDS(enterButtonCanvasGroup, buttonContentRoot, enterButton, reputationRoot, reputationUIComponent,
                  tutorialProvider)
};

// The snapshots that the panel is built from. Some are used by the panel itself, such as
// ScreenState to open and close and GlobalMapSelectionState for the node; others, such as
// EnergyState and TutorialState, are only handed on to a child.
struct LocationInfoCurrentState {
    Snapshot<Model::GroupMatchMakingState> MatchmakingState;
    Snapshot<Model::GlobalMapSelectionState> GlobalMapSelectionState;
    Snapshot<Model::ScreenState> ScreenState;
    // Its NodeStates are what the hidden panel is filled from, with locked nodes left out.
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<Party::CustomPartyMembersState> PartyMembersState;
    Snapshot<Model::CustomPartyLocationIncomingRequestState> PartyLocationRequestState;
    Snapshot<State::NpcRepairsState> NpcRepairsState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::EnergyState> EnergyState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<Model::QuestTrackingRuntimeState> QuestTrackingRuntimeState;
    Snapshot<Model::AstralTideState> AstralTideState;
    // Tells which node the filling of the hidden panel should end on.
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::PlayerState> PlayerState;
};

// What ShowNode derived for the node it showed last. It is also written while the panel is hidden,
// so filled fields do not mean that the panel is open; only IsActive tells that.
struct LocationInfoInternalState {
    // Remembers the last known activity, so that OnStateChanges can tell a flip from a repeated
    // state.
    bool IsActive = false;
    Core::LocationId SelectedLocationId;
    // A copy, taken when the node was shown. OnEnterClick pays by this one.
    Rules::LocationEntrancePriceEntry LocationEntrancePriceEntry;
    // Not owned: this and LocationVisualEntry point into the registries, and both are null until
    // the first ShowNode.
    const Rules::LocationEntry* LocationEntry = nullptr;
    const Rules::LocationVisualEntry* LocationVisualEntry = nullptr;
    // Supplies the tier and rank for a party request and for the chest tooltip.
    Rules::GlobalMapNodeData GlobalMapNodeData;
};

// The panel of a location over the global map, open while the screen is LocationInfo: the location that the selected
// node leads to at its selected rank, its rank choice, and the way in. Entering checks the rules, closes the panel,
// records the fee and asks the static group for a match.
class GlobalMapLocationInfoRootUIComponent final
    : public UI::RootUIComponent<LocationInfoCurrentState, LocationInfoInternalState>,
      public Model::IBackTraceTarget {
public:
    // Serves the close buttons, the back trace and OnEnterClick alike. It only sends an event, so
    // code after a call to it still runs.
    void Back() override;
    // Acts on the location shown last, so a node must have been shown before.
    void OnEnterClick();
    // Applies to the node that is selected in the state, not to the copy in the internal state.
    void OnChangeRankClick(std::uint16_t rank);
    void OnShowRankUpgrade();

    // An empty text lets the entrance go on.
    std::string GetEntranceError(bool isGroupEntrance, Core::LocationId locationId);

private:
    void OnCreate() override;
    // Run once, at creation, and covers the texts that exist under the panel at that time.
    void PrepareGlyphs();
    void OnStateChanges() override;
    // Called on state changes while the panel is inactive; does nothing when no new node has come.
    void PrepareNodes();
    void PrepareView();
    // Shared by the open panel and the hidden filling, so anything added to it also runs for each
    // node that is prepared.
    void ShowNode(Core::GlobalMapNodeId nodeId);
    void OnRender() override;
    void OnFinalChestPreviewClick(const Handle<Canvas::RectTransform>& rect);
    void OnResourceClick(const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& item);
    void OnBonusClick(const GlobalMapNodeRankBonusTooltipUIComponent& bonus);
    void OnHiddenRewardClick(const HiddenRewardInfoArgs& args);
    void ShowMessage(std::string text);
    // Started without being awaited, so it reports its own failures and lets none of those from
    // the join escape.
    Task<> JoinMatchAsync();
    LocationEntranceInputs EntranceInputs() const;
    // Not const, because the first call creates the object behind the returned reference.
    const Ref<LocationPanelContext>& Context();
    Core::QuestId ActiveQuest() const;

    Need<UI::IScreenInput> screenInput;
    // Used only to join a match that a party member is already in; new matches are requested
    // through Send.
    Need<Services::ICustomPartyMatchService> matchService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    // Gives the node's current tier and selected rank, from which the location follows.
    Need<Rules::IGlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Rules::LocationEntrancePriceRegistry> locationEntrancePriceRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Battle::LocationKindVisualRegistry> locationKindVisualRegistry;
    Need<Rules::GlobalMapNodeRankRegistry> globalMapNodeRankRegistry;
    Need<Rules::GlobalMapLocationInfoVisualRegistry> globalMapLocationInfoVisualRegistry;
    Need<Rules::LocationBonusesPreviewPresetRegistry> locationBonusesPreviewPresetRegistry;
    // Used twice: inside the bonus visuals of the context, and by OnBonusClick for the texts of
    // the tooltip.
    Need<Rules::LocationBonusRegistry> locationBonusRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::ReputationRestrictionVisualRegistry> reputationRestrictionVisualRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Battle::HiddenRewardVisualRegistry> hiddenRewardVisualRegistry;
    Need<Battle::LocationRecommendedParametersRegistry> locationRecommendedParametersRegistry;
    Need<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Need<Rules::NpcShopRepairRegistry> npcShopRepairRegistry;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<LocationRankBonusesProvider> locationRankBonusesProvider;
    Need<LocationGearScoreProvider> locationGearScoreProvider;
    Need<Rules::ILocationModifierFinalContainerOpenPriceProvider> finalContainerOpenPriceProvider;
    Need<Rules::LocationModifierExperienceMultiplierProvider> experienceMultiplierProvider;
    Need<Rules::LocationModifierOpponentLevelAppendixProvider> opponentLevelAppendixProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    // Tells which screen a node opens. The hidden filling takes only nodes whose screen is
    // LocationInfo.
    Need<Rules::GlobalMapNodeVisualRegistry> nodeVisualRegistry;
    // Finds the node of the player's location; the result can be empty.
    Need<Rules::GlobalMapProvider> globalMapProvider;

    // Switched by OnRender. Its owner is also the object that PrepareView turns on and off again,
    // which is a separate switch from the toggler's own.
    Handle<UI::ViewToggler> viewToggler;
    Handle<GlobalMapLocationInfoHeaderUIComponent> header;
    Handle<GlobalMapLocationInfoDescriptionUIComponent> infoDescription;
    Handle<GlobalMapEnterButtonUIComponent> enterButton;
    Handle<GlobalMapRankSelectionUIComponent> rankSelection;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundCloseButton;
    // This and the next two ids give the texts for a refused entrance, one for each error. The
    // reputation one is a mask that is formatted with the level and the restriction's id; the
    // others are shown as they are.
    Core::UILocalizationId waitMembersId;
    Core::UILocalizationId notEnoughReputationMaskId;
    Core::UILocalizationId notEnoughItemsId;
    // Told when a join of a party member's match fails before the backend answers it.
    Core::UILocalizationId joinFailedId;

    // Null until Context() is first called, so it is to be reached through that method and not
    // directly.
    Ref<LocationPanelContext> context;
    // The nodes that the hidden panel has been filled with.
    std::vector<Core::GlobalMapNodeId> preparedNodes;

    // The members context and preparedNodes are not in this list: the panel fills both by itself
    // while it runs.
    ORVANE_FIELDS(screenInput, matchService, playerItems, localizationProvider, globalMapNodeDataProvider,
                  reputationRestrictionsProvider, globalMapNodeRegistry, locationRegistry, locationVisualRegistry,
                  locationEntrancePriceRegistry, timeProvider, locationKindVisualRegistry, globalMapNodeRankRegistry,
                  globalMapLocationInfoVisualRegistry, locationBonusesPreviewPresetRegistry, locationBonusRegistry,
                  diaryRegistry, questRegistry, fractionVisualRegistry, reputationRestrictionVisualRegistry,
                  itemVisualRegistry, hiddenRewardVisualRegistry, locationRecommendedParametersRegistry,
                  npcShopVisualRegistry, npcShopRepairRegistry, rarityProvider, tierVisualRegistry, rankVisualRegistry,
                  locationRankBonusesProvider, locationGearScoreProvider, finalContainerOpenPriceProvider,
                  experienceMultiplierProvider, opponentLevelAppendixProvider, tutorialRestrictionProvider,
                  itemPreviewRegistries, nodeVisualRegistry, globalMapProvider, viewToggler, header, infoDescription,
                  enterButton, rankSelection, closeButton, backgroundCloseButton, waitMembersId,
                  notEnoughReputationMaskId, notEnoughItemsId, joinFailedId)
    ORVANE_METHODS(Back, OnEnterClick)
};

} // namespace Orvane::Client::GlobalMap
