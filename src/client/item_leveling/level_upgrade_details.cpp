/*
 * Shows what a level upgrade would do to the chosen item before the player pays for it. The
 * details component receives the target, the donors and a computed level and experience delta,
 * derives from them whether an upgrade is possible, and passes the pieces down to the donor slots,
 * the result, the progress bars, the parameter rows and the price. State goes down in
 * OnStateChanges, while OnRender mostly switches roots and texts. Clicks come back up through
 * callbacks wired once in OnCreate, which read currentState when they fire.
 */
#include "client/item_leveling/level_upgrade_details.h"

#include "client/common/currency_buttons.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_widgets/item_preview.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/items/player_items_index.h"
#include "state/player/player_state.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Client::ItemLeveling {

using Rules::FuseBonusType;

void ItemLevelUpgradeIgniteSlotUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnSlotClick(*this); });
    // Clearing reports the slot's index, where a slot click passes the component itself, so that
    // the receiver can also ask it for its item and rectangle.
    clearButton->OnClick.Subscribe(this, [this] { currentState.OnClearClick(currentState.Index); });
}

void ItemLevelUpgradeIgniteSlotUIComponent::OnStateChanges() {
    if (!HasItem()) {
        // An empty slot stops here, so the preview and the markers keep their former state behind
        // the hidden preview.
        itemPreview->Owner().SetActive(false);
        return;
    }
    // A local copy of the shared preview state, which already holds the registries; the item is
    // filled in here without touching what other slots use.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    preview.Item = currentState.TargetItem;
    preview.IsCreatedItem = true;
    UpdateComponent(itemPreview, preview);
    // BonusTypeDelegate may be unset, which counts as no bonus and hides the markers.
    const FuseBonusType bonus =
        currentState.BonusTypeDelegate ? currentState.BonusTypeDelegate(currentState.TargetItem) : FuseBonusType::None;
    bonusIndicatorsRoot->SetActive(bonus != FuseBonusType::None);
    if (bonus != FuseBonusType::None) {
        // The three tests exclude each other, so at most one marker is on. For None the root above
        // is already off and the markers are left as they were.
        positiveIndicator->SetActive(bonus == FuseBonusType::Positive);
        negativeIndicator->SetActive(bonus == FuseBonusType::Negative);
        negativeMediumIndicator->SetActive(bonus == FuseBonusType::NegativeMedium);
    }
    // Turned on last, once the preview has its new item, so it does not come up with the item of
    // an earlier choice.
    itemPreview->Owner().SetActive(true);
}

void ItemLevelUpgradeIgniteSlotUIComponent::OnRender() {
    activeRoot->SetActive(HasItem());
}

void ItemLevelUpgradeIgniteSlotsContainerUIComponent::OnStateChanges() {
    const auto& donors = currentState.ItemTypedRankUpgradeState->IgniteItems;
    GetOrCreateItemViews(currentState.MaxIgniteSlots);
    // The count of views follows MaxIgniteSlots and not the donors: with 5 slots and 2 donors,
    // views 0 and 1 get the donors and 2 to 4 get a default item, which HasItem takes as empty.
    // Donors past the last slot are not shown.
    for (int index = 0; index < currentState.MaxIgniteSlots; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        UpdateComponent(views[index],
                        {.Index = index,
                         .TargetItem = slot < donors.size() ? donors[slot].Item : State::Item(),
                         .SelectedType = currentState.SelectedType,
                         .BonusTypeDelegate = currentState.BonusTypeDelegate,
                         .OnSlotClick = {this,
                                         [this](const ItemLevelUpgradeIgniteSlotUIComponent& clicked) {
                                             currentState.OnSlotClick(clicked);
                                         }},
                         .OnClearClick = {this, [this](int clicked) { currentState.OnClearClick(clicked); }},
                         .Previews = currentState.Previews});
    }
}

