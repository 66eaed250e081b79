#pragma once

#include <cstdint>
#include <string>

#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "rules/rewards/open_results.h"

namespace Orvane::Model {

// Opens a lootbox so many times, in the backend or, in local play, by the shared rule. A refusal is an error of the
// result, never an exception. The label and the icon name the storage element of what does not fit.
class ILootBoxServiceApi : public virtual Object {
public:
    virtual Task<Rules::LootBoxOpenResult> OpenLootBoxAsync(Core::LootBoxId lootBoxId, std::uint32_t count, int labelId,
                                                            std::string iconGuid) = 0;
};

} // namespace Orvane::Model
