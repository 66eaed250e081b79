/*
 * Declares the call that adds the storage popup's component types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Storage {

void RegisterStorageTypes(Module& module);

} // namespace Orvane::Client::Storage
