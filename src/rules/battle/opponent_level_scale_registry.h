#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// By the level of an opponent; the last element serves all higher levels.
struct OpponentLevelScaleEntry {
    std::vector<float> IncomingDamageMultiplier;
    std::vector<float> OutgoingDamageMultiplier;

    ORVANE_FIELDS(IncomingDamageMultiplier, OutgoingDamageMultiplier)
};

struct OpponentLevelScaleRegistry final : Configuration::ConfigRegistry<Core::ConfigId, OpponentLevelScaleEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::OpponentLevelScaleRegistry::Entry)
