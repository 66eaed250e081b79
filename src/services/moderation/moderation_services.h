#pragma once

#include "core/ids/user_id.h"
#include "model/notifications/notification_service_interface.h"
#include "platform/base/async/task.h"
#include "platform/base/signal.h"

namespace Orvane::Services {

// Any player's ban from the chat.
struct ChatUserBanNotification final : Model::INotification {
    int BanLevel = 0;
    Core::UserId User;

    ORVANE_FIELDS(BanLevel, User)

    std::string ToString() const override { return fmt::format("User: {0}, BanLevel: {1}", User, BanLevel); }
};

// The backend sends it; the client has no listener.
struct ForcedNameChangeNotification final : Model::INotification {
    std::string NewName;

    ORVANE_FIELDS(NewName)

    std::string ToString() const override { return "NewName: " + NewName; }
};

// There is none in local play.
class IModeratorsService : public virtual Object {
public:
    virtual Task<bool> IsCurrentUserModeratorAsync() = 0;
};

class IChatModerationService : public virtual Object {
public:
    virtual Task<> BanUserAsync(Core::UserId userId) = 0;
    virtual Task<> BanUserFor7DaysAsync(Core::UserId userId) = 0;

    Signal<const ChatUserBanNotification&> OnBanNotificationEvent;
};

class IBlockedService : public virtual Object {
public:
    virtual Task<bool> IsCurrentUserBlockedAsync() = 0;
};

// The limits are the backend's: one report of a player in 24 hours, and a total in 7 days.
enum class UserReportStatus { Unspecified, Allow, DenyPair24H, DenyTotal7D };

class IUserReportsService : public virtual Object {
public:
    virtual Task<UserReportStatus> CanSubmitReportAsync(Core::UserId targetUserId) = 0;
    virtual Task<UserReportStatus> SubmitReportAsync(Core::UserId targetUserId, std::string comment) = 0;
};

class IModerationRenameService : public virtual Object {
public:
    virtual Task<> ForceRenameAsync(Core::UserId userId) = 0;
};

} // namespace Orvane::Services
