/*
 * Declares the moderator's panel with its state and its widgets. The current state brings in which
 * notification is open and who the target is; the internal state remembers whether the panel was
 * open at the last change, and comparing the two tells when to fill the widgets. Services and
 * registries come in as Need fields, scene objects as Handle fields.
 */
#pragma once

#include "battle/declarations.h"
#include "client/moderation/moderation_states.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "services/moderation/moderation_services.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::Moderation {

// The two snapshots change separately. Since the target outlives the panel's closing, a target
// being present does not mean that the panel is open; NotificationState decides that.
struct ModerationNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<ModerationNotificationState> ModerationNotificationState;
};

struct ModerationNotificationInternalState {
    // Starts as false, so the first opening counts as a change and fills the widgets.
    bool IsActive = false;
};

// What a moderator does to another player: a forced new name, a ban from the chat, or one of seven days. The panel
// fills its widgets as it opens, and a target chosen while it is open shows only at the next opening.
class ModerationNotificationRootUIComponent final
    : public UI::RootUIComponent<ModerationNotificationCurrentState, ModerationNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Both closing buttons and a finished apply also come through here.
    void Back() override;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Runs the two tasks below one after the other, not at once; an exception in the ban therefore
    // keeps the rename from being sent.
    Task<> OnApplyClickAsync();
    Task<> ApplyBanAsync(Core::UserId userId);
    Task<> ApplyRenameAsync(Core::UserId userId);
    bool CanApply() const;
    void UpdateApplyButton();
    void ResetView();
    void Fill(const Tooltips::PlayerTooltipData& data);

    Need<Core::ITimeProvider> timeProvider;
    Need<Services::IChatModerationService> chatModerationService;
    Need<Services::IModerationRenameService> moderationRenameService;
    // The panel does not read these three registries itself; Fill hands them to classUIComponent.
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Battle::UnitClassUIComponent> classUIComponent;
    Handle<Battle::UnitNameUIComponent> nameUIComponent;
    Handle<SceneObject> classExperiencePremiunmIndicator;
    // The toggles are independent of one another in this class: a rename may go with a ban, and
    // the long ban takes precedence over the default one.
    Handle<Canvas::Toggle> changeNameToggle;
    Handle<Canvas::Toggle> banDefaultToggle;
    Handle<Canvas::Toggle> banLongToggle;
    Handle<Canvas::Button> closeBackgroundButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> applyButton;

    // All the fields above are named in this list, so adding, renaming or removing one means
    // changing it here too.
    ORVANE_FIELDS(timeProvider, chatModerationService, moderationRenameService, classVisualRegistry,
                  leaderboardVisualRegistry, rankVisualRegistry, viewToggler, classUIComponent, nameUIComponent,
                  classExperiencePremiunmIndicator, changeNameToggle, banDefaultToggle, banLongToggle,
                  closeBackgroundButton, closeButton, applyButton)
};

} // namespace Orvane::Client::Moderation

// The matching ORVANE_DESCRIBE_HERE line is in the moderation module's module.cpp.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Moderation::ModerationNotificationRootUIComponent)
