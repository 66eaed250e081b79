/*
 * Opens the moderation and report panels from a player's card. Both ways end in the same two
 * steps: an event puts the target into the store, then NotificationRoot shows the panel. The
 * report way first passes a level check, a check for the loading overlay and a question to the
 * reports service, and a refusal by level or by the service shows a hint instead.
 */
#include "client/moderation/player_card_actions.h"

#include <algorithm>

#include "client/moderation/moderation_states.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "platform/base/text/format.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::Moderation::PlayerCardActions {

using Rules::NotificationType;

// The target is dispatched before the panel is shown, because the panel fills its widgets once, on
// opening; in the other order it could open with the previous player.
void OpenModerationPanel(IStore& store, const Ref<Tooltips::PlayerTooltipData>& data) {
    store.Dispatch(ModerationNotificationTargetChangedEvent{.PlayerTooltipData = data});
    UI::NotificationRoot::Show(store, NotificationType::ModerationNotification);
}

// Takes the highest level over all classes: with a minimum of 10, levels 3, 12 and 7 give 12 and
// pass. Null or empty classes count as level 0, which passes only if the minimum is 0 or less.
bool IsReportAvailable(const Battle::UIGeneralEntry& uiGeneral, const State::PlayerClassState* ownClasses) {
    int bestLevel = 0;
    if (ownClasses) {
        for (const auto& [classId, level] : ownClasses->ClassLevels) {
            bestLevel = std::max(bestLevel, level);
        }
    }
    return bestLevel >= uiGeneral.MinClassLevelToReport;
}

// The arguments are taken by value so that they live in the coroutine's frame; references could
// dangle while it waits for the service.
Task<bool> TryOpenReportPanelAsync(Ref<IStore> store, Ref<Services::IUserReportsService> reports,
                                   Ref<Battle::UIGeneralRegistry> uiGeneral, bool isReportAvailable,
                                   Core::UserId target, Ref<Configuration::ILocalizationProvider> localization,
                                   ReportTexts texts) {
    // Decided before any request, so a player below the level costs no call to the service.
    if (!isReportAvailable) {
        Tooltips::InfoTooltipNotificationUtils::ShowHint(
            *store, FormatText(localization->GetLocalizedString(texts.ReportMinLevelNotReachedId),
                               uiGeneral->GetSingleton().MinClassLevelToReport));
        co_return false;
    }
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return false;
    }
    // Lives until the function returns, so it covers the wait for the answer as well as the
    // opening of the panel or the hint.
    const UI::LoadingNotificationScope loading(store);
    switch (co_await reports->CanSubmitReportAsync(target)) {
    case Services::UserReportStatus::Allow:
        store->Dispatch(ReportUserNotificationTargetChangedEvent{.UserId = target});
        UI::NotificationRoot::Show(*store, NotificationType::ReportUserNotification);
        co_return true;
    // Both time limits give the same hint; the player is not told which one applied.
    case Services::UserReportStatus::DenyPair24H:
    case Services::UserReportStatus::DenyTotal7D:
        Tooltips::InfoTooltipNotificationUtils::ShowHint(*store, texts.PlayerReportCannotReportByTimeId, *localization);
        co_return false;
    // Leaves the switch for the general hint below, where a status matching none of the cases also
    // ends up. An exception from the service is not caught here and goes to the caller without a
    // hint.
    case Services::UserReportStatus::Unspecified:
        break;
    }
    Tooltips::InfoTooltipNotificationUtils::ShowHint(*store, texts.PlayerReportSomethingWentWrongId, *localization);
    co_return false;
}

} // namespace Orvane::Client::Moderation::PlayerCardActions
