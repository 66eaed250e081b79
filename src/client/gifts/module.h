/*
 * Declares the function that adds the gift types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Gifts {

void RegisterGiftTypes(Module& module);

} // namespace Orvane::Client::Gifts
