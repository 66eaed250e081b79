/*
 * Declares the call that registers the experience modifier configs.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterClassRankRuleTypes(Module& module);

} // namespace Orvane::Rules
