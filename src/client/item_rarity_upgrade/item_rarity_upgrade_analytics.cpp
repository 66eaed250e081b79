/*
 * Reports the modifier that a player picks after a rarity upgrade as one analytics event. The
 * picked index arrives in the event, while the item, the offered modifiers and the price are read
 * from the shared change state, so the handler depends on that state still being filled when it
 * runs.
 */
#include "client/item_rarity_upgrade/item_rarity_upgrade_analytics.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client::ItemRarityUpgrade {

void UpgradeRarityAnalyticsController::OnItemModifierSelectedEvent(
    const Model::ItemModifierChangeCompleteEvent& event) {
    const Model::ItemModifierChangeState& state = *itemModifierChangeState;
    // Modifier changes from other sources raise the same event and are not counted here.
    if (state.Source != Model::ChangeModifierSource::UpgradeRarity) {
        return;
    }
    const State::Item item = state.TargetItemSlot.Item;
    const State::Modifier previous = item.Modifiers[0];
    // SelectedModifier is a position in the offered list, not a modifier id: 2 picks the third
    // offer.
    const State::Modifier current = state.Modifiers.at(static_cast<std::size_t>(event.SelectedModifier));
    const Configuration::CurrencyItem cost = state.Cost;
    // The lambda borrows the locals by reference, so it has to run before this handler returns.
    SendEvent(Analytics::AnalyticsEvents::EventGroups::ItemRarityUpgrade,
              Analytics::AnalyticsEvents::ItemRarityUpgrade::Upgrade, [&](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetEntityId(static_cast<int>(item.Id.Value))
                      .SetCustom("rarity", static_cast<int>(item.Rarity))
                      .SetCustom("prev_modifier_id", static_cast<int>(previous.Id.Value))
                      .SetCustom("prev_modifier_value", static_cast<double>(previous.NormalizedValue))
                      .SetCustom("current_modifier_id", static_cast<int>(current.Id.Value))
                      .SetCustom("current_modifier_value", static_cast<double>(current.NormalizedValue))
                      .SetCustom("currency_id", static_cast<int>(cost.Id.Value))
                      .SetCustom("currency_value", static_cast<std::int64_t>(cost.Count));
              });
}

} // namespace Orvane::Client::ItemRarityUpgrade
