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

namespace {

Ref<GlobalMap::RankBonusVisuals> VisualsOf(const Ref<Configuration::ILocalizationProvider>& localization,
                                           const Ref<Rules::RarityProvider>& rarities,
                                           const Ref<Rules::LocationBonusRegistry>& bonuses,
                                           const Ref<Battle::TierVisualRegistry>& tiers,
                                           const Ref<Rules::RankVisualRegistry>& ranks) {
    const auto visuals = MakeRef<GlobalMap::RankBonusVisuals>();
    visuals->LocalizationProvider = localization;
    visuals->RarityProvider = rarities;
    visuals->LocationBonusRegistry = bonuses;
    visuals->TierVisualRegistry = tiers;
    visuals->RankVisualRegistry = ranks;
    return visuals;
}

} // namespace

void OpenDiaryInfoTooltipNotificationRootUIComponent::OnActiveRender(const OpenDiaryTooltipData& data) {
    const Battle::FractionVisualEntry& fraction =
        fractionVisualRegistry->Get(diaryRegistry->Get(data.DiaryId).FractionId);
    const std::string& name = localizationProvider->GetLocalizedString(fraction.NameKeyId);
    fractionIcon->SetReference(fraction.ReputationBackgroundWithLogoReference);
    headerText->SetText(name);
    descriptionText->SetText(FormatText(localizationProvider->GetLocalizedString(openDiaryRewardLocalizationId), name));
}

void LocationRankBonusInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(
    const LocationRankBonusTooltipData& data) {
    UpdateComponent(bonusPreview, {.Bonus = {.BonusId = data.BonusId, .Value = data.Value},
                                   .Visuals = VisualsOf(localizationProvider.Lock(), rarityProvider.Lock(),
                                                        locationBonusRegistry.Lock(), tierVisualRegistry.Lock(),
                                                        rankVisualRegistry.Lock())});
}

void LocationRankBonusInfoTooltipNotificationRootUIComponent::OnActiveRender(const LocationRankBonusTooltipData& data) {
    const Rules::LocationBonusEntry& entry = locationBonusRegistry->Get(data.BonusId);
    headerText->SetText(localizationProvider->GetLocalizedString(entry.TooltipHeaderId));
    descriptionText->SetText(localizationProvider->GetLocalizedString(entry.TooltipDescriptionId));
}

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
                                       .Visuals = VisualsOf(localizationProvider.Lock(), rarityProvider.Lock(),
                                                            locationBonusRegistry.Lock(), tierVisualRegistry.Lock(),
                                                            rankVisualRegistry.Lock())});
}

void HiddenRewardInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(const HiddenRewardTooltipData& data) {
    UpdateComponent(hiddenRewardView, {.HiddenRewardId = data.HiddenRewardId,
                                       .Visuals = VisualsOf(localizationProvider.Lock(), rarityProvider.Lock(), nullptr,
                                                            tierVisualRegistry.Lock(), rankVisualRegistry.Lock()),
                                       .HiddenRewardVisualRegistry = hiddenRewardVisualRegistry.Lock()});
}

void HiddenRewardInfoTooltipNotificationRootUIComponent::OnActiveRender(const HiddenRewardTooltipData& data) {
    const Battle::HiddenRewardVisualEntry& entry = hiddenRewardVisualRegistry->Get(data.HiddenRewardId);
    headerText->SetText(localizationProvider->GetLocalizedString(entry.HeaderId));
    descriptionText->SetText(localizationProvider->GetLocalizedString(entry.DescriptionId));
}

} // namespace Orvane::Client::Tooltips

ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::OpenDiaryInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::LocationRankBonusInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::LocationFinalContainerInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::HiddenRewardInfoTooltipNotificationRootUIComponent)
