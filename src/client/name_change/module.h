/*
 * Declares the registration call, with Module only forward-declared to avoid its header.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::NameChange {

void RegisterNameChangeTypes(Module& module);

} // namespace Orvane::Client::NameChange
