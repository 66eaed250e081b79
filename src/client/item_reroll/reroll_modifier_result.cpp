/*
 * Shows the item after a finished reroll and reports the player's choice to analytics. The root
 * component names the notification it belongs to and passes the result state to the details
 * component. That one updates the item preview and the modifier line when its state changes, and
 * applies the rarity look when it renders. The analytics controller works apart from both: it
 * reacts to the completion event and reads the state of the choice.
 */
#include "client/item_reroll/reroll_modifier_result.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_popup.h"
#include "client/item_widgets/item_preview.h"
#include "client/items/item_modifier_texts.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ItemReroll {

using Rules::NotificationType;

void RerollModifierResultNotificationDetailsUIComponent::OnStateChanges() {
    const State::Item item = currentState.RerollModificatorResultNotificationState->TargetItem;
    // Takes the prepared preview state with its providers and replaces just the item, so the
    // providers need not be passed to this component one by one.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    preview.Item = item;
    UpdateComponent(itemPreview, preview);
    ItemRarityUpgrade::ShowModifierLine(parameterInfo, *currentState.ItemModifierVisualInfoProvider, item,
                                        currentState.SelectedModifier, *preview.LocalizationProvider);
}

void RerollModifierResultNotificationDetailsUIComponent::OnRender() {
    // The item stores its rarity as a plain value, so it is cast to the enum that the visual
    // lookup takes.
    const auto rarity =
        static_cast<Core::RarityType>(currentState.RerollModificatorResultNotificationState->TargetItem.Rarity);
    const Rules::RarityVisualEntry& visual =
        currentState.Previews->Preview().RarityProvider->GetVisualByTypeOrDefault(rarity);
    currentRarityIcon->SetReference(visual.TextIcon);
    ItemRarityUpgrade::TintInRarity(visual, currentRarityColoredElements, currentRarityParticles);
}

void RerollModifierResultNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &RerollModifierResultNotificationRootUIComponent::Back);
}

NotificationType RerollModifierResultNotificationRootUIComponent::Shown() const {
    return NotificationType::RerollModifierResultNotification;
}

void RerollModifierResultNotificationRootUIComponent::Fill() {
    // Passes on the index of the chosen modifier; the details component uses it to pick the line
    // it shows from the item.
    UpdateComponent(details,
                    {.SelectedModifier = currentState.RerollModificatorResultNotificationState->SelectedModifierIndex,
                     .ItemModifierVisualInfoProvider = itemModifierVisualInfoProvider,
                     .RerollModificatorResultNotificationState = currentState.RerollModificatorResultNotificationState,
                     .Previews = previews});
}

void RerollModifierAnalyticsController::OnItemModifierSelectedEvent(
    const Model::ItemModifierChangeCompleteEvent& event) {
    const Model::ItemModifierChangeState& state = *itemModifierChangeState;
    // A rarity upgrade ends in the same event and the same state, so without this check its
    // choices would be counted as rerolls.
    if (state.Source != Model::ChangeModifierSource::Reroll) {
        return;
    }
    const State::Item item = state.TargetItemSlot.Item;
    const Core::ItemCategoryId category = itemRegistry->Get(item.Id).Category;
    // Index 0 holds the modifier the item had before, the same rule by which the slots mark the
    // current one.
    const bool playerLeftOldModifier = event.SelectedModifier == 0;
    // The chosen modifier, despite the name of the variable. Choosing 2 reports the id at position
    // 2 with `player_left_old_modifier` false; choosing 0 reports the old id with it true. The
    // list is read from the state, so the state must still hold this choice when the event
    // arrives.
    const State::Modifier current = state.Modifiers.at(static_cast<std::size_t>(event.SelectedModifier));
    SendEvent(Analytics::AnalyticsEvents::EventGroups::ItemReroll, Analytics::AnalyticsEvents::ItemReroll::Reroll,
              [&](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetEntityId(static_cast<int>(item.Id.Value))
                      .SetCustom("rarity", static_cast<int>(item.Rarity))
                      .SetCustom("current_modifier_id", static_cast<int>(current.Id.Value))
                      .SetCustom("player_left_old_modifier", playerLeftOldModifier)
                      .SetCustom("category", static_cast<int>(category.Value));
              });
}

} // namespace Orvane::Client::ItemReroll
