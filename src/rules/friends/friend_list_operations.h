#pragma once

#include "core/ids/user_id.h"
#include "platform/base/async/task.h"
#include "state/meta_store/meta_store_service.h"

// What the backend shares of the friend list: each operation writes both players' friend lists in one store request,
// each guarded by the revision that was loaded just before it. A stale revision fails with the backend's error 4000,
// upon which the caller runs the operation again, load included.
namespace Orvane::Rules::FriendListOperations {

Task<> SendInviteAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId);
Task<> AcceptInviteAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId);
// Declines a request that the player received, or withdraws one that the player sent: either way no request between
// the two is left on either side.
Task<> CancelInviteAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId);
Task<> RemoveFriendAsync(State::IMetaStoreService& metaStoreService, Core::UserId selfId, Core::UserId otherId);

} // namespace Orvane::Rules::FriendListOperations
