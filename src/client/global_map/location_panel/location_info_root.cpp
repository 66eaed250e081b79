/*
 * Turns the map's selected node into a filled location panel, and a tap on the enter button into a
 * match request. State changes drive it: while the screen is LocationInfo they go through
 * ShowNode, which derives the location from the node's selected rank, keeps the result in
 * internalState and updates the four child components. On other screens PrepareNodes uses the same
 * ShowNode to fill the panel while it is hidden. Clicks return through callbacks set in OnCreate
 * and are mostly answered by events sent to the store. Entering and the chest preview read
 * internalState, so ShowNode must have run before them.
 */
#include "client/global_map/location_panel/location_info_root.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/global_map/location_panel/location_info_description.h"
#include "client/global_map/location_panel/location_info_header.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/global_map/ranks/rank_selection.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/party/custom_party_localization.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "core/ids/id_of_name.h"
#include "model/match/location_requests.h"
#include "model/party/custom_party_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/node_registry.h"
#include "rules/items/player_items_index.h"
#include "state/global_map/location_enter_price_state.h"

namespace Orvane::Client::GlobalMap {

// Decides only how brightly the button is drawn. The panel's OnEnterClick makes its own check
// through GetEntranceError, so a rule added here alone dims the button but does not stop an
// entrance. A solo entrance passes once the first test is behind it; a group entrance also needs
// that no party member is in a group location.
bool GlobalMapEnterButtonUIComponent::IsEnterable() const {
    // A default-built LocationId stands for "no party request", so the comparison is with an empty
    // id and not with the location on show: a request for a different location dims this button
    // too.
    if (currentState.GroupMatchMakingState->Stage != Model::PartyFindStageType::None ||
        currentState.CustomPartyLocationRequestState->LocationId != Core::LocationId()) {
        return false;
    }
    const Rules::LocationEntry& location = currentState.Context->LocationRegistry->Get(currentState.LocationId);
    if (!LocationEntranceRules::IsGroupEntrance(*currentState.PartyState, location)) {
        return true;
    }
    // The call needs a place to write the member's location. Here only its yes or no matters;
    // OnEnterClick is the caller that also reads the location.
    Core::LocationId memberLocation;
    return !Party::CustomPartyMembersUtils::AnyMemberInGroupLocation(
        *currentState.CustomPartyMembersState, *currentState.Context->LocationRegistry, memberLocation);
}

void GlobalMapEnterButtonUIComponent::OnCreate() {
    // The lambda looks up currentState.OnEnterClick at the time of the click and keeps no copy of
    // it, so the panel may set the callback after this method has run.
    enterButton->InitState().OnClick = {this, [this] { currentState.OnEnterClick(); }};
}

void GlobalMapEnterButtonUIComponent::OnStateChanges() {
    // The provider is optional, so a button without one skips this. The id is set again on each
    // state change, because the same button serves whichever location is on show.
    if (tutorialProvider) {
        tutorialProvider->SetParameterId(currentState.LocationId.Value);
    }
    UpdateRestriction();
    UpdateButton();
}

// Shows exactly one of two contents: the button, or the reputation level that is still lacking.
void GlobalMapEnterButtonUIComponent::UpdateRestriction() {
    const Model::IReputationRestrictionsProvider& restrictions = *currentState.Context->ReputationRestrictionsProvider;
    const auto restriction = restrictions.TryGetRestriction(currentState.LocationId);
    // The && guards the dereference: a location without a restriction gives false at once. With a
    // restriction to level 3, a player who has reached it also gets false and sees the button; one
    // who has not gets true.
    const bool isRestricted =
        restriction && !restrictions.IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel);
    buttonContentRoot->SetVisible(!isRestricted);
    reputationRoot->SetVisible(isRestricted);
    if (isRestricted) {
        // Reached only when the reputation is too low, which is why IsEnoughReputation is a plain
        // false. It also makes reading the optional restriction valid here.
        UpdateComponent(reputationUIComponent,
                        {.RestrictionId = restriction->RestrictionId,
                         .Level = restriction->ReputationLevel,
                         .IsEnoughReputation = false,
                         .RestrictionVisualRegistry = currentState.Context->ReputationRestrictionVisualRegistry});
    }
}

