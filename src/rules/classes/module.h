/*
 * Declares the registration entry point, with Module only forward declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterClassRuleTypes(Module& module);

} // namespace Orvane::Rules
