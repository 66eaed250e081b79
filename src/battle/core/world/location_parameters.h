#pragma once

#include "core/ids/ids.h"
#include "rules/battle/match_type.h"

namespace Orvane::Battle {

// A singleton: where the battle takes place. The location creates it.
struct LocationParameters {
    Core::LocationId LocationId;
    Core::LocationKindId LocationKindId;
    Rules::MatchType MatchType{};
    bool IsEnemyLootDisabled = false;
};

} // namespace Orvane::Battle
