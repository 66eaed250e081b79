/*
 * Declares the registration entry point; a reference to Module needs no definition.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Lootboxes {

void RegisterLootBoxTypes(Module& module);

} // namespace Orvane::Client::Lootboxes