void ItemLevelUpgradeProgressUIComponent::OnStateChanges() {
    const State::Item target = currentState.ItemTypedRankUpgradeState->TargetItemSlot.Item;
    const Rules::ItemLevelUp& next = currentState.ItemLevelAndExperienceDelta.LevelUpResult;
    UpdateInternalState()->TargetItem = target;
    // The current bar shows the target's own experience only while the level stays the same. Once
    // a level is gained it starts from 0, because both bars then measure the new level. From rank
    // 3 at 0.6, a result of rank 3 at 0.8 gives 0.6 and 0.8; a result of rank 4 at 0.25 gives 0
    // and 0.25.
    UpdateComponent(currentProgress, {.PlayerState = currentState.PlayerState,
                                      .CurrentValue = next.NewLevel == target.Rank ? target.NormalizedExperience : 0,
                                      .MaxValue = 1});
    // A gain that ends exactly on a new level leaves no experience in it, and the new bar would
    // look empty. It is drawn full instead: from rank 3 to rank 4 at 0, the bars are 0 and 1.
    // Without a change of level, 0 stays 0.
    const bool endsOnBoundary = next.NewExperience <= 0 && next.NewLevel != target.Rank;
    UpdateComponent(newProgress, {.PlayerState = currentState.PlayerState,
                                  .CurrentValue = endsOnBoundary ? 1 : next.NewExperience,
                                  .MaxValue = 1});
}

void ItemLevelUpgradeProgressUIComponent::OnRender() {
    const std::optional<State::Item>& target = internalState.TargetItem;
    // The optional is empty until the first state change, and a default id means that no target is
    // chosen; both hide the whole block.
    if (!target || target->Id == Core::ItemId()) {
        root->SetActive(false);
        return;
    }
    // An item without a leveling entry has no preset to read a maximum or a requirement from, so
    // the block is hidden.
    const Rules::ItemLevelingEntry* leveling = currentState.ItemLevelingRegistry->TryGet(target->Id);
    if (!leveling) {
        root->SetActive(false);
        return;
    }
    const Rules::ItemLevelPresetEntry& preset =
        currentState.ItemLevelPresetRegistry->Get(leveling->PresetsId.GetByRarity(target->Rarity));
    // Ranks count from below MaxLevel: with a MaxLevel of 10 the block shows up to rank 8 and
    // hides at rank 9.
    root->SetActive(target->Rank < preset.MaxLevel - 1);
    const Model::ItemLevelAndExperienceDelta& delta = currentState.ItemLevelAndExperienceDelta;
    const int levelUp = preset.GetByRank(delta.LevelUpResult.NewLevel).LevelUpExperience;
    // NewExperience is a fraction of the level reached, so it is scaled by that level's
    // requirement. Rounding down keeps unfinished progress from reading as complete: 0.999 of 200
    // is 199.8 and shows as 199.
    const float gathered = std::floor(delta.LevelUpResult.NewExperience * static_cast<float>(levelUp));
    currentExperienceText->SetText(FormatText(currentExperienceMask, gathered, levelUp));
    experienceDeltaRoot->SetActive(delta.ExperienceDelta > 0);
    if (delta.ExperienceDelta > 0) {
        experienceDeltaText->SetText(FormatText(experienceDeltaMask, delta.ExperienceDelta));
    }
}

void ItemLevelUpgradeItemParametersDetailsUIComponent::OnCreate() {
    // The three lists share one callback. It has to be set here because OnStateChanges later sets
    // nothing but their Parameters.
    const ParameterClick forward = {this, [this](const Ref<UI::ITooltipData>& data, const Canvas::RectTransform& rect) {
                                        currentState.OnClick(data, rect);
                                    }};
    parameterChanges->InitState().OnClick = forward;
    statChanges->InitState().OnClick = forward;
    milestoneParameters->InitState().OnClick = forward;
}

