/*
 * Runs friend invitations and removals from the client's events through to a test backend, and
 * checks what both players' lists, the popups and the tab notifiers hold afterwards. A test sets
 * up the lists with changes made on the server, settles so that the client's store catches up,
 * then sends an event and settles again before it reads anything. Refusals are told as popups,
 * whether the client finds the reason in its own list or the backend returns it. The tests share
 * small limits and short message texts, so that the wording of a popup shows which check refused.
 */
#include <gtest/gtest.h>

#include "client/friends/friend_list_activator.h"
#include "client/friends/friend_list_controller.h"
#include "client/friends/friend_list_utils.h"
#include "configuration/localization/localization_state.h"
#include "model/another_users/another_users_state.h"
#include "model/popups/popup_state.h"
#include "services/contracts/meta.store.pb.h"
#include "services/moderation/moderation_stubs.h"
#include "state/classes/module.h"
#include "state/friends/friend_list_state.h"
#include "state/friends/module.h"
#include "state/maze/module.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/notifiers/module.h"
#include "state/player/module.h"
#include "state/player/player_state.h"
#include "support/backend/online_store_test_fixture.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Friends {
namespace {

using meta::store::MetaStore;
using Services::StatusCode;
using State::FriendListState;

// The player signed in to the test backend with the friend list's controller, and two other players on the backend.
struct FriendListOnline : Testing::OnlineStoreTest {
    FriendListOnline() {
        TypeRegistry::AddModule("orvane.state.friends", &State::RegisterFriendStateTypes);
        TypeRegistry::AddModule("orvane.state.player", &State::RegisterPlayerStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        TypeRegistry::AddModule("orvane.state.maze", &State::RegisterMazeStateTypes);
        TypeRegistry::AddModule("orvane.state.notifiers", &State::RegisterNotifierStateTypes);
        // Two of each is enough to fill a limit, so a test reaches it with Bram and Cora alone.
        Configure<Battle::UIGeneralRegistry>(R"({"1": {"FriendsLimit": 2, "FriendInvitesLimit": 2}})");
        StartOnline();
        store->Dispatch(InitializeState::Of<Configuration::LocalizationState>());
        // The markup in the stored name is deliberate: it lets a test see that the name reaches
        // the client's state unchanged.
        Server().Change(bram, {State::NameChangedEvent{.Name = "Bram <b>"}});
        Install([&](DependencyTree& tree) {
            tree.Register(MakeRef<Model::UserIdProvider>(user));
            tree.Register(MakeRef<Services::BlockedServiceStubImpl>());
            tree.Register(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
                {FriendListUtils::ContactLimitReachedId, "{0}: too many friends"},
                {FriendListUtils::InviteLimitReachedId, "{0}: too many requests"},
                {FriendListUtils::AlreadyInFriendsId, "{0} is a friend"},
                {FriendListUtils::AlreadyInvitedId, "{0} is invited"},
                {FriendListUtils::FailedToAddOrInviteId, "{0} could not be invited"}}));
            tree.Register<AnotherUsersDataServiceActivator>();
        });
        Settle();
    }

    // The popups name the player by the name given here, not by the one stored on the server: Bram
    // invited as "Bram" is told of as "Bram", though his stored name has markup.
    void Invite(Core::UserId other, const std::string& name) {
        group->Send(Model::SendFriendInvitationEvent::WithArgs(other, name));
        Settle();
    }

    // Reads the queue without emptying it, so the texts of successive invitations add up in order
    // until the popup state is initialized again.
    std::vector<std::string> Popups() const {
        std::vector<std::string> texts;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            texts.push_back(message.Message);
        }
        return texts;
    }

    // A section counts as lit when it has an entry at all; what the entry holds is not looked at.
    bool IsLit(Core::NotifierSectionId section) const {
        return store->Get<State::ActiveNotifiersState>()->Notifiers.Find(section) != nullptr;
    }

    // Initialized before the constructor's body runs, which already uses this id to rename Bram.
    const Core::UserId bram{Guid::Parse("0B0B0B0B-0000-0000-0000-00000000000B")};
    const Core::UserId cora{Guid::Parse("0C0C0C0C-0000-0000-0000-00000000000C")};
};

