/*
 * Declares the function that adds the match-making types to a Module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::MatchMaking {

void RegisterMatchMakingTypes(Module& module);

} // namespace Orvane::Client::MatchMaking
