/*
 * Declares the function that adds the meta store's client types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::MetaStore {

void RegisterMetaStoreClientTypes(Module& module);

} // namespace Orvane::Client::MetaStore
