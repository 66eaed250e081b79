#include "client/moderation/player_card_actions.h"

#include <algorithm>

#include "client/moderation/moderation_states.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "platform/base/text/format.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::Moderation::PlayerCardActions {

using Rules::NotificationType;

void OpenModerationPanel(IStore& store, const Ref<Tooltips::PlayerTooltipData>& data) {
    store.Dispatch(ModerationNotificationTargetChangedEvent{.PlayerTooltipData = data});
    UI::NotificationRoot::Show(store, NotificationType::ModerationNotification);
}

Task<> TryOpenReportPanelAsync(Ref<IStore> store, Ref<Services::IUserReportsService> reports,
                               Ref<Battle::UIGeneralRegistry> uiGeneral, Ref<State::PlayerClassState> ownClasses,
                               Core::UserId target, Ref<Configuration::ILocalizationProvider> localization,
                               ReportTexts texts) {
    const int minLevel = uiGeneral->GetSingleton().MinClassLevelToReport;
    int bestLevel = 0;
    if (ownClasses) {
        for (const auto& [classId, level] : ownClasses->ClassLevels) {
            bestLevel = std::max(bestLevel, level);
        }
    }
    if (bestLevel < minLevel) {
        Tooltips::InfoTooltipNotificationUtils::ShowHint(
            *store, FormatText(localization->GetLocalizedString(texts.ReportMinLevelNotReachedId), minLevel));
        co_return;
    }
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    const UI::LoadingNotificationScope loading(store);
    switch (co_await reports->CanSubmitReportAsync(target)) {
    case Services::UserReportStatus::Allow:
        store->Dispatch(ReportUserNotificationTargetChangedEvent{.UserId = target});
        UI::NotificationRoot::Show(*store, NotificationType::ReportUserNotification);
        co_return;
    case Services::UserReportStatus::DenyPair24H:
    case Services::UserReportStatus::DenyTotal7D:
        Tooltips::InfoTooltipNotificationUtils::ShowHint(*store, texts.PlayerReportCannotReportByTimeId, *localization);
        co_return;
    case Services::UserReportStatus::Unspecified:
        break;
    }
    Tooltips::InfoTooltipNotificationUtils::ShowHint(*store, texts.PlayerReportSomethingWentWrongId, *localization);
    co_return;
}

} // namespace Orvane::Client::Moderation::PlayerCardActions
