/*
 * Turns the bonuses of a map location into icons, texts and badges. The container widgets ask the
 * provider for values at a location, tier and rank when their state changes, then hand each result
 * to one item view together with the shared `Visuals`. An item view looks its entry up by
 * `BonusId` when it renders and takes the look that suits it: Current, Delta or Tooltip. Custom
 * pictures prepare their texts in the state pass and show them in the render pass. Value texts of
 * bonuses go through `GetValueText`, so a number reads alike for the same format.
 */
#include "client/global_map/ranks/rank_bonus_widgets.h"

#include "core/numbers/numbers_utils.h"
#include "model/flow/player_location_state_utils.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::GlobalMap {
namespace {

// A mask of the configuration that is no valid format is shown as it stands.
template <class Value>
std::string FormatOrKeep(const std::string& mask, const Value& value) {
    try {
        return FormatText(mask, value);
    } catch (const FormatException&) {
        // Other exceptions pass through; with a bad format the text loses its value but the widget
        // still renders.
        return mask;
    }
}

// An empty handle is skipped here and in the two helpers below, so a layout may leave such a part
// out and the callers need no check of their own.
void SetText(const Handle<Canvas::Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

void SetVisible(const Handle<UI::ViewToggler>& toggler, bool isVisible) {
    if (toggler) {
        toggler->SetVisible(isVisible);
    }
}

void ShowIcon(const Handle<UI::ContentImage>& icon, const AssetReference& reference, const Color& color) {
    if (icon) {
        icon->SetReference(reference);
        icon->SetColor(color);
    }
}

// The span owns nothing, so the list must outlive the call that reads it. The callers pass lists
// held in `currentState`, which last through the provider call.
std::span<const Core::LocationBonusId> IdsOf(const BonusIdList& list) {
    return list.Elements();
}

} // namespace

std::string RankBonusTexts::GetValueText(const Configuration::ILocalizationProvider& localization,
                                         const Rules::LocationBonusPreviewFormat& format, float value) {
    // The number becomes text by `ValueFormat` first and is put into the localized mask second.
    // The mask thus receives finished text: a value printed as 15 in the mask "+{0}" reads "+15",
    // and number formatting written in the mask has no number to work on.
    return FormatOrKeep(localization.GetLocalizedString(format.ValueMaskId),
                        Core::NumbersUtils::ToFormatted(value, format.ValueFormat));
}

void RewardBadgeUIComponentBase::ShowBadge(Core::RarityType rarity, int tier, std::uint16_t rank,
                                           const RankBonusVisuals& visuals) const {
    // Common counts as no rarity, so its background is hidden and its colour is not looked up.
    // Each root below is switched both ways, which lets a reused view drop what the reward before
    // it had shown.
    const bool isRare = rarity != Core::RarityType::Common;
    SetVisible(rarityBackgroundRoot, isRare);
    if (isRare && rarityBackground) {
        rarityBackground->SetColor(visuals.RarityProvider->GetVisualByTypeOrDefault(rarity).BackgroundColor);
    }
    // A tier of 0 or below means none. The check also keeps such values from the colour lookup and
    // from `ToRoman`, which has no numeral for them; tier 3 reads III.
    const bool hasTier = tier > 0;
    SetVisible(tierBackgroundRoot, hasTier);
    SetVisible(tierTextRoot, hasTier);
    if (hasTier) {
        if (tierBackground) {
            tierBackground->SetColor(visuals.TierVisualRegistry->GetColorByTier(tier));
        }
        SetText(tierText, Core::NumbersUtils::ToRoman(tier));
    }
    SetVisible(rankRoot, rank != 0);
    // At rank 0 the container is not updated and keeps its last rank, unseen because its root has
    // just been hidden.
    if (rank != 0 && rankContainer) {
        UpdateComponent(rankContainer, {.Rank = rank,
                                        .RankPreviewType = UI::RankPreviewType::Item,
                                        .RankVisualRegistry = visuals.RankVisualRegistry});
    }
}

void GlobalMapNodeRankBonusUIComponent::OnRender() {
    if (!currentState.Visuals) {
        return; // not fed yet
    }
    const RankBonusVisuals& visuals = *currentState.Visuals;
    const Rules::LocationBonusEntry& entry = visuals.LocationBonusRegistry->Get(currentState.Bonus.BonusId);
    // The icon belongs to the entry and is shared by its looks, while label, mask, number format
    // and icon colour come from the chosen look.
    const Rules::LocationBonusPreviewFormat& format = entry.Current;
    ShowIcon(icon, entry.Icon, format.IconColor);
    SetText(labelText, visuals.LocalizationProvider->GetLocalizedString(format.LabelId));
    SetText(valueText, RankBonusTexts::GetValueText(*visuals.LocalizationProvider, format, currentState.Bonus.Value));
}

void GlobalMapNodeRankBonusesContainerUIComponent::OnStateChanges() {
    std::vector<LocationRankBonus> bonuses = currentState.LocationRankBonusesProvider->GetLocationBonuses(
        currentState.LocationId, currentState.LocationTier, currentState.LocationRank, IdsOf(currentState.BonusIds));
    if (isInactiveBonusesDisabled) {
        // The comparison is exact: a small value that rounds to 0 in print stays, and so does a
        // negative one. This has to run before the views are counted, or views would be made for
        // bonuses that are gone.
        std::erase_if(bonuses, [](const LocationRankBonus& bonus) { return bonus.Value == 0; });
    }
    GetOrCreateItemViews(CountOf(bonuses));
    // The loop runs over the views but reads the bonuses at the same index, so it relies on having
    // no more views than were asked for.
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Bonus = At(bonuses, index), .Visuals = currentState.Visuals});
    }
}

