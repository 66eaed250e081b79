#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

// Its codecs build on those of the core and of items.
void RegisterBattleRuleTypes(Module& module);

} // namespace Orvane::Rules
