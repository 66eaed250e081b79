/*
 * Registers the stat tables as parts of the "battle.core" package, together with the codec for the
 * stat buffer elements. RegisterStatRuleTypes calls RegisterStatCodecs itself, so a caller with a
 * Module needs only the first.
 */
#include "rules/stats/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "relay/codecs/record_codec.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"

namespace Orvane::Rules {

void RegisterStatRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.core");
    registries.Add<StatRegistry>("stats", "StatEntry");
    registries.Add<StatLevelUpRegistry>("statLevelUp", "StatLevelUp");
    registries.Add<ItemStatsRegistry>("items", "ItemStats");
    RegisterStatCodecs();
}

void RegisterStatCodecs() {
    using StatsBufferElementCodec = Relay::RecordCodec<StatsBufferElement>;
    Relay::RegisterCodecs<StatsBufferElementCodec>();
}

} // namespace Orvane::Rules

// The header of this registry marks its entry type as described once, and this line is the
// matching place.
ORVANE_DESCRIBE_HERE(Orvane::Rules::StatLevelUpRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ItemStatsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::StatRegistry::Entry)
