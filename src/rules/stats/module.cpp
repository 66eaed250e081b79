#include "rules/stats/module.h"

#include "configuration/registry/registration.h"
#include "relay/codecs/record_codec.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"

namespace Orvane::Rules {

void RegisterStatRuleTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "battle.core";
    AddRegistry<StatRegistry>(module, package, "stats", "StatEntry");
    AddRegistry<StatLevelUpRegistry>(module, package, "statLevelUp", "StatLevelUp");
    AddRegistry<ItemStatsRegistry>(module, package, "items", "ItemStats");
    RegisterStatCodecs();
}

void RegisterStatCodecs() {
    using StatsBufferElementCodec = Relay::RecordCodec<StatsBufferElement>;
    Relay::RegisterCodecs<StatsBufferElementCodec>();
}

} // namespace Orvane::Rules
