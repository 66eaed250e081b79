/*
 * Declares the one call that adds the shared client types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Common {

void RegisterCommonTypes(Module& module);

} // namespace Orvane::Client::Common