void GlobalMapNodeRankBonusDeltaUIComponent::OnRender() {
    if (!currentState.Visuals) {
        return; // not fed yet
    }
    const RankBonusVisuals& visuals = *currentState.Visuals;
    const Rules::LocationBonusEntry& entry = visuals.LocationBonusRegistry->Get(currentState.Bonus.BonusId);
    const Rules::LocationBonusPreviewFormat& format = entry.Delta;
    ShowIcon(icon, entry.Icon, format.IconColor);
    SetText(labelText, visuals.LocalizationProvider->GetLocalizedString(format.LabelId));
    // A look without values in progress shows icon and label alone. Both value roots are hidden
    // and their texts keep what they last held.
    if (!format.IsPreviewValuesInProgress) {
        SetVisible(valuesRoot, false);
        SetVisible(maxRoot, false);
        return;
    }
    // From here exactly one of the two roots is visible, so just the texts under that one need
    // writing.
    SetVisible(valuesRoot, !currentState.IsMaxRank);
    SetVisible(maxRoot, currentState.IsMaxRank);
    const auto text = [&](float value) {
        return RankBonusTexts::GetValueText(*visuals.LocalizationProvider, format, value);
    };
    if (currentState.IsMaxRank) {
        // `NextValue` holds the value reached at the last rank, since the container compares rank
        // 0 with `NextRank` there.
        SetText(maxValueText, text(currentState.Bonus.NextValue));
        return;
    }
    SetText(currentValueText, text(currentState.Bonus.CurrentValue));
    SetText(nextValueText, text(currentState.Bonus.NextValue));
}