void GlobalMapEnterButtonUIComponent::UpdateButton() {
    // Half alpha changes the look alone. Clicks still come through, so that the player can be told
    // why the entrance is refused.
    enterButtonCanvasGroup->SetAlpha(IsEnterable() ? 1.0f : 0.5f);
    const Rules::LocationEntrancePriceEntry price =
        LocationEntranceRules::GetEntrancePrice(*currentState.LocationEntrancePriceRegistry, currentState.LocationId);
    Rules::IPlayerItems& items = *currentState.PlayerItems;
    const auto edit = UpdateComponent(enterButton);
    // No value, as opposed to a price of zero, is what marks an entrance without a fee. A location
    // that costs 3 of an item of which the player holds 5 gives a Price of 3 and an AvailableCount
    // of 5; an unpaid one gives no price and 0.
    edit->Price = price.IsPaidEntrance ? std::optional(price.Price) : std::nullopt;
    // IsFree comes from the player's items and is passed beside the price, not in place of it, so
    // a paid location keeps its Price here even when IsFree is true.
    edit->IsFree = LocationEntranceRules::IsFree(items);
    edit->AvailableCount = price.IsPaidEntrance ? LocationEntranceRules::GetOwnedCount(items, price.Price.Id) : 0;
    edit->ItemVisualRegistry = currentState.Context->ItemVisualRegistry;
}

void GlobalMapLocationInfoRootUIComponent::OnCreate() {
    // Both buttons lead to the same Back that serves as the back trace target, so each way of
    // closing sends the same event.
    closeButton->OnClick.Subscribe(this, &GlobalMapLocationInfoRootUIComponent::Back);
    backgroundCloseButton->OnClick.Subscribe(this, &GlobalMapLocationInfoRootUIComponent::Back);
    {
        // The children's callbacks are bound once, here. The updates in ShowNode name only data,
        // so a new callback belongs in this method.
        LocationInfoDescriptionCurrentState& description = infoDescription->InitState();
        description.OnHiddenRewardClick = {this, &GlobalMapLocationInfoRootUIComponent::OnHiddenRewardClick};
        description.OnFinalChestPreviewClick = {this, &GlobalMapLocationInfoRootUIComponent::OnFinalChestPreviewClick};
        description.OnUpgradeRankClick = {this, &GlobalMapLocationInfoRootUIComponent::OnShowRankUpgrade};
        description.OnBonusClick = {this, &GlobalMapLocationInfoRootUIComponent::OnBonusClick};
    }
    header->InitState().OnItemClick = {this, &GlobalMapLocationInfoRootUIComponent::OnResourceClick};
    enterButton->InitState().OnEnterClick = {this, &GlobalMapLocationInfoRootUIComponent::OnEnterClick};
    rankSelection->InitState().OnClick = {this, &GlobalMapLocationInfoRootUIComponent::OnChangeRankClick};
    PrepareGlyphs();
}

// The panel's texts would otherwise draw their glyphs into the atlas in the frame that first opens it, which stalls
// that frame while the camera eases to the node; the map's loading draws them instead.
void GlobalMapLocationInfoRootUIComponent::PrepareGlyphs() {
    std::string characters;
    // Runs over the printable ASCII range, codes 32 to 126, which makes 95 characters. The loop
    // ends when character reaches 127, the largest value of a signed char, so the increment never
    // overflows; a higher upper bound would need a wider type.
    for (char character = ' '; character <= '~'; ++character) {
        characters += character;
    }
    // The key is font and boldness together: three texts that share a font, one of them bold, give
    // two keys, and so two runs of the full character set.
    std::set<std::pair<const Canvas::Font*, bool>> prepared;
    for (const Handle<Canvas::Text>& text : Owner().GetComponentsInChildren<Canvas::Text>(true)) {
        // Each text's own content is prepared whether or not its font was met before, since it may
        // hold characters outside the ASCII range. Only the common set below is limited to once
        // per font and weight.
        text->PrepareGlyphs(text->GetText());
        if (prepared.emplace(text->GetFont().Get(), text->IsBold()).second) {
            text->PrepareGlyphs(characters);
        }
    }
}

