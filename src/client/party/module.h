/*
 * Declares the call that adds the party's types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Party {

void RegisterPartyTypes(Module& module);

} // namespace Orvane::Client::Party