void GlobalMapNodeRankBonusDeltaContainerUIComponent::OnStateChanges() {
    LocationRankBonusesProvider& provider = *currentState.LocationRankBonusesProvider;
    // At the last rank the current and next rank can be the same, and comparing them would set a
    // value against itself. With both at 5, the lists are read for ranks 0 and 5 instead.
    const std::uint16_t currentRank = currentState.IsMaxRank ? 0 : currentState.CurrentRank;
    const std::vector<LocationRankBonus> current = provider.GetLocationBonuses(
        currentState.CurrentLocationId, currentState.CurrentTier, currentRank, IdsOf(currentState.CurrentBonusIds));
    // `CurrentTier` is used for both sides, so a difference comes from the rank or the location
    // and not from the tier.
    const std::vector<LocationRankBonus> next = provider.GetLocationBonuses(
        currentState.NextLocationId, currentState.CurrentTier, currentState.NextRank, IdsOf(currentState.NextBonusIds));
    const std::vector<LocationRankProgressBonus> deltas =
        LocationRankBonusesProvider::GetLocationRankBonusesDelta(current, next);
    // The views are left as they are under the hidden root. Without the flag an empty result goes
    // on, asks for 0 views and keeps the content root visible.
    if (deltas.empty() && isDisabledWhenEmpty) {
        SetVisible(contentRoot, false);
        return;
    }
    // Needed after an earlier pass that hid the root; nothing else here shows it again.
    SetVisible(contentRoot, true);
    GetOrCreateItemViews(CountOf(deltas));
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(
            views[index],
            {.Bonus = At(deltas, index), .IsMaxRank = currentState.IsMaxRank, .Visuals = currentState.Visuals});
    }
}

void GlobalMapNodeRankBonusCustomPreviewUIComponent::OnStateChanges() {
    const RankBonusVisuals& visuals = *currentState.Visuals;
    const Rules::LocationBonusEntry& entry = visuals.LocationBonusRegistry->Get(currentState.Bonus.BonusId);
    // The owner chooses the look through `Source`, so the same widget can serve more than one of
    // them.
    const Rules::LocationBonusPreviewFormat& format = entry.GetFormat(currentState.Source);
    const auto edit = UpdateInternalState();
    edit->IsCustom = format.IsCustomPreview;
    // The fields below keep their earlier values in this case. That is harmless as long as
    // `OnRender` tests `IsCustom` before it reads them.
    if (!format.IsCustomPreview) {
        return;
    }
    edit->Preview = format.CustomPreview;
    edit->IsValueShown = format.IsPreviewValuesInProgress;
    edit->ValueText = RankBonusTexts::GetValueText(*visuals.LocalizationProvider, format, currentState.Bonus.Value);
    edit->LabelText = visuals.LocalizationProvider->GetLocalizedString(format.LabelId);
}

void GlobalMapNodeRankBonusCustomPreviewUIComponent::OnRender() {
    SetVisible(root, internalState.IsCustom);
    if (!internalState.IsCustom) {
        return;
    }
    const Rules::LocationBonusCustomPreview& preview = internalState.Preview;
    // `Visuals` needs no null check here: `IsCustom` becomes true only in `OnStateChanges`, which
    // has already read through it.
    ShowBadge(preview.RarityType, preview.Tier, preview.Rank, *currentState.Visuals);
    if (icon) {
        icon->SetReference(preview.Icon);
    }
    // Value and label exclude each other: one root is shown and the other hidden, although both
    // texts are written.
    SetVisible(valueTextRoot, internalState.IsValueShown);
    SetVisible(labelTextRoot, !internalState.IsValueShown);
    SetText(valueText, internalState.ValueText);
    SetText(labelText, internalState.LabelText);
}

// `rootRect` must be assigned in the scene, as it is read without a check.
const Canvas::RectTransform& GlobalMapNodeRankBonusTooltipUIComponent::RootRect() const {
    return *rootRect;
}

void GlobalMapNodeRankBonusTooltipUIComponent::OnCreate() {
    if (button) {
        // Subscribed once, but `currentState` is read at the click, so a later bonus or callback
        // is used without subscribing again.
        button->OnClick.Subscribe(this, [this] { currentState.OnBonusClick(*this); });
    }
}

void GlobalMapNodeRankBonusTooltipUIComponent::OnStateChanges() {
    // The child is fed whatever the look is. It decides for itself whether to show, while
    // `OnRender` hides the default root for a custom look.
    if (customPreview) {
        UpdateComponent(customPreview, {.Source = Rules::LocationBonusFormatSource::Tooltip,
                                        .Bonus = currentState.Bonus,
                                        .Visuals = currentState.Visuals});
    }
}

