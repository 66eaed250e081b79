/*
 * Names sets of fractions together with the rule for reading them, each under its own id, so that
 * several places can refer to one restriction.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

enum class ReputationRestrictionRule { Any, All, Count };
ORVANE_ENUM(ReputationRestrictionRule, Any, All, Count)

struct ReputationRestrictionEntry {
    std::vector<Core::FractionId> Fractions;
    // A default-made entry has this rule and no fractions.
    ReputationRestrictionRule Rule = ReputationRestrictionRule::Any;

    ORVANE_FIELDS(Fractions, Rule)
};

struct ReputationRestrictionRegistry final
    : Configuration::ConfigRegistry<Core::ReputationRestrictionId, ReputationRestrictionEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ReputationRestrictionRegistry::Entry)
