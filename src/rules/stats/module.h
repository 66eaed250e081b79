/*
 * RegisterStatCodecs needs no Module, so the codecs can be registered on their own.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterStatRuleTypes(Module& module);
void RegisterStatCodecs();

} // namespace Orvane::Rules
