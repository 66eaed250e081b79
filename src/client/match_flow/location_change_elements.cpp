/*
 * Builds the list of places the player can travel to, with a picture, label, lock, quest indicator
 * and repair energy for each. The container turns the parameters and snapshots into one state per
 * element, the element passes its share on to the energy info, and each of them renders from its
 * own state. Clicks go the other way through callbacks to the owner of the list. The container
 * needs the services to fill its elements and leaves them as they are without them.
 */
#include "client/match_flow/location_change_elements.h"

#include <fmt/format.h>

#include "rules/quests/global_map_quest_target_utils.h"
#include "rules/quests/progression_quest_parameters.h"
#include "rules/quests/quest_validation_utils.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"

namespace Orvane::Client::MatchFlow {

// Follows a chain from the location to its map node, the node's location at the player's rank, the
// smith shown there and the smith's tier. A missing link ends it with no value, which hides the
// energy.
std::optional<Rules::RepairEnergyData>
LocationChangeEnergyInfoUIComponent::GetEnergy(Core::LocationId locationId, const LocationChangeSnapshots& snapshots,
                                               const LocationChangeServices& services) {
    const std::optional<Core::GlobalMapNodeId> node =
        services.GlobalMapProvider->TryGetGlobalMapNodeByLocationId(locationId);
    const Rules::GlobalMapNodeEntry* nodeEntry = node ? services.GlobalMapNodeRegistry->TryGet(*node) : nullptr;
    if (!nodeEntry) {
        return std::nullopt;
    }
    // A node the player has no state of yet is played at its first rank.
    const State::NodeState* nodeState =
        snapshots.GlobalMapState ? snapshots.GlobalMapState->NodeStates.Find(*node) : nullptr;
    const Core::LocationId ranked = nodeEntry->LocationByRank.GetByRank(nodeState ? nodeState->Rank : 0);
    const Rules::LocationVisualEntry* visual = services.LocationVisualRegistry->TryGet(ranked);
    // An id of 0 means that the location has no smith.
    if (!visual || visual->BlacksmithNpcId.Value == 0) {
        return std::nullopt;
    }
    // The smith serves from the higher of its tiers by reputation and by the tutorial's quests.
    const State::TutorialState noTutorial;
    // Without a tutorial state an empty one stands in, so the tier can still be worked out from
    // reputation.
    const int shopTier = Rules::NpcShopTierUtils::GetNpcShopTier(
        visual->BlacksmithNpcId, snapshots.TutorialState ? *snapshots.TutorialState : noTutorial,
        *services.ReputationRestrictionsProvider, *services.TutorialRestrictionProvider);
    // A tier of 0 or less means that the smith offers no repairs yet.
    if (shopTier <= 0 || !snapshots.NpcRepairsState) {
        return std::nullopt;
    }
    // The current time is passed in because the energy depends on the moment of asking.
    return Rules::RepairUtils::GetRepairEnergyData(*snapshots.NpcRepairsState, *services.NpcShopRepairRegistry,
                                                   visual->BlacksmithNpcId, shopTier, services.TimeProvider->Current());
}

void LocationChangeEnergyInfoUIComponent::OnStateChanges() {
    std::optional<Rules::RepairEnergyData> energy;
    // A locked place and the global map itself show no energy, so the lookup is skipped for them.
    if (!currentState.IsLocked && !currentState.IsGlobalMap && currentState.Services) {
        energy = GetEnergy(currentState.LocationId, currentState.Snapshots, *currentState.Services);
    }
    const auto edit = UpdateInternalState();
    edit->IsActive = energy.has_value();
    // Defaults replace the old numbers when there is no energy, so none linger from a previous
    // place.
    edit->RepairEnergyData = energy.value_or(Rules::RepairEnergyData{});
}

void LocationChangeEnergyInfoUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (internalState.IsActive) {
        // A current energy of 3 with a maximum of 10 reads "3/10".
        valueText->SetText(fmt::format("{0}/{1}", internalState.RepairEnergyData.CurrentEnergy,
                                       internalState.RepairEnergyData.MaxEnergy));
    }
}

void LocationChangeElementUIComponent::OnCreate() {
    // Subscribed once, but the state is read at the time of the click, so a reused element reports
    // the place it shows now.
    button->OnClick.Subscribe(this,
                              [this] { currentState.OnClick(currentState.IsGlobalMap, currentState.LocationId); });
}

void LocationChangeElementUIComponent::OnStateChanges() {
    const auto edit = UpdateComponent(energyInfo);
    edit->IsGlobalMap = currentState.IsGlobalMap;
    edit->LocationId = currentState.LocationId;
    edit->IsLocked = currentState.IsLocked;
    edit->Snapshots = currentState.Snapshots;
    edit->Services = currentState.Services;
}

void LocationChangeElementUIComponent::OnRender() {
    // The current location is dimmed and disabled just like a locked one, but only a locked one
    // gets the lock icon.
    const bool blocked = currentState.IsLocked || currentState.IsCurrentLocation;
    lockRoot->SetActive(blocked);
    lockIconRoot->SetActive(currentState.IsLocked);
    currentLocationRoot->SetActive(currentState.IsCurrentLocation);
    rootGroup->SetAlpha(blocked ? lockedAlpha : 1.0f);
    button->SetInteractable(!blocked);
    labelText->SetText(currentState.LabelString);
    // A place without a picture of its own shows the card behind its icon.
    illustration->Owner().SetActive(currentState.Illustration.IsSet());
    illustration->SetReference(currentState.Illustration);
    icon->SetReference(currentState.Icon);
    // The provider is optional, so elements without one skip this step.
    if (tutorialInteractionAreaProvider) {
        tutorialInteractionAreaProvider->SetParameterId(currentState.LocationId.Value);
    }
    questIndicatorToggler->SetVisible(currentState.IsQuestLocation);
}

