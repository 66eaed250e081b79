// The entries of these registries are described here once, for every file that fills or reads one.
#include "rules/ranks/rank_visual_registry.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Rules::RankVisualRegistry::Entry)
