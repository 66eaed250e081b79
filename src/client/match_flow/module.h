/*
 * Declares the one call that registers match flow types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::MatchFlow {

void RegisterMatchFlowTypes(Module& module);

} // namespace Orvane::Client::MatchFlow