// Gathers the map nodes the active quest points to. The list is cleared first, so a missing or
// unrestricted quest leaves it empty. The caller must have checked that the services are set.
void LocationChangeElementsContainerUIComponent::CollectQuestNodes() {
    globalMapNodes.Clear();
    const LocationChangeServices& services = *currentState.Services;
    const Rules::QuestEntry* quest = services.QuestRegistry->TryGet(currentState.ActiveQuestId);
    if (currentState.ActiveQuestId.Value == 0 || !quest) {
        return;
    }
    // This kind of quest names its node directly, so the location restriction is not consulted.
    if (const auto* rank = quest->Parameters.As<Rules::GetLocationRankQuestParameters>()) {
        globalMapNodes.Add(rank->GlobalMapNodeId);
        return;
    }
    Rules::LocationRestriction restriction;
    if (!Rules::QuestValidationUtils::IsLocationRestrictedQuest(*quest, restriction)) {
        return;
    }
    const Core::LocationId current = currentState.Snapshots.PlayerLocationState
                                         ? currentState.Snapshots.PlayerLocationState->CurrentLocationId
                                         : Core::LocationId();
    for (const Core::LocationId location : restriction.GetLocationIds()) {
        // The location the player is already in is no travel target.
        if (location == current) {
            continue;
        }
        const std::optional<Core::GlobalMapNodeId> node =
            services.GlobalMapProvider->TryGetGlobalMapNodeByLocationId(location);
        // Several locations can belong to one node, for example one for each rank, and the node is
        // added only once.
        if (!node || globalMapNodes.Contains(*node)) {
            continue;
        }
        const int tier = services.ReputationRestrictionsProvider->GetNodeTier(*node);
        if (Rules::GlobalMapQuestTargetUtils::IsGlobalMapNodeQuestTarget(
                *quest, services.GlobalMapProvider->GetLocationIdsByGlobalMapNode(*node), *node, tier)) {
            globalMapNodes.Add(*node);
        }
    }
}

void LocationChangeElementsContainerUIComponent::OnStateChanges() {
    const int count = currentState.LocationChangeParameters.Count();
    // Comes before the check of the services, so the views are requested for the new count even
    // when they cannot be filled yet.
    GetOrCreateItemViews(count);
    if (!currentState.Services) {
        return;
    }
    const LocationChangeServices& services = *currentState.Services;
    // Must run before the loops below, which read the collected nodes.
    CollectQuestNodes();
    // Stays true until a listed place lies on a quest node. With quest node 7 and places on nodes
    // 5 and 7 it turns false, and the place on 7 may carry the indicator; with only node 5 listed,
    // the global map carries it. The two are never marked together.
    bool isGlobalMapTarget = true;
    for (const LocationChangeParameters& place : currentState.LocationChangeParameters) {
        // The global map entry stands for no single location, so it is not looked up.
        const std::optional<Core::GlobalMapNodeId> node =
            place.IsGlobalMap ? std::nullopt
                              : services.GlobalMapProvider->TryGetGlobalMapNodeByLocationId(place.LocationId);
        if (node && globalMapNodes.Contains(*node)) {
            isGlobalMapTarget = false;
        }
    }
    const Core::LocationId current = currentState.Snapshots.PlayerLocationState
                                         ? currentState.Snapshots.PlayerLocationState->CurrentLocationId
                                         : Core::LocationId();
    // Views and parameters are paired by index, so their order must match.
    for (int index = 0; index < views.Count(); ++index) {
        const LocationChangeParameters& place = currentState.LocationChangeParameters[index];
        // The callback captures only the container and reads its current state when clicked, so it
        // follows later changes of the handler.
        LocationChangeElementCurrentState element{
            .IsGlobalMap = place.IsGlobalMap,
            .LocationId = place.LocationId,
            .OnClick = {this, [this](bool isGlobalMap,
                                     Core::LocationId location) { currentState.OnClick(isGlobalMap, location); }},
            .Snapshots = currentState.Snapshots,
            .Services = currentState.Services};
        if (place.IsGlobalMap) {
            element.Illustration = globalMapIllustration;
            element.Icon = globalMapIcon;
            element.LabelString = services.LocalizationProvider->GetLocalizedString(globalMapLabelId);
            element.IsQuestLocation = isGlobalMapTarget;
            UpdateComponent(views[index], element);
            continue;
        }
        element.IsCurrentLocation = place.LocationId == current;
        // A place without a node keeps the defaults: no picture, an empty label and no lock.
        if (const std::optional<Core::GlobalMapNodeId> node =
                services.GlobalMapProvider->TryGetGlobalMapNodeByLocationId(place.LocationId)) {
            if (const Rules::GlobalMapNodeVisualEntry* visual = services.GlobalMapNodeVisualRegistry->TryGet(*node)) {
                element.Illustration = visual->SmallIllustration;
                element.Icon = visual->Icon;
                element.LabelString = services.LocalizationProvider->GetLocalizedString(visual->NameId);
            }
            const auto restriction = services.ReputationRestrictionsProvider->TryGetRestriction(*node);
            // A node without a restriction is open; otherwise the player's reputation must reach
            // the level it asks for.
            element.IsLocked = restriction && !services.ReputationRestrictionsProvider->IsEnoughReputation(
                                                  restriction->RestrictionId, restriction->ReputationLevel);
            element.IsQuestLocation =
                !isGlobalMapTarget && !element.IsLocked && !element.IsCurrentLocation && globalMapNodes.Contains(*node);
        }
        UpdateComponent(views[index], element);
    }
}

} // namespace Orvane::Client::MatchFlow