// Builds the shared context on the first call and returns the same object afterwards, so the
// children that ShowNode updates receive one identical Ref each time. The injected members must be
// in place before that first call, because they are read only then. A field added to
// LocationPanelContext has to be assigned here as well.
const Ref<LocationPanelContext>& GlobalMapLocationInfoRootUIComponent::Context() {
    if (context) {
        return context;
    }
    // The bonus widgets get their own smaller bundle, which travels inside the context as
    // BonusVisuals.
    const auto visuals = MakeRef<RankBonusVisuals>();
    visuals->LocalizationProvider = localizationProvider;
    visuals->RarityProvider = rarityProvider;
    visuals->LocationBonusRegistry = locationBonusRegistry;
    visuals->TierVisualRegistry = tierVisualRegistry;
    visuals->RankVisualRegistry = rankVisualRegistry;
    context = MakeRef<LocationPanelContext>();
    LocationPanelContext& made = *context;
    made.BonusVisuals = visuals;
    made.LocalizationProvider = localizationProvider;
    made.ReputationRestrictionsProvider = reputationRestrictionsProvider;
    made.TimeProvider = timeProvider;
    made.LocationRegistry = locationRegistry;
    made.LocationVisualRegistry = locationVisualRegistry;
    made.LocationKindVisualRegistry = locationKindVisualRegistry;
    made.GlobalMapNodeRegistry = globalMapNodeRegistry;
    made.GlobalMapNodeRankRegistry = globalMapNodeRankRegistry;
    made.GlobalMapLocationInfoVisualRegistry = globalMapLocationInfoVisualRegistry;
    made.LocationBonusesPreviewPresetRegistry = locationBonusesPreviewPresetRegistry;
    made.DiaryRegistry = diaryRegistry;
    made.QuestRegistry = questRegistry;
    made.FractionVisualRegistry = fractionVisualRegistry;
    made.ReputationRestrictionVisualRegistry = reputationRestrictionVisualRegistry;
    made.ItemVisualRegistry = itemVisualRegistry;
    made.HiddenRewardVisualRegistry = hiddenRewardVisualRegistry;
    made.LocationRecommendedParametersRegistry = locationRecommendedParametersRegistry;
    made.NpcShopVisualRegistry = npcShopVisualRegistry;
    made.NpcShopRepairRegistry = npcShopRepairRegistry;
    made.LocationRankBonusesProvider = locationRankBonusesProvider;
    made.LocationGearScoreProvider = locationGearScoreProvider;
    made.FinalContainerOpenPriceProvider = finalContainerOpenPriceProvider;
    made.ExperienceMultiplierProvider = experienceMultiplierProvider;
    made.OpponentLevelAppendixProvider = opponentLevelAppendixProvider;
    made.TutorialRestrictionProvider = tutorialRestrictionProvider;
    made.ItemPreviewRegistries = itemPreviewRegistries;
    return context;
}

Core::QuestId GlobalMapLocationInfoRootUIComponent::ActiveQuest() const {
    return Model::QuestTrackingUtils::GetCurrentTrackingQuest(*currentState.QuestTrackingRuntimeState);
}

void GlobalMapLocationInfoRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState->ActiveScreen == Rules::ScreenType::LocationInfo;
    // Registers or removes the back trace target only when the activity flips. State changes that
    // leave the screen as it is, such as a change of energy while the panel is open, pass by
    // without touching the registration.
    if (isActive != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
        UpdateInternalState()->IsActive = isActive;
    }
    // A hidden panel does not follow the selection; it only takes in nodes that it has not been
    // filled with yet. The selected node is shown on the state change that makes the screen
    // active.
    if (!isActive) {
        PrepareNodes();
        return;
    }
    ShowNode(currentState.GlobalMapSelectionState->SelectedNodeId);
}

