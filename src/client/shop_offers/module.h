#pragma once

#include "core/declarations.h"

namespace Orvane {
class Module;
} // namespace Orvane

namespace Orvane::Client::ShopOffers {

void RegisterShopOfferTypes(Module& module);

// The pool of cards and what every card reads, in the group of the whole process.
void InstallShopOffers(DependencyTree& tree);

} // namespace Orvane::Client::ShopOffers
