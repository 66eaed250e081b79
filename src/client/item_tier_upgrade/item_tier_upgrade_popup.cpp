/*
 * Shows the outcome of a tier upgrade, written once per opening. The root follows the active
 * notification and, when it turns to the tier upgrade, hands the details both items and the
 * registries; the details then fill the two previews, the name and the change rows. Closing goes
 * through the store: Back dispatches an empty notification, and the root hides once that state
 * reaches it.
 */
#include "client/item_tier_upgrade/item_tier_upgrade_popup.h"

#include "client/item_leveling/item_change_registries.h"
#include "client/item_leveling/level_parameter_rows.h"
#include "client/item_widgets/item_preview.h"
#include "client/tooltips/item_detailed_info.h"
#include "configuration/localization/localization_provider.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemTierUpgrade {

using Rules::NotificationType;

void ItemTierUpgradeNotificationDetailsUIComponent::OnStateChanges() {
    const State::Item source = currentState.NotificationState->SourceItem;
    const State::Item result = currentState.NotificationState->ResultItem;
    // One copied preview state serves both slots: only its Item is swapped between the two
    // updates, and its registries also give the name below.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    preview.Item = source;
    UpdateComponent(sourceItemPreview, preview);
    preview.Item = result;
    UpdateComponent(resultItemPreview, preview);
    const Rules::ItemVisualEntry* visual = preview.ItemVisualRegistry->TryGet(result.Id);
    // The name follows the rank of the result; an item without a visual entry leaves the text
    // empty.
    itemNameText->SetText(
        visual ? preview.LocalizationProvider->GetLocalizedString(visual->GetByRank(result.Rank).NameStringId) : "");

    const ItemLeveling::ItemChangeRegistries& changes = *currentState.Changes;
    const auto rows = ItemLeveling::ItemLevelUpgradeParametersUtils::GetLevelUpgradeChanges(
        source, result, changes.Of(changes.ClassParameters(currentState.PlayerClassState->CurrentClassId)));
    // A new revision for each computation: another upgrade of the same item and level has rows of its own.
    ItemLeveling::ItemLevelUpgradeChangeLists{*parameterChangesRoot, *parameterChanges, *statChangesRoot,
                                              *statChanges,          *parametersRoot,   *parametersContainer}
        .Show(rows, ++rowsRevision, preview.LocalizationProvider);
}

void ItemTierUpgradeNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &ItemTierUpgradeNotificationRootUIComponent::Back);
}

void ItemTierUpgradeNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState->ActiveNotification == NotificationType::ItemTierUpgrade;
    // Only a change of activity goes further, so items that reach the notification state while the
    // window is open are not shown. They have to be stored before it opens.
    if (active == internalState.IsActive) {
        return;
    }
    UpdateInternalState()->IsActive = active;
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    if (active) {
        UpdateComponent(details, {.NotificationState = currentState.ItemTierUpgradeNotificationState,
                                  .PlayerClassState = currentState.PlayerClassState,
                                  .Previews = previews,
                                  .Changes = changes});
    }
}

void ItemTierUpgradeNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ItemTierUpgradeNotificationRootUIComponent::Back() {
    // A Back that arrives while the window is hidden must not clear a notification of another
    // kind, as all kinds share the one active value.
    if (viewToggler->IsVisible()) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    }
}

} // namespace Orvane::Client::ItemTierUpgrade
