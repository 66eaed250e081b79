/*
 * Fills the body of a location's panel, which has two faces: a plain description, or a battle part
 * with rank upgrade, paid containers, drops and the final chest.
 * GlobalMapLocationInfoDescriptionUIComponent chooses the face from the location's entry, then
 * either sets the text or passes its state down to the four child components. The preset id found
 * for the node's current tier decides which containers and drops are previewed. Clicks go the
 * opposite way, from the children through callbacks set in OnCreate to the panel's owner.
 */
#include "client/global_map/location_panel/location_info_description.h"

#include "battle/render/objects/location_visuals.h"
#include "client/global_map/ranks/rank_upgrade_description.h"
#include "configuration/localization/localization_provider.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/items/player_items_index.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"

namespace Orvane::Client::GlobalMap {
namespace {

// The reference points into the visual entry, so it lives no longer than that entry. A missing
// tier throws with the location and tier named, since the battle part has no preset to show
// without it.
const Rules::TierToDescription& DescriptionByTier(const Rules::LocationVisualEntry& visual, Core::LocationId location,
                                                  std::uint8_t tier) {
    const Rules::TierToDescription* description = visual.GetDescriptionByTier(tier);
    if (!description) {
        throw KeyNotFoundException("Location {} has no description for tier {}", location.Value, tier);
    }
    return *description;
}

} // namespace

void GlobalMapLocationInfoPaidContainerUIComponent::OnStateChanges() {
    const Rules::LocationPaidContainerPreview& preview = *currentState.LocationPaidContainerPreview;
    const LocationPanelContext& context = *currentState.Context;
    const std::uint32_t owned = Rules::GetItemCount(*currentState.PlayerItems, preview.CostItem.Id);
    const std::uint32_t required = preview.CostItem.Count;
    // Meeting the cost exactly counts as enough: 2 of 3 takes the first format, 3 of 3 the second.
    const std::string& format = owned < required ? notEnoughValueFormat : enoughValueFormat;
    // Both formats receive the owned count first and the required one second, so their
    // placeholders have to follow that order.
    valueText->SetText(FormatText(format, owned, required));
    illustration->SetReference(preview.Illustration);
    costIcon->SetReference(context.ItemVisualRegistry->Get(preview.CostItem.Id).GetByRank(0).Icon);
    labelText->SetText(context.LocalizationProvider->GetLocalizedString(preview.LabelId));
}

void GlobalMapLocationInfoPaidContainersContainerUIComponent::OnStateChanges() {
    const Rules::LocationBonusesPreviewPresetEntry& preset =
        currentState.Context->LocationBonusesPreviewPresetRegistry->Get(currentState.LocationBonusPreviewPresetId);
    const std::vector<Rules::LocationPaidContainerPreview>& containers = preset.PaidContainersPreview;
    // An empty preset hides the whole block, heading and all, and asks for zero item views.
    contentRoot->SetVisible(!containers.empty());
    GetOrCreateItemViews(CountOf(containers));
    for (int index = 0; index < views.Count(); ++index) {
        // The view gets a pointer to the preview inside the registry's preset, not a copy, so the
        // preset must stay in place while the view shows it.
        UpdateComponent(views[index], {.LocationPaidContainerPreview = &At(containers, index),
                                       .PlayerItems = currentState.PlayerItems,
                                       .Context = currentState.Context});
    }
}

void GlobalMapLocationInfoDropRewardsUIComponent::OnCreate() {
    // The callback is set once, ahead of any state. OnStateChanges later edits only the list, the
    // visuals and the registry and leaves the callback alone.
    dropRewards->InitState().OnClick = {
        this, [this](const HiddenRewardInfoArgs& args) { currentState.OnHiddenRewardClick(args); }};
}

// Works in two steps: it collects the bonus ids of the preset's drops, asks for their values at
// the node's tier and selected rank, and then maps each bonus with a positive value back to the
// reward that previews it. The rewards come out in the order in which the provider returns the
// bonuses, not in the preset's order.
std::vector<Core::HiddenRewardId> GlobalMapLocationInfoDropRewardsUIComponent::SelectActivePreviews() const {
    const LocationPanelContext& context = *currentState.Context;
    const Rules::LocationBonusesPreviewPresetEntry& preset =
        context.LocationBonusesPreviewPresetRegistry->Get(currentState.LocationBonusPreviewPresetId);
    std::vector<Core::LocationBonusId> bonusIds;
    bonusIds.reserve(preset.DropPreviews.size());
    for (const Rules::LocationDropPreview& drop : preset.DropPreviews) {
        bonusIds.push_back(drop.BonusId);
    }
    const std::uint8_t tier = context.ReputationRestrictionsProvider->GetNodeTier(currentState.GlobalMapNodeId);
    const std::vector<LocationRankBonus> bonuses = context.LocationRankBonusesProvider->GetLocationBonuses(
        currentState.LocationId, tier, currentState.GlobalMapNodeData.SelectedRank, bonusIds);
    std::vector<Core::HiddenRewardId> rewards;
    for (const LocationRankBonus& bonus : bonuses) {
        // A bonus without a positive value gives no drop at this rank, so its reward is left out.
        // Of two bonuses with values 0 and 2, only the second is shown.
        if (bonus.Value <= 0) {
            continue;
        }
        // If two drops of the preset share a bonus id, the first one supplies the reward.
        const auto drop = std::ranges::find(preset.DropPreviews, bonus.BonusId, &Rules::LocationDropPreview::BonusId);
        rewards.push_back(drop->RewardPreviewId);
    }
    return rewards;
}

void GlobalMapLocationInfoDropRewardsUIComponent::OnStateChanges() {
    const Rules::LocationBonusesPreviewPresetEntry& preset =
        currentState.Context->LocationBonusesPreviewPresetRegistry->Get(currentState.LocationBonusPreviewPresetId);
    // Visibility follows the preset's list, not the selected rewards: if the preset has drops but
    // none is active at this rank, the block stays visible with an empty row.
    contentRoot->SetVisible(!preset.DropPreviews.empty());
    if (preset.DropPreviews.empty()) {
        return;
    }
    const auto edit = UpdateComponent(dropRewards);
    // A new list is built at every state change, as a different rank or tier may switch other
    // drops on.
    edit->HiddenRewards = UI::SharedList<Core::HiddenRewardId>(SelectActivePreviews());
    edit->Visuals = currentState.Context->BonusVisuals;
    edit->HiddenRewardVisualRegistry = currentState.Context->HiddenRewardVisualRegistry;
}

void FinalChestPreviewUIComponent::OnCreate() {
    // The button's own rectangle goes along with the click, so the receiver knows where it came
    // from.
    chanceButton->OnClick.Subscribe(this, [this] { currentState.OnClick(buttonRect); });
}

void FinalChestPreviewUIComponent::OnStateChanges() {
    const LocationPanelContext& context = *currentState.Context;
    // The price is asked for the selected rank and the present moment. It is worked out only here,
    // so time passing does not refresh it until the state changes.
    const Rules::LocationModifierAttributes attributes{.LocationId = currentState.LocationId,
                                                       .LocationTier = currentState.GlobalMapNodeData.CurrentTier,
                                                       .LocationRank = currentState.GlobalMapNodeData.SelectedRank,
                                                       .RequestTime = context.TimeProvider->Current()};
    const auto price = context.FinalContainerOpenPriceProvider->TryGetFinalContainerPrice(attributes);
    // Having no price means that there is no final chest to show; OnRender hides the root on this
    // flag.
    UpdateInternalState()->IsActive = price.has_value();
    // Without a price the old number stays in the text, which is hidden anyway.
    if (price) {
        costValueText->SetText(std::to_string(price->PriceKeyDefault));
    }
}

void FinalChestPreviewUIComponent::OnRender() {
    root->SetVisible(internalState.IsActive);
}

// Each callback reads currentState when it fires, so the children reach the owner's latest
// handlers without being set up again.
void GlobalMapLocationInfoDescriptionUIComponent::OnCreate() {
    dropInfo->InitState().OnHiddenRewardClick = {
        this, [this](const HiddenRewardInfoArgs& args) { currentState.OnHiddenRewardClick(args); }};
    finalChestPreview->InitState().OnClick = {
        this, [this](const Handle<Canvas::RectTransform>& rect) { currentState.OnFinalChestPreviewClick(rect); }};
    rankUpgradeInfo->InitState().OnUpgradeRankClick = {this, [this] { currentState.OnUpgradeRankClick(); }};
    rankUpgradeInfo->InitState().OnBonusClick = {
        this, [this](const GlobalMapNodeRankBonusTooltipUIComponent& tooltip) { currentState.OnBonusClick(tooltip); }};
}

void GlobalMapLocationInfoDescriptionUIComponent::OnStateChanges() {
    // Id 0 means that no location is chosen. Leaving before the registry lookups keeps the
    // previous entries and the previous face of the panel.
    if (currentState.LocationId.Value == 0) {
        return;
    }
    const LocationPanelContext& context = *currentState.Context;
    const Rules::LocationEntry& location = context.LocationRegistry->Get(currentState.LocationId);
    const auto edit = UpdateInternalState();
    // The entries are kept as pointers into the registries, so later steps need no second lookup.
    edit->LocationEntry = &location;
    edit->LocationVisualEntry = &context.LocationVisualRegistry->Get(currentState.LocationId);
    edit->CurrentLocationKindVisualEntry = &context.LocationKindVisualRegistry->Get(location.LocationKind);
    // Capitals, homes and farm locations get the plain description; all others get the battle
    // part.
    edit->IsDescriptionRoot =
        Rules::IsCapital(location) || Rules::IsHome(location) || location.MatchType == Rules::MatchType::Farm;
    // This check, UpdateBattlePart and DescriptionText all read internalState, so the edits above
    // have to come before it.
    if (!internalState.IsDescriptionRoot) {
        UpdateBattlePart();
    } else {
        descriptionText->SetText(DescriptionText());
    }
}

void GlobalMapLocationInfoDescriptionUIComponent::UpdateBattlePart() {
    const Rules::GlobalMapNodeData& node = currentState.GlobalMapNodeData;
    // The rank upgrade is updated before the preset is looked up, as it does not depend on it.
    UpdateComponent(rankUpgradeInfo, {.GlobalMapNodeId = currentState.GlobalMapNodeId,
                                      .GlobalMapNodeData = node,
                                      .ActiveQuestId = currentState.ActiveQuestId,
                                      .GlobalMapState = currentState.GlobalMapState,
                                      .DiariesState = currentState.DiariesState,
                                      .PlayerItems = currentState.PlayerItems,
                                      .Context = currentState.Context});
    // Both the paid containers and the drops take this one preset, so they always describe the
    // same tier.
    const Core::LocationBonusPreviewPresetId preset =
        DescriptionByTier(*internalState.LocationVisualEntry, currentState.LocationId, node.CurrentTier)
            .BonusesPreviewPresetId;
    UpdateComponent(paidContainers, {.LocationBonusPreviewPresetId = preset,
                                     .PlayerItems = currentState.PlayerItems,
                                     .Context = currentState.Context});
    UpdateComponent(dropInfo, {.GlobalMapNodeId = currentState.GlobalMapNodeId,
                               .LocationId = currentState.LocationId,
                               .GlobalMapNodeData = node,
                               .LocationBonusPreviewPresetId = preset,
                               .GlobalMapState = currentState.GlobalMapState,
                               .DiariesState = currentState.DiariesState,
                               .Context = currentState.Context});
    // The final chest needs no preset: it asks for its price by location, tier and rank.
    UpdateComponent(
        finalChestPreview,
        {.LocationId = currentState.LocationId, .GlobalMapNodeData = node, .Context = currentState.Context});
}

// Relies on the entries that OnStateChanges has just stored, so it must not run before them. The
// visual entry itself says whether the text is its own, that of the location's kind or a custom
// one.
std::string GlobalMapLocationInfoDescriptionUIComponent::DescriptionText() const {
    const Rules::LocationVisualEntry& visual = *internalState.LocationVisualEntry;
    const Configuration::ILocalizationProvider& localization = *currentState.Context->LocalizationProvider;
    switch (visual.DescriptionSource) {
    case Rules::DescriptionType::Chain:
        return localization.GetLocalizedString(visual.DescriptionId);
    case Rules::DescriptionType::Mode:
        return localization.GetLocalizedString(internalState.CurrentLocationKindVisualEntry->DescriptionId);
    case Rules::DescriptionType::Custom:
        return localization.GetLocalizedString(visual.CustomDescriptionId);
    }
    // Reached only by a source outside the three cases, which leaves the description empty.
    return {};
}

void GlobalMapLocationInfoDescriptionUIComponent::OnRender() {
    // The two roots always get opposite values, so exactly one face of the panel is switched on.
    battleRoot->SetVisible(!internalState.IsDescriptionRoot);
    descriptionRoot->SetVisible(internalState.IsDescriptionRoot);
}

} // namespace Orvane::Client::GlobalMap
