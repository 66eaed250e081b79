#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "core/store/store.h"

namespace Orvane::Testing {

class BackendMetaStore;
class BackendOperation;

// Every item and currency that a player holds, by id: what an exchange may change only as its rule says.
using Holdings = std::map<Core::ItemId, std::int64_t>;
Holdings HoldingsOf(BackendMetaStore& meta, Core::UserId user);
// Of an operation's working copy, as the rule has left it so far.
Holdings HoldingsOf(BackendOperation& operation);
// Of a client's own store.
Holdings HoldingsOf(IClientSideStore& store);
// "id:count" for each, in order of id.
std::string ToString(const Holdings& holdings);
// Each leaves out the ids that end at 0.
Holdings& Add(Holdings& holdings, const Holdings& change);
Holdings Difference(Holdings after, const Holdings& before);

} // namespace Orvane::Testing
