/*
 * Keeps the quest requirements of classes in a registry of their own, keyed by class id, so that
 * they are looked up apart from the rest of the class config.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The quests that open a class.
struct ClassQuestsRestrictionEntry {
    std::vector<Core::QuestId> RequiredQuests;

    ORVANE_FIELDS(RequiredQuests)
};

struct ClassQuestsRestrictionRegistry final
    : Configuration::ConfigRegistry<Core::ClassId, ClassQuestsRestrictionEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ClassQuestsRestrictionRegistry::Entry)
