#pragma once

#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/random/random.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// The items are raw: IItemCreationService finishes them. An `iterationsOverride` of 0 keeps the configured number of
// draws, and no `random` means the shared one; a seed always gives the same loot. A generator that cannot keep its
// promises, or that reaches itself, throws InvalidOperationException before anything is drawn.
inline namespace GeneratorExtensions {

State::ItemList GenerateItems(const Configuration::GeneratorConfigRegistry& registry, Core::GeneratorId generatorId,
                              const Configuration::ItemRegistry& itemRegistry, int iterationsOverride = 0,
                              Random* random = nullptr, const OrderedSet<Core::ItemId>& exceptItems = {});

// For an entry that was already looked up.
State::ItemList GenerateItems(const Configuration::ItemGenerator& config, Core::GeneratorId generatorId,
                              int iterationsOverride, bool itemsUniqueBetweenGenerations,
                              const Configuration::GeneratorConfigRegistry& registry,
                              const Configuration::ItemRegistry& itemRegistry, Random* random = nullptr);

} // namespace GeneratorExtensions

inline namespace GeneratorGroupExtensions {

// 0 when the group has no generator for exactly that tier.
Core::GeneratorId GetGeneratorForTier(const Configuration::GeneratorGroupEntry& config, int forTier);

} // namespace GeneratorGroupExtensions

} // namespace Orvane::Rules
