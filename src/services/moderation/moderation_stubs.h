/*
 * Answers moderation, block, report and rename calls on the client alone, without a backend
 * request. The ban, report and rename actions write a log line, and both ban calls then go through
 * Announce, which emits a notification on OnBanNotificationEvent.
 */
#pragma once

#include "platform/base/log.h"
#include "services/moderation/moderation_services.h"

namespace Orvane::Services {

// Moderation in local play: everything is allowed, and a ban is announced at once.
class StubChatModerationService final : public IChatModerationService {
public:
    Task<> BanUserAsync(Core::UserId userId) override {
        Log::Info("Ban user: {0}", userId);
        return Announce(userId, OrdinaryBanLevel);
    }

    Task<> BanUserFor7DaysAsync(Core::UserId userId) override {
        Log::Info("Ban user for 7 days: {0}", userId);
        return Announce(userId, WeekBanLevel);
    }

private:
    static constexpr int OrdinaryBanLevel = 1;
    // The level is all that tells the two bans apart for a listener: BanUserFor7DaysAsync
    // announces 4 and BanUserAsync 1, and no duration is carried.
    static constexpr int WeekBanLevel = 4;

    Task<> Announce(Core::UserId userId, int banLevel) {
        const auto ban = MakeRef<ChatUserBanNotification>();
        ban->User = userId;
        ban->BanLevel = banLevel;
        // Emitted before the task is returned, so a caller that awaits the ban does not wait for a
        // separate notice.
        OnBanNotificationEvent.Emit(*ban);
        return {};
    }
};

class BlockedServiceStubImpl final : public IBlockedService {
public:
    Task<bool> IsCurrentUserBlockedAsync() override { co_return false; }
};

class StubUserReportsService final : public IUserReportsService {
public:
    Task<UserReportStatus> CanSubmitReportAsync(Core::UserId) override { co_return UserReportStatus::Allow; }

    Task<UserReportStatus> SubmitReportAsync(Core::UserId targetUserId, std::string comment) override {
        Log::Info("User {0} report submitted with comment: {1}", targetUserId, comment);
        // The target and the comment do not affect the answer; no denial status comes from this
        // class.
        co_return UserReportStatus::Allow;
    }
};

class StubModerationRenameService final : public IModerationRenameService {
public:
    Task<> ForceRenameAsync(Core::UserId userId) override {
        Log::Info("Rename user: {0}", userId);
        return {};
    }
};

} // namespace Orvane::Services
