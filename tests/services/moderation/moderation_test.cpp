/*
 * Checks the moderation services against a scripted backend and in local play. Start installs them
 * for one of the two modes and collects the level of each ban notification in levels. Online, the
 * tests compare the bytes sent with RudeBytes, push a notification and make calls fail; in local
 * play the bans announce their own levels. What the services ask for by themselves at the start
 * has to be answered, or held back, before Start.
 */
#include <gtest/gtest.h>

#include "model/chat/chat_moderator_state.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "services/contracts/meta.moderation.chat.public.pb.h"
#include "services/contracts/meta.moderation.rename.public.pb.h"
#include "services/contracts/meta.moderation.reports.public.pb.h"
#include "services/contracts/meta.moderators.public.pb.h"
#include "services/grpc/rpc_exception.h"
#include "services/moderation/moderation_installer.h"
#include "services/moderation/moderation_services.h"
#include "services/moderation/module.h"
#include "support/expected_log.h"
#include "support/rooms/notified_backend_test_fixture.h"

namespace Orvane::Services {
namespace {

namespace wire = meta::moderation;

const Core::UserId Rude{Guid::Parse("0A1B2C3D-4E5F-6A7B-8C9D-AEBFC0D1E2F3")};
// The request as protobuf bytes: 0a is field 1 with a length, 10 stands for 16 bytes, and the id
// follows. The first three groups of the guid go out in little-endian order, so 0A1B2C3D becomes
// 3d 2c 1b 0a.
const std::string RudeBytes = "0a 10 3d 2c 1b 0a 5f 4e 7b 6a 8c 9d ae bf c0 d1 e2 f3";

struct Moderation : Testing::NotifiedBackendTest {
    void Start(bool isLocalPlay) {
        TypeRegistry::AddModule("moderation", &RegisterModerationTypes);
        if (!isLocalPlay) {
            // The member is read here, so a test that wants another answer at the start sets it
            // before it calls Start.
            Answer(wire::moderators::public_::ModeratorsService::IsCurrentUserModerator, moderatorAnswer);
        }
        Install([&](DependencyTree& tree) {
            InstallChatModerationServices(tree, isLocalPlay);
            InstallUserStandingServices(tree, isLocalPlay);
        });
        chat = group->Cast<IChatModerationService>();
        chat->OnBanNotificationEvent.Subscribe([this](const ChatUserBanNotification& ban) {
            EXPECT_EQ(ban.User, Rude);
            levels.push_back(ban.BanLevel);
        });
    }

    Ref<IChatModerationService> chat;
    std::vector<int> levels;
    std::string moderatorAnswer = "moderator: false";
};

TEST_F(Moderation, BansAndRenamesOnline) {
    using Chat = wire::chat::public_::ChatModerationService;
    const auto rename = wire::rename::public_::ModerationRenameService::ForceRename;
    Start(false);
    for (const auto method : {Chat::Ban, Chat::Ban7Days, rename}) {
        Answer(method, "");
    }
    Await(chat->BanUserAsync(Rude));
    Await(chat->BanUserFor7DaysAsync(Rude));
    Await(group->Cast<IModerationRenameService>()->ForceRenameAsync(Rude));
    for (const auto method : {Chat::Ban, Chat::Ban7Days, rename}) {
        EXPECT_EQ(Sent(method), RudeBytes);
    }
    Notify("1EE01706-B7AE-4C83-BA78-975AC75CFF7E",
           R"({"BanLevel": 2, "User": {"Guid": "0a1b2c3d-4e5f-6a7b-8c9d-aebfc0d1e2f3"}})");
    // Just the pushed level is there: the two bans and the rename above raised no event of their
    // own.
    EXPECT_EQ(levels, std::vector{2});

    // Only the ordinary ban writes its failure to the log.
    const Testing::ExpectedLog logged(LogLevel::Error, "refused");
    for (const auto method : {Chat::Ban, Chat::Ban7Days}) {
        backend.Fail(method, StatusCode::InvalidArgument, "refused");
    }
    EXPECT_THROW(Await(chat->BanUserAsync(Rude)), GrpcValidationException);
    EXPECT_THROW(Await(chat->BanUserFor7DaysAsync(Rude)), GrpcValidationException);
    EXPECT_EQ(logged.Count(), 1);
}

TEST_F(Moderation, ReportsAndAsksOnlineOnceWhetherBlocked) {
    using Reports = wire::reports::public_::UserReportsService;
    Start(false);
    const auto reports = group->Cast<IUserReportsService>();
    Answer(Reports::CanSubmitReport, "status: 9");
    EXPECT_EQ(Await(reports->CanSubmitReportAsync(Rude)), UserReportStatus::Unspecified);
    Answer(Reports::SubmitReport, "status: 2");
    EXPECT_EQ(Await(reports->SubmitReportAsync(Rude, "x")), UserReportStatus::DenyPair24H);
    // After the user comes field 2 (12) with a length of one byte (01), the x (78).
    EXPECT_EQ(Sent(Reports::SubmitReport), RudeBytes + " 12 01 78");

    // Start had set the answer to false, so true can only come from a request that is answered
    // after this line.
    Answer(wire::moderators::public_::ModeratorsService::IsCurrentUserModerator, "moderator: true");
    EXPECT_TRUE(Await(group->Cast<IModeratorsService>()->IsCurrentUserModeratorAsync()));
    // On the second pass the backend would say false. That the result is still true shows that the
    // first answer is kept.
    for (const char* answer : {"blocked: true", "blocked: false"}) {
        Answer(wire::blocked::public_::BlockedPublicService::IsCurrentUserBlocked, answer);
        EXPECT_TRUE(Await(group->Cast<IBlockedService>()->IsCurrentUserBlockedAsync()));
    }
}

TEST_F(Moderation, OnlineThePlayerModeratesOnlyOnceTheBackendSaysSo) {
    const auto method = wire::moderators::public_::ModeratorsService::IsCurrentUserModerator;
    // Held before Start, because the services ask without a call from the test, and the answer
    // could otherwise arrive before the default state is looked at.
    backend.Hold(method);
    moderatorAnswer = "moderator: true";
    Start(false);
    const auto asked = store->GetSnapshot<Model::ChatModeratorState>();
    EXPECT_FALSE(asked.State->IsCurrentUserModerator);
    EXPECT_EQ(asked.Revision, 0u);

    backend.Restore(method);
    // Revision 0 was the untouched state, so revision 1 means that one event brought the answer
    // in.
    StepUntil([&] { return store->GetSnapshot<Model::ChatModeratorState>().Revision == 1; });
    EXPECT_TRUE(store->Get<Model::ChatModeratorState>()->IsCurrentUserModerator);
    EXPECT_EQ(backend.Calls(method).size(), 1u);
}

TEST_F(Moderation, LocalBansAreAnnouncedAtOnce) {
    Start(true);
    // Neither task is awaited and no frame is stepped, so both events have to be raised within the
    // calls: level 1 for the ordinary ban and 4 for the one of seven days.
    chat->BanUserAsync(Rude);
    chat->BanUserFor7DaysAsync(Rude);
    EXPECT_EQ(levels, (std::vector{1, 4}));
}

} // namespace
} // namespace Orvane::Services