void ItemLevelUpgradeItemParametersDetailsUIComponent::OnStateChanges() {
    const State::Item& item = currentState.Item;
    // Nothing is compared without an item. The old rows stay in place, and OnRender hides the root
    // over them.
    if (item.Id == Core::ItemId()) {
        return;
    }
    const Model::ItemLevelAndExperienceDelta& delta = currentState.ItemLevelAndExperienceDelta;
    // The upgraded item is a copy in which just the rank and experience differ, so any difference
    // in the rows comes from the level.
    State::Item next = item;
    next.Rank = delta.LevelUpResult.NewLevel;
    next.NormalizedExperience = delta.LevelUpResult.NewExperience;
    const ItemChangeRegistries& changes = *currentState.Changes;
    // This bundle holds references and owns nothing, so it is built for the pass and not stored.
    const ItemLevelUpgradeParameterRegistries registries = changes.Of(changes.ClassParameters(currentState.ClassId));
    const auto rows = ItemLevelUpgradeParametersUtils::GetLevelUpgradeChanges(item, next, registries);
    // A new revision whenever the rows are computed again: another item of the same id at the same level has
    // rows of its own.
    const std::int64_t revision = ++rowsRevision;
    parameterChangesRoot->SetActive(!rows.UpgradeParameters.empty());
    if (!rows.UpgradeParameters.empty()) {
        UpdateComponent(parameterChanges)->Parameters.SetData(rows.UpgradeParameters, revision);
    }
    statChangesRoot->SetActive(!rows.StatChanges.empty());
    if (!rows.StatChanges.empty()) {
        UpdateComponent(statChanges)->Parameters.SetData(rows.StatChanges, revision);
    }

    const int milestone = rows.MilestoneRank;
    // A milestone beyond the item's MaxLevel can't be reached and is not announced: with a
    // MaxLevel of 10, a milestone of 12 hides the block.
    if (static_cast<int>(delta.MaxLevel) < milestone) {
        milestoneRoot->SetActive(false);
        return;
    }
    // The block is for a milestone still ahead of the chosen result. With a milestone of 5, a
    // result of rank 3 shows it and a result of rank 5 hides it; a MilestoneRank left at 0 hides
    // it as well.
    milestoneRoot->SetActive(next.Rank < milestone);
    if (next.Rank >= milestone) {
        return;
    }
    State::Item atMilestone = next;
    atMilestone.Rank = static_cast<std::uint16_t>(milestone);
    // The comparison starts at the current item and not at next, so these rows give the whole
    // change up to the milestone. From rank 2 with a result of 3 and a milestone of 5, they
    // compare 2 with 5.
    const auto milestoneRows = ItemLevelUpgradeParametersUtils::GetLevelUpgradeChanges(item, atMilestone, registries);
    milestoneHeaderText->SetText(FormatText(currentState.LocalizationProvider->GetLocalizedString(milestoneHeaderMask),
                                            ItemLevelingUtils::LevelString(milestone)));
    UpdateComponent(milestoneParameters)->Parameters.SetData(milestoneRows.UpgradeParameters, revision);
}

void ItemLevelUpgradeItemParametersDetailsUIComponent::OnRender() {
    root->SetActive(currentState.Item.Id != Core::ItemId());
}

void ItemLevelUpgradePreviewUIComponent::OnStateChanges() {
    // Widened to int, so that rank + 1 can't wrap around at the top of the 16-bit range.
    const int rank = currentState.ItemRank;
    UpdateComponent(nextRankPreview, {.Rank = rank + 1,
                                      .RankPreviewType = currentState.RankPreviewType,
                                      .RankVisualRegistry = currentState.RankVisualRegistry});
    noStarsRoot->SetActive(rank == 0);
    currentRankRoot->SetActive(rank != 0);
    // At rank 0 there are no stars to draw, so the current preview is left alone under its hidden
    // root.
    if (rank != 0) {
        UpdateComponent(currentRankPreview, {.Rank = rank,
                                             .RankPreviewType = currentState.RankPreviewType,
                                             .RankVisualRegistry = currentState.RankVisualRegistry});
    }
}

void ItemLevelUpgradeDetailsUIComponent::OnCreate() {
    result->InitState().OnClick = {
        this, [this](const ItemLevelUpgradeResultSlotUIComponent& slot) { currentState.OnResultSlotClick(slot); }};
    result->InitState().OnClearClick = {this, [this] { currentState.OnSourceClearClick(); }};
    igniteSlotsContainer->InitState().OnSlotClick = {
        this, [this](const ItemLevelUpgradeIgniteSlotUIComponent& slot) { currentState.OnSlotClick(slot); }};
    igniteSlotsContainer->InitState().OnClearClick = {this, [this](int index) { currentState.OnClearClick(index); }};
    parametersDetails->InitState().OnClick = {
        this, [this](const Ref<UI::ITooltipData>& data, const Canvas::RectTransform& rect) {
            currentState.OnParameterClick(data, rect);
        }};
    // The price is the button: upgradeButton is what it is pressed by, taking taps only while there is a choice.
    currencyButton->InitState().OnClick = {this, [this] { currentState.OnUpgradeClick(); }};
}

