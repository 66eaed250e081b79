/*
 * Blocks one user twice under different names and then unblocks the user, showing that entries are
 * matched by user id alone.
 */
#include <gtest/gtest.h>

#include "state/friends/block_list_state.h"

namespace Orvane::State {
namespace {

TEST(BlockList, AUserIsOneEntryWhateverTheName) {
    const Core::UserId user{Guid::Parse("0A0A0A0A-0000-0000-0000-00000000000A")};
    BlockListState state;
    UserBlockedEvent{.User = user, .Name = "first"}.ApplyTo(state);
    UserBlockedEvent{.User = user, .Name = "second"}.ApplyTo(state);
    ASSERT_EQ(state.Users.Count(), 1);
    // The second block is ignored, so the entry keeps its first name.
    EXPECT_EQ(state.Users.begin()->ToString(), "UserId: " + user.ToString() + ", Name: first");

    UserUnblockedEvent{.User = user}.ApplyTo(state);
    EXPECT_EQ(state.Users.Count(), 0);
}

} // namespace
} // namespace Orvane::State
