/*
 * Declares the call that adds the start types; callers need no activator headers.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client {

void RegisterStartTypes(Module& module);

} // namespace Orvane::Client
