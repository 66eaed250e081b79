/*
 * Declares the collected-item pop-up and the small picture component nested in it. The root
 * component watches store snapshots, keeps its own open flag and deadline, and passes the item
 * with its registry down to the picture. Visibility follows the open flag alone, so opening and
 * closing both come down to changing that flag. The picture holds no state of its own and draws
 * from what the root last passed to it.
 */
#pragma once

#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/time/time_provider_interface.h"
#include "model/scenarios/quest_item_notification_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/time/date_time.h"
#include "platform/canvas/text.h"
#include "rules/scenarios/quest_item_visual_registry.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {
// Forward declarations are enough, as this header never looks inside these types.
struct FractionVisualRegistry;
struct UIGeneralEntry;
struct UIGeneralRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::Scenarios {

struct QuestItemPreviewCurrentState {
    Core::QuestItemId QuestItemId;
    // May be null, in which case the picture is left empty.
    Ref<Rules::QuestItemVisualRegistry> QuestItemVisualRegistry;
};

// The picture of a quest item.
class QuestItemPreviewUIComponent final : public UI::UIComponent<QuestItemPreviewCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;

    ORVANE_FIELDS(icon)
};

struct QuestItemCollectedNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationsState;
    // Its item is optional: the pop-up can become active without one, and then Show is not called.
    Snapshot<Model::QuestItemCollectedNotificationState> DiaryQuestItemCollectedNotificationState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
};

// IsActive is opened and closed through UpdateInternalState, while the other two fields are
// written directly; OnRender reads neither of them.
struct QuestItemCollectedNotificationInternalState {
    bool IsActive = false;
    // Set only by Show, so an opening without an item still has the value from before.
    DateTime DisableTime;
    // Not owned. Null until the registry is found to hold exactly one entry or Show fetches it,
    // then reused by later pop-ups.
    const Battle::UIGeneralEntry* UIGeneralEntry = nullptr;
};

// Names and pictures a collected quest item in the colour of its faction for a few seconds, then closes by itself.
class QuestItemCollectedNotificationRootUIComponent final
    : public UI::RootUIComponent<QuestItemCollectedNotificationCurrentState,
                                 QuestItemCollectedNotificationInternalState> {
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override { viewToggler->SetVisible(internalState.IsActive); }
    void OnFrame() override;
    // Without this reset, a component disabled while open would come back with the flag set, and
    // OnStateChanges would ignore the next notification.
    void OnDisabled() override { internalState.IsActive = false; }
    void Show(Core::QuestItemId questItemId);

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::QuestItemVisualRegistry> questItemVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::UIGeneralRegistry> uiGeneralRegistry;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Image> headerBackground;
    Handle<QuestItemPreviewUIComponent> questItemPreview;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(timeProvider, questItemVisualRegistry, fractionVisualRegistry, localizationProvider,
                  uiGeneralRegistry, viewToggler, headerBackground, questItemPreview, nameText, descriptionText)
};

} // namespace Orvane::Client::Scenarios
