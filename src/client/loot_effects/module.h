/*
 * Declares the one call that registers the loot effect types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::LootEffects {

void RegisterLootEffectTypes(Module& module);

} // namespace Orvane::Client::LootEffects