void ItemLevelUpgradeDetailsUIComponent::OnStateChanges() {
    const State::Item target = currentState.ItemTypedRankUpgradeState->TargetItemSlot.Item;
    const Model::ItemLevelAndExperienceDelta& delta = currentState.ItemLevelAndExperienceDelta;
    // The maximum alone does not forbid the upgrade: with IsMaxLevel set, an ExperienceDelta of
    // 150 still allows it, while 0 does not. Below the maximum a target is enough, even before a
    // donor is chosen.
    const bool canUpgrade = HasTarget() && (!delta.IsMaxLevel || delta.ExperienceDelta > 0);
    UpdateInternalState()->CanUpgrade = canUpgrade;
    {
        // These children are edited field by field, because their click callbacks were set in
        // OnCreate and must stay. The braces end one edit before the next child's begins.
        const auto edit = UpdateComponent(igniteSlotsContainer);
        edit->BonusTypeDelegate = currentState.BonusTypeDelegate;
        edit->SelectedType = currentState.SelectedType;
        edit->MaxIgniteSlots = currentState.MaxIgniteSlots;
        edit->ItemTypedRankUpgradeState = currentState.ItemTypedRankUpgradeState;
        edit->Previews = currentState.Previews;
    }
    {
        const auto edit = UpdateComponent(result);
        edit->CanUpgrade = canUpgrade;
        edit->SelectedType = currentState.SelectedType;
        edit->ItemLevelAndExperienceDelta = delta;
        edit->ItemTypedRankUpgradeState = currentState.ItemTypedRankUpgradeState;
        edit->Previews = currentState.Previews;
    }
    // The progress has no callback to keep, so it gets its state whole.
    UpdateComponent(progressUIComponent, {.ItemLevelAndExperienceDelta = delta,
                                          .ItemTypedRankUpgradeState = currentState.ItemTypedRankUpgradeState,
                                          .ItemLevelingRegistry = currentState.ItemLevelingRegistry,
                                          .ItemLevelPresetRegistry = currentState.ItemLevelPresetRegistry,
                                          .PlayerState = currentState.PlayerState});
    {
        const auto edit = UpdateComponent(parametersDetails);
        edit->Item = target;
        edit->ClassId = currentState.ClassId;
        edit->ItemLevelAndExperienceDelta = delta;
        edit->Changes = currentState.Changes;
        edit->LocalizationProvider = currentState.Previews->Preview().LocalizationProvider;
    }
    const Configuration::CurrencyItem& cost = delta.LevelUpResult.Cost;
    const auto edit = UpdateComponent(currencyButton);
    edit->CurrencyItem = cost;
    edit->IsFree = currentState.PlayerItems->IsFree(Rules::ScreenType::NpcItemLevelUpgrade);
    // Being able to pay is told to the price button and is no part of CanUpgrade, so a lack of
    // currency does not hide the donor slots or bring up the message of the highest level.
    edit->IsEnoughItems = Rules::IsEnoughCurrency(*currentState.PlayerItems, cost);
    edit->ItemVisualRegistry = currentState.Previews->Preview().ItemVisualRegistry;
}

void ItemLevelUpgradeDetailsUIComponent::OnRender() {
    const bool hasTarget = HasTarget();
    upgradeButton->SetInteractable(internalState.CanUpgrade);
    const Ref<Configuration::ILocalizationProvider> texts = currentState.Previews->Preview().LocalizationProvider;
    // Any type other than Armor takes the weapon header.
    headerText->SetText(texts->GetLocalizedString(
        currentState.SelectedType == Configuration::ItemType::Armor ? armorHeaderId : weaponHeaderId));
    // One of the three messages is on at a time: without a target, the one to select it; with a
    // target that can be upgraded, the one to add donors; otherwise the one of the highest level.
    // This holds because CanUpgrade is never true without a target.
    selectTargetItemMessageRoot->SetActive(!hasTarget);
    selectIgniteItemsMessageRoot->SetActive(internalState.CanUpgrade);
    igniteSlotsRoot->SetActive(internalState.CanUpgrade);
    maxLevelMessageRoot->SetActive(hasTarget && !internalState.CanUpgrade);
}

} // namespace Orvane::Client::ItemLeveling
