/*
 * Declares the party's registration function, with Module only forward declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterPartyRuleTypes(Module& module);

} // namespace Orvane::Rules
