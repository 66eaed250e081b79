/*
 * Declares the registration of the special offers' types, with Module only forward-declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Shop {

void RegisterSpecialOfferTypes(Module& module);

} // namespace Orvane::Client::Shop