TEST_F(FriendListOnline, AnInvitationIsWrittenIntoBothListsAndFollowsTheAnswer) {
    Invite(bram, "Bram");

    EXPECT_EQ(Server().Get<FriendListState>(user)->Outgoing.at(0).UserId, bram);
    EXPECT_EQ(Server().Get<FriendListState>(bram)->Incoming.at(0).UserId, user);
    ASSERT_EQ(store->Get<FriendListState>()->Outgoing.size(), 1u);
    // Having a request out to Bram is enough for the client to hold his player data, before he is
    // a friend.
    const auto name = Model::AnotherUsersStateExtension::GetOrDefault<State::PlayerState>(
        store->Get<Model::AnotherUsersState>().Get(), bram);
    EXPECT_EQ(name->Name, "Bram <b>");
    EXPECT_FALSE(IsLit(FriendListController::AddFriendTabNotifier)) << "a request the player sent lights nothing";

    // Bram accepts on his side, and Cora asks.
    Server().Change(user, {State::FriendAddedEvent{.User = bram}, State::OutgoingFriendRequestRemovedEvent{.To = bram},
                           State::IncomingFriendRequestAddedEvent{.From = cora}});
    Settle();

    EXPECT_EQ(store->Get<FriendListState>()->Contacts, std::vector{bram});
    EXPECT_TRUE(IsLit(FriendListController::FriendListTabNotifier));
    EXPECT_TRUE(IsLit(FriendListController::AddFriendTabNotifier));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(FriendListOnline, ARemovedFriendIsReleasedAndLightsNothing) {
    Server().Change(user, {State::FriendAddedEvent{.User = bram}});
    Settle();
    // The new friend has lit the tab, so it is put out first; otherwise the last check could not
    // tell that light from one lit by the removal.
    store->Dispatch(State::NotifierRemovedEvent::Of(FriendListController::FriendListTabNotifier));
    // Without Bram's data here, finding it gone after the removal would prove nothing.
    ASSERT_TRUE(store->Get<Model::AnotherUsersState>()->Data.Find(bram));

    group->Send(Model::RemoveFriendEvent::WithArgs(bram));
    Settle();

    EXPECT_TRUE(Server().Get<FriendListState>(user)->Contacts.empty());
    EXPECT_TRUE(Server().Get<FriendListState>(bram)->Contacts.empty());
    EXPECT_TRUE(store->Get<FriendListState>()->Contacts.empty());
    EXPECT_FALSE(store->Get<Model::AnotherUsersState>()->Data.Find(bram));
    EXPECT_FALSE(IsLit(FriendListController::FriendListTabNotifier));
}

TEST_F(FriendListOnline, TheOwnListIsCheckedBeforeAnythingIsSent) {
    Server().Change(user,
                    {State::FriendAddedEvent{.User = bram}, State::IncomingFriendRequestAddedEvent{.From = cora}});
    Settle();
    // Counted after the setup has settled, so an equal count at the end means that neither
    // invitation tried to write.
    const std::size_t stores = backend.Calls(MetaStore::Store).size();

    Invite(bram, "Bram");
    // Cora has asked the player, not the other way round, yet the answer is that she is invited: a
    // pending request counts in either direction.
    Invite(cora, "Cora");

    EXPECT_EQ(Popups(), (std::vector<std::string>{"Bram is a friend", "Cora is invited"}));
    EXPECT_EQ(backend.Calls(MetaStore::Store).size(), stores);
}

TEST_F(FriendListOnline, TheOtherSidesListFailsAsOne) {
    // Only Bram's list holds the request, so the player's own list gives no reason to refuse, and
    // the refusal gets the general text instead of "is invited".
    Server().Change(bram, {State::OutgoingFriendRequestAddedEvent{.To = user}});

    Invite(bram, "Bram");

    EXPECT_EQ(Popups(), std::vector<std::string>{"Bram could not be invited"});
}

TEST_F(FriendListOnline, TheLimitsComeAfterTheRelations) {
    const Core::UserId dara{Guid::Parse("0D0D0D0D-0000-0000-0000-00000000000D")};
    // One incoming and one outgoing request make two together, which reaches the limit of two:
    // both directions count towards it. Dara is in neither list, so no relation refuses her first.
    Server().Change(user, {State::IncomingFriendRequestAddedEvent{.From = bram},
                           State::OutgoingFriendRequestAddedEvent{.To = cora}});
    Settle();
    Invite(dara, "Dara");
    // Now two contacts reach the other limit, and the text changes to the one about friends.
    Server().Change(user, {State::FriendAddedEvent{.User = bram}, State::FriendAddedEvent{.User = cora}});
    Settle();
    Invite(dara, "Dara");

    EXPECT_EQ(Popups(), (std::vector<std::string>{"Dara: too many requests", "Dara: too many friends"}));
}

// Every refusal of the backend is told, the name as it was written; a stale revision is tried three times in all.
TEST_F(FriendListOnline, EveryRefusalOfTheBackendIsTold) {
    // In the expected texts the name's opening bracket is escaped, "Bram <b>" becoming "Bram
    // <lt>b>", so that the popup shows the name as typed instead of reading it as markup.
    const struct {
        const char* Code;
        int Attempts;
        const char* Told;
    } cases[] = {
        {"2000", 1, "Bram <lt>b>: too many friends"},    {"2001", 1, "Bram <lt>b>: too many requests"},
        {"2002", 1, "Bram <lt>b> is a friend"},          {"2003", 1, "Bram <lt>b> is invited"},
        {"2004", 1, "Bram <lt>b> could not be invited"}, {"4100", 1, "Bram <lt>b> could not be invited"},
        {"4000", 3, "Bram <lt>b> could not be invited"},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.Code);
        // Starts each case with an empty queue, or the second case would find the first one's text
        // as well.
        store->Dispatch(InitializeState::Of<Model::PopupState>());
        const std::size_t before = backend.Calls(MetaStore::Store).size();
        // The failure stays in force until it is restored, so the code that is retried meets it on
        // all three attempts.
        backend.Fail(MetaStore::Store, StatusCode::InvalidArgument, refusal.Code);

        Invite(bram, "Bram <b>");

        EXPECT_EQ(Popups(), std::vector<std::string>{refusal.Told});
        EXPECT_EQ(backend.Calls(MetaStore::Store).size() - before, static_cast<std::size_t>(refusal.Attempts));
        // An overlay left open after a refusal would make the next case's invitation go unheeded.
        EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
        backend.Restore(MetaStore::Store);
    }
    // No refused write left a request behind, which is also why Bram can be invited anew in every
    // case.
    EXPECT_TRUE(Server().Get<FriendListState>(user)->Outgoing.empty());
}

TEST_F(FriendListOnline, NothingIsAskedWhileTheLoadingOverlayIsShown) {
    // Keeps the overlay active until the test ends, so both events below arrive while it is shown.
    const UI::LoadingNotificationScope loading(store);
    const std::size_t loads = backend.Calls(MetaStore::Load).size();

    Invite(bram, "Bram");
    group->Send(Model::RemoveFriendEvent::WithArgs(bram));
    Settle();

    EXPECT_EQ(backend.Calls(MetaStore::Load).size(), loads);
    // The invitation is dropped without a word, not refused with a message.
    EXPECT_TRUE(Popups().empty());
}

} // namespace
} // namespace Orvane::Client::Friends
