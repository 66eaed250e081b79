/*
 * Adds the friend list and block list types to a module, each state ahead of its events and each
 * type under its own GUID string. The strings are written out here, so they do not follow a type's
 * name when it is renamed.
 */
#include "state/friends/module.h"

#include "platform/base/types/registry.h"
#include "state/friends/block_list_state.h"
#include "state/friends/friend_list_state.h"

namespace Orvane::State {

void RegisterFriendStateTypes(Module& module) {
    module.Add<FriendListState>("EEAC46C2-EEE5-436A-96BF-B817932DD2FB");
    module.Add<FriendAddedEvent>("099BE1BE-8B46-4689-B23B-0460849ED477");
    module.Add<FriendRemovedEvent>("4CD4D457-8794-488B-ACB8-93A25EDCBE92");
    module.Add<IncomingFriendRequestAddedEvent>("1DD19F07-B698-4149-A31C-AD4DB7E84735");
    module.Add<IncomingFriendRequestRemovedEvent>("F57A84A9-5351-455D-A186-CB5821AA7924");
    module.Add<OutgoingFriendRequestAddedEvent>("B6E3CFA2-948B-4269-8866-7F502DD39F34");
    module.Add<OutgoingFriendRequestRemovedEvent>("ACDFE05F-071E-4FDE-BA13-312469A0B203");

    // The block list has its own state, so blocking a user leaves Contacts and the requests
    // unchanged.
    module.Add<BlockListState>("2BB869C3-5DCE-42C1-A802-4A3F3278FD1A");
    module.Add<UserBlockedEvent>("6362776D-5C14-464D-82B8-39FF84AF38C2");
    module.Add<UserUnblockedEvent>("EA46B520-69DC-4DDA-B2B9-8040141DFDCF");
}

} // namespace Orvane::State
