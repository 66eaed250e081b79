// The entries of these registries are described here once, for every file that fills or reads one.
#include "rules/team_signals/team_signals_registry.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Rules::TeamSignalsRegistry::Entry)
