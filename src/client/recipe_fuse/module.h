/*
 * Declares the one entry point through which the recipe fuse registers its types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::RecipeFuse {

void RegisterRecipeFuseTypes(Module& module);

} // namespace Orvane::Client::RecipeFuse
