/*
 * Runs the pop-up for a collected quest item from opening to closing. When the store makes it the
 * active notification, it marks itself active and fills in the picture, colour and texts, and sets
 * a deadline. Each frame then compares the deadline with the clock and, once it is reached, hides
 * the pop-up and gives the notification slot back through the store. The item is read only at
 * opening, so it must be in the state by then.
 */
#include "client/scenarios/quest_item_notification.h"

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/units/config/visual_registries.h"

namespace Orvane::Client::Scenarios {

using Rules::NotificationType;

void QuestItemPreviewUIComponent::OnRender() {
    // Registry and entry may both be missing; the icon then gets an empty reference, which
    // replaces the picture of an earlier item.
    const Rules::QuestItemVisualEntry* entry =
        currentState.QuestItemVisualRegistry ? currentState.QuestItemVisualRegistry->TryGet(currentState.QuestItemId)
                                             : nullptr;
    icon->SetReference(entry ? entry->Icon : AssetReference());
}

// The entry is read when a notification shows, so that a battle whose interface has no general settings still loads.
void QuestItemCollectedNotificationRootUIComponent::OnDefined() {
    internalState.UIGeneralEntry = uiGeneralRegistry->Count() == 1 ? &uiGeneralRegistry->GetSingleton() : nullptr;
}

// A notification without an item keeps the time that has passed already, so it closes on the next frame.
void QuestItemCollectedNotificationRootUIComponent::OnStateChanges() {
    // While a pop-up is up, further changes neither swap its item nor extend its time.
    if (internalState.IsActive) {
        return;
    }
    if (currentState.NotificationsState->ActiveNotification != NotificationType::DiaryQuestItemCollected) {
        return;
    }
    UpdateInternalState()->IsActive = true;
    if (const std::optional<Core::QuestItemId> item =
            currentState.DiaryQuestItemCollectedNotificationState->QuestItemId) {
        Show(*item);
    }
}

void QuestItemCollectedNotificationRootUIComponent::Show(Core::QuestItemId questItemId) {
    UpdateComponent(questItemPreview, {.QuestItemId = questItemId, .QuestItemVisualRegistry = questItemVisualRegistry});
    // Unlike the preview, which copes with a missing entry, the colour and texts use the entry
    // without a check.
    const Rules::QuestItemVisualEntry& entry = questItemVisualRegistry->Get(questItemId);
    headerBackground->SetColor(fractionVisualRegistry->Get(entry.FractionId).Color);
    nameText->SetText(localizationProvider->GetLocalizedString(entry.NameId));
    descriptionText->SetText(localizationProvider->GetLocalizedString(entry.DescriptionId));
    if (!internalState.UIGeneralEntry) {
        internalState.UIGeneralEntry = &uiGeneralRegistry->GetSingleton();
    }
    internalState.DisableTime =
        timeProvider->Current() + TimeSpan::FromSeconds(internalState.UIGeneralEntry->QuestItemNotificationDuration);
}

void QuestItemCollectedNotificationRootUIComponent::OnFrame() {
    // With a duration of 3, a pop-up shown at second 10 stays at 12.9 and closes on the first
    // frame at 13 or later.
    if (!internalState.IsActive || internalState.DisableTime > timeProvider->Current()) {
        return;
    }
    UpdateInternalState()->IsActive = false;
    // Another notification may have become active meanwhile; its slot must not be cleared.
    if (currentState.NotificationsState->ActiveNotification == NotificationType::DiaryQuestItemCollected) {
        store->Dispatch(Model::QuestItemCollectedTargetChangedEvent{},
                        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    }
}

} // namespace Orvane::Client::Scenarios