// The first opening would otherwise make the panel's rows, start loading their pictures and decode them in the frame
// that shows it, while the camera eases to the node; the hidden panel is filled instead with each node of the map that
// a tap opens it on, once, as the node comes, so that each list holds as many rows as any node needs and every picture
// is at hand. The filling ends on the node of the player's own location, which the map opens centred on, and the panel
// is laid out and its texts and pictures built for it; an opening of that node then only draws.
void GlobalMapLocationInfoRootUIComponent::PrepareNodes() {
    bool filled = false;
    for (const auto& [nodeId, nodeState] : currentState.GlobalMapState->NodeStates) {
        // A locked node is skipped without being recorded, so it is filled by a later state change
        // once it is unlocked. The search through preparedNodes is linear, and it is what keeps
        // repeated state changes cheap: a known node costs one lookup and no update of the panel.
        if (nodeState.IsLocked || std::ranges::count(preparedNodes, nodeId) > 0) {
            continue;
        }
        // TryGet is used because the state may name a node that a registry lacks; such a node is
        // passed over. ShowNode uses Get and relies on the node being there.
        const Rules::GlobalMapNodeEntry* node = globalMapNodeRegistry->TryGet(nodeId);
        const Rules::GlobalMapNodeVisualEntry* visual = nodeVisualRegistry->TryGet(nodeId);
        if (node && !node->AlwaysDisabled && visual && visual->OpenScreen == Rules::ScreenType::LocationInfo) {
            // Recorded before the filling, so each node is shown by this loop at most once.
            preparedNodes.push_back(nodeId);
            ShowNode(nodeId);
            filled = true;
        }
    }
    // With nothing new the panel is left as it was, and the layout and drawing work below is not
    // repeated.
    if (!filled) {
        return;
    }
    // Empty when the player's current location belongs to no node. The panel then stays on the
    // node that the loop filled last.
    const std::optional<Core::GlobalMapNodeId> inView =
        globalMapProvider->TryGetGlobalMapNodeByLocationId(currentState.PlayerLocationState->CurrentLocationId);
    // Being in preparedNodes proves that the node passed the tests above. It is shown a second
    // time because each ShowNode overwrites the one before it, and the last one decides what
    // PrepareView builds.
    if (inView && std::ranges::count(preparedNodes, *inView) > 0) {
        ShowNode(*inView);
    }
    PrepareView();
}

// The view is switched on for the preparation alone and off again within this call, so no frame draws it or lets a
// finger reach it.
void GlobalMapLocationInfoRootUIComponent::PrepareView() {
    SceneObject& view = viewToggler->Owner();
    // A view that is already on must not reach the SetActive(false) below, which would hide a
    // panel in use.
    if (view.IsActiveSelf()) {
        return;
    }
    view.SetActive(true);
    // Has to stand between the two switches: the view is drawn up for the data that the latest
    // ShowNode put in it, and only while it is active.
    Canvas::PrepareDrawing(view);
    view.SetActive(false);
}

