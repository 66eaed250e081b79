/*
 * Checks how the lists of recently met players are trimmed and brought up to date when the friend
 * list or the chat's tab for them opens. The fixture writes five players into the state by events
 * and adds the controller last, so nothing is refreshed until a test sends an opening event. A
 * limit of three and a delay of sixty seconds, both from the registry, decide who stays in the
 * lists, while the records by user outlive them.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/recent_players/recent_players.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/recent_players/recent_players_controller.h"
#include "model/chat/chat_state.h"
#include "model/screens/notification_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::RecentPlayers {
namespace {

using Battle::RecentPlayersState;

const Relay::NetworkObjectId AnnsUnit = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);

// Sixteen equal bytes make the id, so one letter gives the same user wherever it is used and
// different letters give different users.
Core::UserId UserOf(char letter) {
    return {Guid::FromBytes(std::string(16, letter))};
}

// Five players met, of whom Ann's unit is still in the battle and Bo left a while ago.
struct RecentRefresh : Testing::ContainerTest {
    RecentRefresh() {
        group->Define(time);
        group->Define(Testing::MakeSingletonRegistry<Battle::UIGeneralRegistry>(
            R"({"RecentPlayersLimit": 3, "RecentLocationPlayersUpdateDelay": 60})"));
        const auto units = MakeRef<Battle::UnitStates>();
        Battle::UnitState& ann = units->LookupRef().GetOrCreateRef(AnnsUnit);
        ann.UserId = UserOf('a');
        // The record made below calls her just "a", so the longer name can reach it only from this
        // unit.
        ann.UnitName = FixedString128Bytes("Ann the Bold");
        ann.ClassData = {.Id = Core::ClassId(5), .Level = 4};
        store->Dispatch(InitializeState(units), InitializeState::Of<RecentPlayersState>(),
                        InitializeState::Of<Model::NotificationState>());
        // The order of the letters is the order of meeting: "a" is the oldest and "e" the newest.
        for (const char letter : std::string("abcde")) {
            store->Dispatch(Battle::RecentPlayerStateChangedEvent{.UserId = UserOf(letter),
                                                                  .RecentPlayerState = {.UnitName = {letter}}},
                            Battle::RecentBattleUserAddedEvent{.UserId = UserOf(letter)},
                            Battle::RecentLocationUserAddedEvent{.UserId = UserOf(letter)});
        }
        // Replaces Bo's record from the loop with one that says he left at the current test time,
        // from which the sixty seconds count.
        store->Dispatch(Battle::RecentPlayerStateChangedEvent{
            .UserId = UserOf('b'),
            .RecentPlayerState = {.UnitName = "b", .IsDisconnected = true, .DisconnectTime = time->Current()}});
        Add<RecentPlayersController>();
    }

    void OpenFriendList() {
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::FriendList});
    }

    const RecentPlayersState& Recent() const { return *store->Get<RecentPlayersState>(); }

    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
};

TEST_F(RecentRefresh, OpeningTheFriendListKeepsTheNewestAndRenamesWhoIsStillSeen) {
    OpenFriendList();
    // Five were met and three may stay, so "a" and "b", the oldest, drop out.
    EXPECT_EQ(Recent().BattleLocationUserIds, (std::vector{UserOf('c'), UserOf('d'), UserOf('e')}));
    EXPECT_EQ(Recent().RecentPlayersStateMap.At(UserOf('a')).UnitName, "Ann the Bold");
    EXPECT_EQ(Recent().RecentPlayersStateMap.Count(), 5) << "records stay";
    EXPECT_TRUE(Recent().CurrentLocationUserIds.Contains(UserOf('b'))) << "Bo left less than a minute ago";

    // One second beyond the delay. The second opening is needed because the lists are refreshed on
    // opening.
    time->Skipped = TimeSpan::FromSeconds(61);
    OpenFriendList();
    EXPECT_FALSE(Recent().CurrentLocationUserIds.Contains(UserOf('b')));
    EXPECT_TRUE(Recent().RecentPlayersStateMap.Find(UserOf('b')));
}

TEST_F(RecentRefresh, TheChatsTabRefreshesAsItOpensAndOtherWindowsChangeNothing) {
    const std::uint64_t revision = store->GetSnapshot<RecentPlayersState>().Revision;
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::SideMenu});
    store->Dispatch(Model::ChatIsRecentPlayersChangedEvent{.IsActive = false});
    // An equal revision shows that the state was not changed at all, which comparing the lists
    // alone would not.
    EXPECT_EQ(store->GetSnapshot<RecentPlayersState>().Revision, revision);

    store->Dispatch(Model::ChatIsRecentPlayersChangedEvent{.IsActive = true});
    EXPECT_EQ(Recent().BattleLocationUserIds.size(), 3u);
}

} // namespace
} // namespace Orvane::Client::RecentPlayers
