/*
 * Fills the rank block of the location panel. OnStateChanges compares the node's rank with the
 * highest one its tier allows, then sets the internal flags and feeds the dot, the reputation
 * level and the bonuses of the next rank; OnRender turns those flags into visible parts and a
 * button label. A node without a rank entry hides the block and skips the rest. Clicks on the
 * button and on a bonus are passed on through the callbacks of the current state. Context must be
 * set before OnStateChanges runs, though OnRender can do without it.
 */
#include "client/global_map/ranks/rank_upgrade_description.h"

#include <algorithm>

#include "client/common/fraction_reputation.h"
#include "configuration/localization/localization_provider.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/exception.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/quests/global_map_quest_target_utils.h"
#include "services/global_map/node_rank_extensions.h"

namespace Orvane::Client::GlobalMap {
namespace {

// The upgrade bonuses of a location at a tier, in the order the preset puts them first.
BonusIdList UpgradeBonusesOf(const LocationPanelContext& context, Core::LocationId locationId, std::uint8_t tier) {
    const Rules::TierToDescription* description =
        context.LocationVisualRegistry->Get(locationId).GetDescriptionByTier(tier);
    // A missing tier is an error in the configuration, so it is thrown with the location and the
    // tier named instead of being shown as an empty list of bonuses.
    if (!description) {
        throw KeyNotFoundException("Location {} has no description for tier {}", locationId.Value, tier);
    }
    const Rules::LocationBonusesPreviewPresetEntry& preset =
        context.LocationBonusesPreviewPresetRegistry->Get(description->BonusesPreviewPresetId);
    return BonusIdList::Within(*context.LocationBonusesPreviewPresetRegistry, preset.UpgradeBonusesPriority);
}

// One above, without wrapping past the last rank.
std::uint16_t NextRankOf(std::uint16_t rank) {
    // The sum is an int, so 65535 + 1 is 65536 and is cut back to 65535. Done in 16 bits it would
    // turn into rank 0.
    return static_cast<std::uint16_t>(std::min<int>(rank + 1, 0xFFFF));
}

} // namespace

void GlobalMapLocationInfoRankUpgradeDescriptionUIComponent::OnCreate() {
    rankUpgradeButton->OnClick.Subscribe(this, [this] { currentState.OnUpgradeRankClick(); });
    // Both lambdas read the callback when the click comes, so they follow a callback that changes
    // after creation.
    nextRankBonuses->InitState().OnBonusClick = {
        this, [this](const GlobalMapNodeRankBonusTooltipUIComponent& tooltip) { currentState.OnBonusClick(tooltip); }};
}

void GlobalMapLocationInfoRankUpgradeDescriptionUIComponent::OnStateChanges() {
    const LocationPanelContext& context = *currentState.Context;
    const Core::GlobalMapNodeId nodeId = currentState.GlobalMapNodeId;
    // TryGet and not Get, as a node without ranks is an ordinary case here and simply has no block
    // to show.
    const Rules::GlobalMapNodeRankEntry* rankEntry = context.GlobalMapNodeRankRegistry->TryGet(nodeId);
    root->SetVisible(rankEntry != nullptr);
    if (!rankEntry) {
        return;
    }
    const State::NodeState& nodeState = currentState.GlobalMapState->NodeStates.At(nodeId);
    const std::uint16_t rank = nodeState.Rank;
    const std::uint8_t nodeTier = context.ReputationRestrictionsProvider->GetNodeTier(nodeId);
    // The highest rank depends on the tier as well as on the entry, so the same rank can be the
    // last one at one tier and not at another.
    const bool isMaxRank = Rules::GetMaxNodeRank(*rankEntry, nodeTier) == rank;
    const auto edit = UpdateInternalState();
    edit->IsMaxRank = isMaxRank;
    // The dot and the quest mark are set before the return for the highest rank, so a node that
    // has just reached it does not keep the marks of the rank before.
    UpdateComponent(upgradableNotifier)->IsActive = CanRaiseNow(*rankEntry, nodeState, nodeTier);
    edit->IsQuestTarget = IsQuestRankTarget(isMaxRank);
    if (isMaxRank) {
        return;
    }

    edit->IsEnoughReputation = true;
    if (const Rules::VariableRequiredReputation* required = Services::TryGetReputationRestriction(*rankEntry, rank)) {
        for (const Rules::RequiredReputation& variant : required->RequiredReputationVariants) {
            if (!Rules::IsEnoughReputation(*currentState.DiariesState, variant.FractionId, variant.ReputationLevel,
                                           *context.DiaryRegistry)) {
                edit->IsEnoughReputation = false;
                UpdateComponent(reputationLevelUIComponent, {.FractionId = variant.FractionId,
                                                             .Level = variant.ReputationLevel,
                                                             .IsEnoughReputation = false,
                                                             .FractionVisualRegistry = context.FractionVisualRegistry});
                break;
            }
        }
    }

    const Rules::GlobalMapNodeEntry& node = context.GlobalMapNodeRegistry->Get(nodeId);
    const std::uint16_t nextRank = NextRankOf(rank);
    // The location belongs to the rank, so a raise can turn the node into another location with
    // bonuses of its own. Both sides are looked up to let the widget compare them.
    const Core::LocationId currentLocation = node.LocationByRank.GetByRank(rank);
    const Core::LocationId nextLocation = node.LocationByRank.GetByRank(nextRank);
    const std::uint8_t tier = currentState.GlobalMapNodeData.CurrentTier;
    const BonusIdList currentBonuses = UpgradeBonusesOf(context, currentLocation, tier);
    // When the location stays the same, its list is reused and the second registry lookup is
    // saved.
    const BonusIdList nextBonuses =
        nextLocation == currentLocation ? currentBonuses : UpgradeBonusesOf(context, nextLocation, tier);
    // Edited field by field, so the OnBonusClick set in OnCreate stays.
    const auto bonuses = UpdateComponent(nextRankBonuses);
    bonuses->CurrentLocationId = currentLocation;
    bonuses->CurrentBonusIds = currentBonuses;
    bonuses->CurrentLocationRank = rank;
    bonuses->NextLocationId = nextLocation;
    bonuses->NextBonusIds = nextBonuses;
    bonuses->NextLocationRank = nextRank;
    bonuses->LocationTier = nodeTier;
    bonuses->LocationRankBonusesProvider = context.LocationRankBonusesProvider;
    bonuses->Visuals = context.BonusVisuals;
}

void GlobalMapLocationInfoRankUpgradeDescriptionUIComponent::OnRender() {
    if (!currentState.Context) {
        return; // not fed yet
    }
    const bool isMaxRank = internalState.IsMaxRank;
    upgradeRankRoot->SetVisible(!isMaxRank);
    maxRankRoot->SetVisible(isMaxRank);
    // The highest rank is tested here as well: OnStateChanges returns before it refreshes
    // IsEnoughReputation in that case, and the flag starts as false, so on its own it could show a
    // restriction on a node with nothing left to raise.
    reputationRestrictionRoot->SetVisible(!internalState.IsEnoughReputation && !isMaxRank);
    readyQuestIndicatorVFX->SetVisible(internalState.IsQuestTarget);
    // The click does the same in both cases; only the label changes, to the information text once
    // there is no rank left to buy.
    rankUpgradeButtonText->SetText(
        currentState.Context->LocalizationProvider->GetLocalizedString(isMaxRank ? infoId : upgradeId));
}

// A dot on a raise that would be refused for its price would ask the player for something that cannot be done.
bool GlobalMapLocationInfoRankUpgradeDescriptionUIComponent::CanRaiseNow(const Rules::GlobalMapNodeRankEntry& rankEntry,
                                                                         const State::NodeState& nodeState,
                                                                         std::uint8_t nodeTier) const {
    const LocationPanelContext& context = *currentState.Context;
    // Tested first, so the price is looked up only for a rank that can rise.
    if (!Services::CanUpgradeRank(rankEntry, nodeState, *currentState.DiariesState, *context.DiaryRegistry, nodeTier)) {
        return false;
    }
    Rules::IPlayerItems& items = *currentState.PlayerItems;
    // When items are free on the location screen there is no price to hold, and the second test is
    // not reached.
    return items.IsFree(Rules::ScreenType::LocationInfo) ||
           Services::CanPayRankUpgrade(rankEntry, nodeTier, nodeState.Rank, items);
}

bool GlobalMapLocationInfoRankUpgradeDescriptionUIComponent::IsQuestRankTarget(bool isMaxRank) const {
    // Quest id 0 stands for no active quest and must not reach the registry. At the highest rank a
    // quest for this node has no raise left to point to.
    if (isMaxRank || currentState.ActiveQuestId.Value == 0) {
        return false;
    }
    const Rules::QuestEntry& quest = currentState.Context->QuestRegistry->Get(currentState.ActiveQuestId);
    Core::GlobalMapNodeId node;
    // The call fills node, and the comparison runs only after it has returned true, so the two
    // sides cannot be swapped.
    return Rules::GlobalMapQuestTargetUtils::IsGlobalMapNodeRestrictedQuest(quest, node) &&
           node == currentState.GlobalMapNodeId;
}

} // namespace Orvane::Client::GlobalMap