// Fills internalState and the children for one node. It does not touch IsActive, which is why
// PrepareNodes can call it for node after node without opening the panel. The node must exist in
// the registry, and its location in both location registries.
void GlobalMapLocationInfoRootUIComponent::ShowNode(Core::GlobalMapNodeId nodeId) {
    const Rules::GlobalMapNodeEntry& node = globalMapNodeRegistry->Get(nodeId);
    const Rules::GlobalMapNodeData nodeData = globalMapNodeDataProvider->GetGlobalMapNodeData(nodeId);
    // One node can lead to different locations by rank: with SelectedRank 2 the entry for rank 2
    // is taken, and a change to rank 3 may give another id, with its own fee and visuals.
    const Core::LocationId locationId = node.LocationByRank.GetByRank(nodeData.SelectedRank);
    {
        // The block ends the edit before the children are updated. The two entries are kept as
        // pointers into the registries, the node data and the price as copies.
        const auto edit = UpdateInternalState();
        edit->GlobalMapNodeData = nodeData;
        edit->SelectedLocationId = locationId;
        edit->LocationEntry = &locationRegistry->Get(locationId);
        edit->LocationEntrancePriceEntry =
            LocationEntranceRules::GetEntrancePrice(*locationEntrancePriceRegistry, locationId);
        edit->LocationVisualEntry = &locationVisualRegistry->Get(locationId);
    }
    const Ref<LocationPanelContext>& shared = Context();
    // One wrapper around the player's items is made per call and given to both the description and
    // the enter button, so the two work from the same items.
    const Rules::EquatablePlayerItems items(playerItems.Lock());
    UpdateComponent(infoDescription, {.GlobalMapNodeId = nodeId,
                                      .LocationId = locationId,
                                      .GlobalMapNodeData = nodeData,
                                      .ActiveQuestId = ActiveQuest(),
                                      .PlayerItems = items,
                                      .DiariesState = currentState.DiariesState,
                                      .GlobalMapState = currentState.GlobalMapState,
                                      .Context = shared});
    UpdateComponent(enterButton, {.LocationId = locationId,
                                  .PlayerItems = items,
                                  .DiariesState = currentState.DiariesState,
                                  .PartyState = currentState.PartyState,
                                  .GroupMatchMakingState = currentState.MatchmakingState,
                                  .CustomPartyMembersState = currentState.PartyMembersState,
                                  .CustomPartyLocationRequestState = currentState.PartyLocationRequestState,
                                  .FreeCraftRecipesState = currentState.FreeCraft,
                                  .Context = shared,
                                  .LocationEntrancePriceRegistry = locationEntrancePriceRegistry.Lock()});
    UpdateComponent(rankSelection, {.GlobalMapNodeData = nodeData,
                                    .ScreenInput = screenInput.Lock(),
                                    .GlobalMapSelectionState = currentState.GlobalMapSelectionState,
                                    .RankVisualRegistry = rankVisualRegistry.Lock()});
    // The header takes the time provider, input and items directly, next to the shared context.
    UpdateComponent(header, {.GlobalMapNodeId = nodeId,
                             .LocationId = locationId,
                             .GlobalMapNodeData = nodeData,
                             .DiariesState = currentState.DiariesState,
                             .NpcRepairsState = currentState.NpcRepairsState,
                             .TutorialState = currentState.TutorialState,
                             .EnergyState = currentState.EnergyState,
                             .PlayerTimeState = currentState.PlayerTimeState,
                             .LocalizationState = currentState.LocalizationState,
                             .AstralTideState = currentState.AstralTideState,
                             .PlayerLocationState = currentState.PlayerLocationState,
                             .PlayerState = currentState.PlayerState,
                             .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                             .ScreenInput = screenInput.Lock(),
                             .PlayerItems = playerItems.Lock(),
                             .Context = shared});
}

void GlobalMapLocationInfoRootUIComponent::OnRender() {
    // Visibility follows IsActive alone, so the data that PrepareNodes writes while the panel is
    // inactive never shows it.
    viewToggler->SetVisible(internalState.IsActive);
}

// Closes by asking for the screen None. The panel itself is hidden later, when that change of
// ScreenState reaches OnStateChanges and then OnRender.
void GlobalMapLocationInfoRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

// Gathered anew for each check, so the rules see the snapshots and items of the moment of the
// click and not those of the last ShowNode.
LocationEntranceInputs GlobalMapLocationInfoRootUIComponent::EntranceInputs() const {
    return {.MatchMaking = *currentState.MatchmakingState,
            .PartyLocationRequest = *currentState.PartyLocationRequestState,
            .PartyMembers = *currentState.PartyMembersState,
            .Restrictions = *reputationRestrictionsProvider,
            .PlayerItems = *playerItems,
            .Locations = *locationRegistry,
            .EntrancePrices = *locationEntrancePriceRegistry};
}

