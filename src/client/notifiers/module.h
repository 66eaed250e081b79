/*
 * Declares the function that registers the notifier types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Notifiers {

void RegisterNotifierTypes(Module& module);

} // namespace Orvane::Client::Notifiers
