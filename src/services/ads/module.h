/*
 * Declares the ads registration; a forward declaration of Module suffices for references.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterAdsServiceTypes(Module& module);

} // namespace Orvane::Services
