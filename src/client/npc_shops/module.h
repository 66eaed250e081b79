/*
 * Declares the one function that registers the NPC shops' types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::NpcShops {

void RegisterNpcShopTypes(Module& module);

} // namespace Orvane::Client::NpcShops
