/*
 * Declares the panel for reporting a player and the state it follows. Store snapshots arrive as
 * the current state, one flag remembers whether the panel was open at the last pass, and rendering
 * depends on that flag alone. Back serves the buttons and the back trace interface alike.
 */
#pragma once

#include "client/moderation/moderation_states.h"
#include "configuration/localization/localization_provider.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "services/moderation/moderation_services.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Moderation {

struct ReportUserNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    // May be empty: the apply method tests it before reading the user id and falls back to an
    // empty id.
    Snapshot<ReportUserNotificationState> ReportUserNotificationState;
};

struct ReportUserNotificationInternalState {
    // Starts closed, so the first pass that finds the panel active counts as a change and empties
    // the input.
    bool IsActive = false;
};

// A report against another player: a comment, sent as typed, and a message whether it was taken. The comment is
// emptied as the panel opens and as it closes.
class ReportUserNotificationRootUIComponent final
    : public UI::RootUIComponent<ReportUserNotificationCurrentState, ReportUserNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Copies the comment and the user id into locals before it awaits, so later state changes do
    // not alter what is sent.
    Task<> OnApplyClickAsync();

    Need<Services::IUserReportsService> userReportsService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::InputField> inputField;
    Core::UILocalizationId somethingWentWrongId;
    Core::UILocalizationId reportSentId;
    Handle<Canvas::Button> closeBackgroundButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> applyButton;

    ORVANE_FIELDS(userReportsService, localizationProvider, viewToggler, inputField, somethingWentWrongId, reportSentId,
                  closeBackgroundButton, closeButton, applyButton)
};

} // namespace Orvane::Client::Moderation

ORVANE_DESCRIBED_ONCE(Orvane::Client::Moderation::ReportUserNotificationRootUIComponent)
