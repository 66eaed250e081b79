/*
 * Picks at most one warning for a location and shows it, or hides the whole line. OnStateChanges
 * asks for the paid container warning first and for the gear score warning only if there is none,
 * so the two never compete for the one text and icon. Both getters only read the current state and
 * return nothing when there is no reason to warn.
 */
#include "client/global_map/location_panel/battle_warnings.h"

#include "client/global_map/location_panel/location_gear_score.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/items/player_items_index.h"

namespace Orvane::Client::GlobalMap {

std::optional<GlobalMapBattleWarningsUIComponent::Warning>
GlobalMapBattleWarningsUIComponent::TryGetPaidContainersWarning() const {
    const LocationPanelContext& context = *currentState.Context;
    const Rules::LocationBonusesPreviewPresetEntry* preset =
        context.LocationBonusesPreviewPresetRegistry->TryGet(currentState.LocationBonusPreviewPresetId);
    if (!preset || preset->PaidContainersPreview.empty()) {
        return std::nullopt;
    }
    Rules::IPlayerItems& items = *currentState.PlayerItems;
    for (const Rules::LocationPaidContainerPreview& container : preset->PaidContainersPreview) {
        // One container within reach is enough to drop the warning. With costs of 5 and 3 keys of
        // one kind and 3 keys held, the first fails, the second passes and nothing is shown.
        if (Rules::IsEnoughItems(items, container.CostItem)) {
            return std::nullopt;
        }
    }
    // The list is not empty here, so front() is valid. The first container speaks for all of them.
    const Rules::LocationPaidContainerPreview& first = preset->PaidContainersPreview.front();
    return Warning{.Icon = context.ItemVisualRegistry->Get(first.CostItem.Id).GetByRank(0).Icon,
                   .Message = context.LocalizationProvider->GetLocalizedString(first.WarningMessageId),
                   .MessageColor = defaultColor};
}

std::optional<GlobalMapBattleWarningsUIComponent::Warning>
GlobalMapBattleWarningsUIComponent::TryGetGearScoreWarning() const {
    const LocationPanelContext& context = *currentState.Context;
    const auto result = context.LocationGearScoreProvider->TryGetGearScoreWarning(
        currentState.LocationId, currentState.LocationTier, currentState.LocationRank);
    if (!result) {
        return std::nullopt;
    }
    const std::string& mask = context.LocalizationProvider->GetLocalizedString(result->Warning->MessageId);
    std::string message;
    // The mask is localized text, so its placeholders may not fit the arguments. The raw mask is
    // then shown instead of losing the warning.
    try {
        // The level counts from zero and is shown from one: tier 3 and level 4 read as III and 5.
        message = FormatText(mask, Core::NumbersUtils::ToRoman(result->Parameters.Tier), result->Parameters.Level + 1);
    } catch (const FormatException&) {
        message = mask;
    }
    return Warning{.Icon = result->Warning->Icon, .Message = message, .MessageColor = result->Warning->MessageColor};
}

void GlobalMapBattleWarningsUIComponent::OnStateChanges() {
    std::optional<Warning> warning = TryGetPaidContainersWarning();
    if (!warning) {
        warning = TryGetGearScoreWarning();
    }
    // Without a warning the old text and icon stay set, but hidden.
    root->SetVisible(warning.has_value());
    if (!warning) {
        return;
    }
    messageText->SetText(warning->Message);
    messageText->SetColor(warning->MessageColor);
    messageIcon->SetReference(warning->Icon);
}

} // namespace Orvane::Client::GlobalMap