// Translates the rule that failed into the player's language. The rules themselves live in
// LocationEntranceRules; this method only chooses the text, so a new error value needs a case
// here.
std::string GlobalMapLocationInfoRootUIComponent::GetEntranceError(bool isGroupEntrance, Core::LocationId locationId) {
    const LocationEntranceCheck check =
        LocationEntranceRules::GetEntranceError(EntranceInputs(), isGroupEntrance, locationId);
    switch (check.Error) {
    case LocationEntranceError::None:
        return {};
    case LocationEntranceError::NotEnoughReputation: {
        // The mask receives the level as its first argument and the restriction's id as its
        // second, and translations must keep to that order.
        const std::string& mask = localizationProvider->GetLocalizedString(notEnoughReputationMaskId);
        try {
            return FormatText(mask, check.Restriction.ReputationLevel, check.Restriction.RestrictionId.Value);
        } catch (const FormatException&) {
            // A translation with a broken placeholder falls back to its raw text, so the player
            // still gets a message and the entrance is still refused.
            return mask;
        }
    }
    case LocationEntranceError::NotEnoughItems:
        return localizationProvider->GetLocalizedString(notEnoughItemsId);
    case LocationEntranceError::WaitMembers:
        return localizationProvider->GetLocalizedString(waitMembersId);
    }
    // Reached only by a value outside the listed cases; it counts as no error.
    return {};
}

// The order matters: check, copy, close, then join or pay and request. A refused entrance returns
// before Back, so the panel stays open under the message.
void GlobalMapLocationInfoRootUIComponent::OnEnterClick() {
    const Core::LocationId locationId = internalState.SelectedLocationId;
    const Rules::LocationEntry& location = locationRegistry->Get(locationId);
    const bool isGroupEntrance = LocationEntranceRules::IsGroupEntrance(*currentState.PartyState, location);
    if (std::string error = GetEntranceError(isGroupEntrance, locationId); !error.empty()) {
        ShowMessage(std::move(error));
        return;
    }
    // Copied before Back sends its event, so the steps below keep the tier, rank and price the
    // player tapped on, whatever happens to internalState after that.
    const Rules::GlobalMapNodeData node = internalState.GlobalMapNodeData;
    const Rules::LocationEntrancePriceEntry price = internalState.LocationEntrancePriceEntry;
    Back();
    Core::LocationId memberLocation;
    // The call must come before the comparison, because it fills memberLocation. If a member is in
    // location 7 and the player enters 7, the player joins that match and no fee is recorded; if
    // the member's location differs, the code goes on to a new request.
    if (isGroupEntrance &&
        Party::CustomPartyMembersUtils::AnyMemberInGroupLocation(*currentState.PartyMembersState, *locationRegistry,
                                                                 memberLocation) &&
        memberLocation == locationId) {
        JoinMatchAsync();
        return;
    }
    // The fee is decided by the items held now, not by the price alone, and is recorded before the
    // match is requested.
    if (LocationEntranceRules::IsPaidNow(price, *playerItems)) {
        store->Dispatch(
            State::SetEntranceFeeEvent{.Id = locationId, .Price = {.Id = price.Price.Id, .Count = price.Price.Count}});
    }
    // The party request carries the tier and rank of the node; the solo one names only the
    // location.
    if (isGroupEntrance) {
        Send<StaticGroup>(Model::CustomPartyMatchmakingRequest{
            .LocationId = locationId, .LocationTier = node.CurrentTier, .LocationRank = node.SelectedRank});
    } else {
        Send<StaticGroup>(Model::LocationMatchMakingRequest{.LocationId = locationId});
    }
}

// The panel has closed by now. A join that fails on its way, as when the backend cannot be reached, is told as a
// refused one is: the player would otherwise wait on the map for a battle that never comes.
Task<> GlobalMapLocationInfoRootUIComponent::JoinMatchAsync() {
    // The starting value is never acted on: the status is read only after the await has assigned
    // it, as both handlers leave the method.
    Services::JoinMatchStatusGrpc status = Services::JoinMatchStatusGrpc::Ok;
    try {
        // The caller does not wait for this task, so a failure has to be handled here or nobody
        // would learn of it. Cancellation is caught first and ends quietly; under the general
        // handler it would be reported to the player as a failed join.
        status = co_await matchService->JoinMatchAsync();
    } catch (const OperationCanceledException&) {
        co_return;
    } catch (...) {
        Log::Warning("The party's match was not joined: {0}", Describe(std::current_exception()));
        ShowMessage(localizationProvider->GetLocalizedString(joinFailedId));
        co_return;
    }
    // The service did answer, but refused. The text then depends on the status, unlike the single
    // joinFailedId text used above.
    if (status != Services::JoinMatchStatusGrpc::Ok) {
        ShowMessage(Party::CustomPartyLocalizationUtils::GetLocalizedString(status, *localizationProvider));
    }
}

