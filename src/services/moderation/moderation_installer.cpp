/*
 * Provides the gRPC side of moderation and chooses between it and the stubs. Each service wraps
 * one backend contract behind an interface, turning user ids into wire messages and answers into
 * the client's own types, with the cluster connector as the common way out. Two install functions
 * register the classes in the dependency tree, with local play getting stubs. The moderator status
 * also goes into the store, and bans come back as notifications that are passed on as an event.
 */
#include "services/moderation/moderation_installer.h"

#include "core/container/activator.h"
#include "core/store/store.h"
#include "model/chat/chat_moderator_state.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "services/contracts/meta.moderation.chat.public.pb.h"
#include "services/contracts/meta.moderation.rename.public.pb.h"
#include "services/contracts/meta.moderation.reports.public.pb.h"
#include "services/contracts/meta.moderators.public.pb.h"
#include "services/grpc/cluster_connector.h"
#include "services/moderation/moderation_services.h"
#include "services/moderation/moderation_stubs.h"

namespace Orvane::Services {
namespace {

namespace wire = meta::moderation;
namespace reports = meta::moderation::reports::public_;

// Shared by the ban and rename calls, whose whole request is the user; the report requests carry
// the id in a field of their own.
wire::common::UserGrpc ToWire(Core::UserId userId) {
    wire::common::UserGrpc user;
    user.set_user_guid(userId.Guid.ToByteString());
    return user;
}

class ModeratorsServiceGrpc final : public IModeratorsService {
public:
    explicit ModeratorsServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    Task<bool> IsCurrentUserModeratorAsync() override {
        const auto response =
            co_await connector->Call(wire::moderators::public_::ModeratorsService::IsCurrentUserModerator);
        co_return response.moderator();
    }

private:
    Ref<ClusterConnector> connector;
};

// Whether this player moderates the chat: no, until the backend has answered otherwise.
class ServerModeratorStatusActivator final : public IUpdateDependencyActivator {
public:
    ServerModeratorStatusActivator(Ref<IStore> store, Ref<IModeratorsService> moderators)
        : store(std::move(store)), moderators(std::move(moderators)) {}

    void Activate() override {
        // Dispatched before the question is sent, so the state exists in the store while the
        // answer is awaited.
        store->Dispatch(InitializeState(MakeRef<Model::ChatModeratorState>(), 0));
        // Not awaited: activation goes on without the backend. If the call fails, the second
        // dispatch is never reached and the first state stays.
        AskBackendAsync(store, moderators);
    }

private:
    // Static, with its own references to the store and the service, so that it does not need the
    // activator to outlive the wait.
    static Task<> AskBackendAsync(Ref<IStore> store, Ref<IModeratorsService> moderators) {
        // A new object carries the answer, leaving the one already dispatched unchanged; revision
        // 1 follows the 0 of the first.
        const auto state = MakeRef<Model::ChatModeratorState>();
        state->IsCurrentUserModerator = co_await moderators->IsCurrentUserModeratorAsync();
        store->Dispatch(InitializeState(state, 1));
    }

    Ref<IStore> store;
    Ref<IModeratorsService> moderators;
};

// The chat learns of a ban only from the backend's notification, also of one that this player asked for.
class ChatModerationServiceGrpc final : public IChatModerationService {
public:
    ChatModerationServiceGrpc(Ref<ClusterConnector> connector, Model::INotificationService& notificationService)
        : connector(std::move(connector)) {
        // The notification service is needed only for this registration, so no reference to it is
        // kept.
        notificationService.AddNotificationListener<ChatUserBanNotification>(
            {this, &ChatModerationServiceGrpc::OnBanNotification});
    }

    Task<> BanUserAsync(Core::UserId userId) override {
        try {
            co_await connector->Call(wire::chat::public_::ChatModerationService::Ban, ToWire(userId));
        } catch (...) {
            // The failure is logged here and still reaches the caller, who must handle it as well.
            Log::CurrentException();
            throw;
        }
    }

