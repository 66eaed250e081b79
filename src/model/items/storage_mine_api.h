#pragma once

#include <cstdint>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "rules/rewards/open_results.h"

namespace Orvane::Model {

// Opens a storage mine of the location: the backend, or in local play the client itself, rolls what it gives. Neither
// changes the player's items: the caller pays, resets the altars and stores the rewards.
class IStorageMineApi : public virtual Object {
public:
    virtual Task<Rules::StorageMineOpenResult> OpenAsync(Core::MineId mineId, std::uint8_t tier,
                                                         std::uint16_t rank) = 0;
};

} // namespace Orvane::Model
