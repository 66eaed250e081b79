/*
 * Declares the registration of the altar types, with Module only forward-declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Altar {

void RegisterAltarTypes(Module& module);

} // namespace Orvane::Client::Altar