// Changes nothing in the panel directly. The new rank shows when a state change runs ShowNode
// again and the node's data gives it as SelectedRank.
void GlobalMapLocationInfoRootUIComponent::OnChangeRankClick(std::uint16_t rank) {
    store->Dispatch(Model::GlobalMapSelectionRankChangedEvent{
        .NodeId = currentState.GlobalMapSelectionState->SelectedNodeId, .Rank = rank});
}

void GlobalMapLocationInfoRootUIComponent::OnShowRankUpgrade() {
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::LocationRankUpgrade});
}

void GlobalMapLocationInfoRootUIComponent::OnFinalChestPreviewClick(const Handle<Canvas::RectTransform>& rect) {
    // Needs a ShowNode before it, since LocationVisualEntry is null until then. The description is
    // looked up by the node's current tier, while the rank is only passed on to the tooltip.
    const Rules::GlobalMapNodeData& node = internalState.GlobalMapNodeData;
    const Rules::TierToDescription* description =
        internalState.LocationVisualEntry->GetDescriptionByTier(node.CurrentTier);
    // A missing tier is an error in the configuration and not in the player's action, so it throws
    // with the location and tier instead of showing an empty tooltip.
    if (!description) {
        throw KeyNotFoundException("Location {} has no description for tier {}", internalState.SelectedLocationId.Value,
                                   node.CurrentTier);
    }
    Tooltips::ClientInfoTooltipUtils::ShowLocationFinalContainerBonusInfo(
        *store,
        MakeRef<Tooltips::LocationFinalContainerTooltipData>(
            internalState.SelectedLocationId, description->BonusesPreviewPresetId, node.SelectedRank, node.CurrentTier),
        *rect);
}

void GlobalMapLocationInfoRootUIComponent::OnResourceClick(
    const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& item) {
    // The clicked widget supplies both the item and the rectangle that the tooltip is tied to, so
    // no lookup in internalState is needed.
    UI::IntoTooltipUtils::ShowItemInfo(*store, item->GetRectTransform(), item->GetItem(), {}, false);
}

// The tooltip window shows texts: a bonus and a hidden reward are told by the texts of their entries.
void GlobalMapLocationInfoRootUIComponent::OnBonusClick(const GlobalMapNodeRankBonusTooltipUIComponent& bonus) {
    // The widget knows only the bonus id; header, description and icon come from the registry
    // entry.
    const Rules::LocationBonusEntry& entry = locationBonusRegistry->Get(bonus.Bonus().BonusId);
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store,
        MakeRef<Tooltips::InfoTooltipData>(localizationProvider->GetLocalizedString(entry.TooltipHeaderId),
                                           localizationProvider->GetLocalizedString(entry.TooltipDescriptionId),
                                           entry.Icon),
        bonus.RootRect());
}

void GlobalMapLocationInfoRootUIComponent::OnHiddenRewardClick(const HiddenRewardInfoArgs& args) {
    // Works as OnBonusClick does, but the rectangle comes with the arguments and is dereferenced
    // here, so the sender must have set Root.
    const Battle::HiddenRewardVisualEntry& entry = hiddenRewardVisualRegistry->Get(args.HiddenRewardId);
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store,
        MakeRef<Tooltips::InfoTooltipData>(localizationProvider->GetLocalizedString(entry.HeaderId),
                                           localizationProvider->GetLocalizedString(entry.DescriptionId), entry.Icon),
        *args.Root);
}

// Takes the text by value so that callers can move theirs in; OnEnterClick does so with its error.
// The popup goes through the store and not the panel, which is why it can still be shown after
// Back.
void GlobalMapLocationInfoRootUIComponent::ShowMessage(std::string text) {
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Bot, .Message = std::move(text)}});
}

} // namespace Orvane::Client::GlobalMap
