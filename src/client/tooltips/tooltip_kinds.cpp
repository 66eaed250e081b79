/*
 * Fills the tooltips of a diary, a location rank bonus, a final chest and a hidden reward. The
 * shared base calls these hooks only while the tooltip holds data of the kind's own class: the
 * state hook passes ids and registries to a nested preview, and the render hook writes texts and
 * pictures. The badge kinds build their previews' registries through one helper, and those with a
 * header and a description supply only the ids of the two texts.
 */
#include "client/tooltips/tooltip_kinds.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/location_panel/hidden_rewards.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/location_bonus_registries.h"

namespace Orvane::Client::Tooltips {

// Makes a new set on each call from the needs that the badge kinds share. The bonus registry is a
// parameter because the base holds none: the two bonus kinds pass their own, and the hidden reward
// passes null.
template <class TData>
Ref<GlobalMap::RankBonusVisuals>
BadgeTooltipKindRootUIComponent<TData>::Visuals(const Ref<Rules::LocationBonusRegistry>& bonuses) const {
    const auto visuals = MakeRef<GlobalMap::RankBonusVisuals>();
    visuals->LocalizationProvider = localizationProvider.Lock();
    visuals->RarityProvider = rarityProvider.Lock();
    visuals->LocationBonusRegistry = bonuses;
    visuals->TierVisualRegistry = tierVisualRegistry.Lock();
    visuals->RankVisualRegistry = rankVisualRegistry.Lock();
    return visuals;
}

// Final in the header, so a described kind changes its texts through TextsOf and not by drawing
// them itself. The members of the base are reached through this, since that base depends on TData.
template <class TData>
void DescribedBadgeTooltipKindRootUIComponent<TData>::OnActiveRender(const TData& data) {
    const Texts texts = TextsOf(data);
    headerText->SetText(this->localizationProvider->GetLocalizedString(texts.Header));
    descriptionText->SetText(this->localizationProvider->GetLocalizedString(texts.Description));
}

// The bodies of these templates are visible only in this file, so they are instantiated here for
// the data classes in use. The final chest appears only with the badge template, as it has no
// header or description of its own; a new badge kind needs its data class added here.
template class BadgeTooltipKindRootUIComponent<LocationRankBonusTooltipData>;
template class BadgeTooltipKindRootUIComponent<LocationFinalContainerTooltipData>;
template class BadgeTooltipKindRootUIComponent<HiddenRewardTooltipData>;
template class DescribedBadgeTooltipKindRootUIComponent<LocationRankBonusTooltipData>;
template class DescribedBadgeTooltipKindRootUIComponent<HiddenRewardTooltipData>;

// The data names only the diary, so the fraction is found in two steps: the diary's entry gives
// the FractionId, and that id gives the visual entry. The fraction's name is used twice, alone as
// the header and as the argument of the description's mask, so a mask such as "Diary of {0}" would
// end with the same words as the header.
void OpenDiaryInfoTooltipNotificationRootUIComponent::OnActiveRender(const OpenDiaryTooltipData& data) {
    const Battle::FractionVisualEntry& fraction =
        fractionVisualRegistry->Get(diaryRegistry->Get(data.DiaryId).FractionId);
    const std::string& name = localizationProvider->GetLocalizedString(fraction.NameKeyId);
    fractionIcon->SetReference(fraction.ReputationBackgroundWithLogoReference);
    headerText->SetText(name);
    descriptionText->SetText(FormatText(localizationProvider->GetLocalizedString(openDiaryRewardLocalizationId), name));
}

// The value travels with the id because it belongs to the bonus at one rank; the texts in TextsOf
// depend on the id alone.
void LocationRankBonusInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(
    const LocationRankBonusTooltipData& data) {
    UpdateComponent(bonusPreview, {.Bonus = {.BonusId = data.BonusId, .Value = data.Value},
                                   .Visuals = Visuals(locationBonusRegistry.Lock())});
}

auto LocationRankBonusInfoTooltipNotificationRootUIComponent::TextsOf(const LocationRankBonusTooltipData& data) const
    -> Texts {
    const Rules::LocationBonusEntry& entry = locationBonusRegistry->Get(data.BonusId);
    return {.Header = entry.TooltipHeaderId, .Description = entry.TooltipDescriptionId};
}

// The preset only tells which bonuses to list, while the tier and the rank come from the data, so
// one preset can serve several ranks of a location.
void LocationFinalContainerInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(
    const LocationFinalContainerTooltipData& data) {
    const Rules::LocationBonusesPreviewPresetEntry& preset =
        locationBonusesPreviewPresetRegistry->Get(data.LocationBonusPreviewPresetId);
    UpdateComponent(bonusesContainer, {.LocationId = data.LocationId,
                                       .BonusIds = GlobalMap::BonusIdList::Within(*locationBonusesPreviewPresetRegistry,
                                                                                  preset.FinalContainerBonusPreview),
                                       .LocationTier = data.LocationTier,
                                       .LocationRank = data.LocationRank,
                                       .LocationRankBonusesProvider = locationRankBonusesProvider.Lock(),
                                       .Visuals = Visuals(locationBonusRegistry.Lock())});
}

// A hidden reward is no bonus of a location, so its badge gets no bonus registry, and its view
// must not count on one.
void HiddenRewardInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(const HiddenRewardTooltipData& data) {
    UpdateComponent(hiddenRewardView, {.HiddenRewardId = data.HiddenRewardId,
                                       .Visuals = Visuals(nullptr),
                                       .HiddenRewardVisualRegistry = hiddenRewardVisualRegistry.Lock()});
}

auto HiddenRewardInfoTooltipNotificationRootUIComponent::TextsOf(const HiddenRewardTooltipData& data) const -> Texts {
    const Battle::HiddenRewardVisualEntry& entry = hiddenRewardVisualRegistry->Get(data.HiddenRewardId);
    return {.Header = entry.HeaderId, .Description = entry.DescriptionId};
}

} // namespace Orvane::Client::Tooltips

// Each class that the header marks with ORVANE_DESCRIBED_ONCE has its matching line here, outside
// the namespace and with its full name. The kinds with fixed content have neither.
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::OpenDiaryInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::LocationRankBonusInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::LocationFinalContainerInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::HiddenRewardInfoTooltipNotificationRootUIComponent)