    Task<> BanUserFor7DaysAsync(Core::UserId userId) override {
        co_await connector->Call(wire::chat::public_::ChatModerationService::Ban7Days, ToWire(userId));
    }

private:
    // Passes the notification on unchanged to whoever listens to the service's event.
    void OnBanNotification(const ChatUserBanNotification& notification) { OnBanNotificationEvent.Emit(notification); }

    Ref<ClusterConnector> connector;
};

// The first answer holds until the client starts again.
class BlockedServiceGrpcImpl final : public IBlockedService {
public:
    explicit BlockedServiceGrpcImpl(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    Task<bool> IsCurrentUserBlockedAsync() override {
        // Only a completed answer is stored, so after a failed call the next one asks again. Calls
        // that start before the first answer has arrived each send their own request.
        if (!result) {
            const auto response =
                co_await connector->Call(wire::blocked::public_::BlockedPublicService::IsCurrentUserBlocked);
            result = response.blocked();
        }
        co_return *result;
    }

private:
    Ref<ClusterConnector> connector;
    std::optional<bool> result;
};

// Both calls answer with a status from the same wire enum, so they share one mapping. A refused
// report therefore shows in the returned status, while a failed call surfaces as an exception.
class UserReportsServiceGrpcImpl final : public IUserReportsService {
public:
    explicit UserReportsServiceGrpcImpl(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    Task<UserReportStatus> CanSubmitReportAsync(Core::UserId targetUserId) override {
        reports::CanSubmitReportRequest request;
        request.set_target_user_id(targetUserId.Guid.ToByteString());
        const auto response = co_await connector->Call(reports::UserReportsService::CanSubmitReport, request);
        co_return Map(response.status());
    }

    Task<UserReportStatus> SubmitReportAsync(Core::UserId targetUserId, std::string comment) override {
        reports::SubmitReportRequest request;
        request.set_target_user_id(targetUserId.Guid.ToByteString());
        request.set_comment(std::move(comment));
        const auto response = co_await connector->Call(reports::UserReportsService::SubmitReport, request);
        co_return Map(response.status());
    }

private:
    static UserReportStatus Map(reports::ReportStatus status) {
        // The cast keeps the number, so UserReportStatus must give each status the same number as
        // the wire enum; a value added to one has to be added to the other. A number the contract
        // does not declare, as a newer backend may send, becomes Unspecified.
        return reports::ReportStatus_IsValid(status) ? static_cast<UserReportStatus>(status)
                                                     : UserReportStatus::Unspecified;
    }

    Ref<ClusterConnector> connector;
};

// The backend does the renaming; the caller learns only that the call completed, as no answer is
// read.
class ModerationRenameServiceGrpc final : public IModerationRenameService {
public:
    explicit ModerationRenameServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    Task<> ForceRenameAsync(Core::UserId userId) override {
        co_await connector->Call(wire::rename::public_::ModerationRenameService::ForceRename, ToWire(userId));
    }

private:
    Ref<ClusterConnector> connector;
};

} // namespace

// Either branch has to register all three services, or a class that depends on one of them would
// find it in only one kind of play.
void InstallChatModerationServices(DependencyTree& tree, bool isLocalPlay) {
    if (isLocalPlay) {
        tree.Register<StubChatModerationService>();
        tree.Register<StubUserReportsService>();
        tree.Register<StubModerationRenameService>();
    } else {
        tree.Register<ChatModerationServiceGrpc>();
        tree.Register<UserReportsServiceGrpcImpl>();
        tree.Register<ModerationRenameServiceGrpc>();
    }
}

void InstallUserStandingServices(DependencyTree& tree, bool isLocalPlay) {
    if (isLocalPlay) {
        tree.Register<BlockedServiceStubImpl>();
    } else {
        tree.Register<ModeratorsServiceGrpc>();
        // Takes the moderators service registered above as a constructor argument, so the two
        // belong together. Local play registers neither, and no moderator state is dispatched from
        // here.
        tree.Register<ServerModeratorStatusActivator>();
        tree.Register<BlockedServiceGrpcImpl>();
    }
}

} // namespace Orvane::Services
