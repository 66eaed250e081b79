#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The quest objects that scenarios may place; an entry says only that the object exists.
struct QuestObjectRegistryEntry {
    bool operator==(const QuestObjectRegistryEntry&) const = default;
};

struct QuestObjectRegistry final : Configuration::ConfigRegistry<Core::QuestObjectId, QuestObjectRegistryEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::QuestObjectRegistry::Entry)
