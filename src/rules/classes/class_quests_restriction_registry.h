#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"

namespace Orvane::Rules {

// The quests that open a class.
struct ClassQuestsRestrictionEntry {
    std::vector<Core::QuestId> RequiredQuests;

    ORVANE_FIELDS(RequiredQuests)
};

struct ClassQuestsRestrictionRegistry final
    : Configuration::ConfigRegistry<Core::ClassId, ClassQuestsRestrictionEntry> {};

} // namespace Orvane::Rules