void GlobalMapNodeRankBonusTooltipUIComponent::OnRender() {
    if (!currentState.Visuals) {
        return; // not fed yet
    }
    const RankBonusVisuals& visuals = *currentState.Visuals;
    const Rules::LocationBonusEntry& entry = visuals.LocationBonusRegistry->Get(currentState.Bonus.BonusId);
    const Rules::LocationBonusPreviewFormat& format = entry.Tooltip;
    SetVisible(defaultRoot, !format.IsCustomPreview);
    if (format.IsCustomPreview) {
        return;
    }
    ShowIcon(icon, entry.Icon, format.IconColor);
    if (coloredBackground) {
        coloredBackground->SetColor(format.BackgroundColor);
    }
    SetText(valueText, RankBonusTexts::GetValueText(*visuals.LocalizationProvider, format, currentState.Bonus.Value));
}

void GlobalMapNodeNextRankBonusTooltipsContainerUIComponent::OnStateChanges() {
    LocationRankBonusesProvider& provider = *currentState.LocationRankBonusesProvider;
    const std::vector<LocationRankBonus> current =
        provider.GetLocationBonuses(currentState.CurrentLocationId, currentState.LocationTier,
                                    currentState.CurrentLocationRank, IdsOf(currentState.CurrentBonusIds));
    const std::vector<LocationRankBonus> next =
        provider.GetLocationBonuses(currentState.NextLocationId, currentState.LocationTier,
                                    currentState.NextLocationRank, IdsOf(currentState.NextBonusIds));
    const std::vector<LocationRankBonus> changes =
        LocationRankBonusesProvider::GetLocationNextRankChangedBonuses(current, next);
    int count = CountOf(changes);
    if (isLimitElementsCount) {
        // The first changes in list order are kept. With 7 changes, a maximum of 3 gives 3
        // tooltips, and a maximum of 0 or -1 gives none, since the inner `max` keeps the count
        // from going negative.
        count = std::min(count, std::max(maxElementsCount, 0));
    }
    GetOrCreateItemViews(count);
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index],
                        {.Bonus = At(changes, index),
                         .OnBonusClick = {this, &GlobalMapNodeNextRankBonusTooltipsContainerUIComponent::OnBonusClick},
                         .Visuals = currentState.Visuals});
    }
}

// The tooltips call the container, which passes the click to the callback in its state at that
// moment.
void GlobalMapNodeNextRankBonusTooltipsContainerUIComponent::OnBonusClick(
    const GlobalMapNodeRankBonusTooltipUIComponent& tooltip) {
    currentState.OnBonusClick(tooltip);
}

void GlobalMapNodeCurrentRankParametersUIComponent::OnRender() {
    if (!currentState.LocalizationProvider || !currentState.TimeProvider) {
        return; // not fed yet
    }
    // Both lookups below share these attributes, so the two figures describe the same location,
    // tier, selected rank and time.
    const Rules::LocationModifierAttributes attributes{
        .LocationId = currentState.LocationId,
        .LocationTier = currentState.GlobalMapNodeData.CurrentTier,
        .LocationRank = currentState.GlobalMapNodeData.SelectedRank,
        .RequestTime = Model::PlayerLocationStateUtils::GetModifierReferenceTime(*currentState.PlayerLocationState,
                                                                                 *currentState.TimeProvider)};
    // A multiplier of 1 means no extra. Taking 1 away leaves the share gained: 1.25 becomes 0.25,
    // which is then printed as a percentage behind a fixed plus sign.
    const float experience = currentState.ExperienceMultiplierProvider->GetExperienceMultiplier(attributes) - 1.0f;
    SetText(experienceText, "+" + Core::NumbersUtils::ToFormatted(experience, Core::NumberFormatType::RoundedPercent));
    const float levels = currentState.OpponentLevelAppendixProvider->GetOpponentLevelAppendix(attributes);
    // The mask receives the number itself here, not text made beforehand as in `GetValueText`.
    SetText(levelText, FormatOrKeep(currentState.LocalizationProvider->GetLocalizedString(levelMask), levels));
}

} // namespace Orvane::Client::GlobalMap
