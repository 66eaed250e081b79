/*
 * Declares the one call that registers the meta store's types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterMetaStoreServiceTypes(Module& module);

} // namespace Orvane::Services
