/*
 * Turns the configuration of a loot generator into a list of raw items, in two phases.
 * GeneratorBuilder first expands the configured candidates, nested generators included, into a
 * tree of Generator values, and throws if the tree loops or cannot meet its own counts.
 * GeneratorRun then walks that tree: guaranteed candidates, then weighted draws, then extra draws
 * while too few have given anything, with a new run for each nested generator it reaches. One
 * Random serves the whole request, so the sequence of draws decides the loot. The tree points into
 * the configuration, which has to stay in place until the request ends.
 */
#include "rules/items/loot_generation.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "rules/items/item_durability_utils.h"

namespace Orvane::Rules {
namespace {

using Configuration::ItemGenerator;
using Configuration::ItemGeneratorConfig;
using Core::GeneratorId;
using State::ItemList;

// A limit is needed because a nested generator may keep giving nothing and still stay among the
// candidates.
constexpr int MaxMakeUpDraws = 1000;

struct Generator;

// A candidate of a generator: an item, another generator, or neither, which stands for the chance of nothing.
struct GeneratorItem {
    const ItemGeneratorConfig* Config = nullptr;
    std::shared_ptr<Generator> NestedGenerator;

    bool IsEmpty() const { return !NestedGenerator && Config->Id.Value == 0; }
    // Compares the config address and the nested pointer, so two entries with equal contents stay
    // distinct, while a copy of a candidate still matches its original in another list.
    bool operator==(const GeneratorItem&) const = default;
};

// Lives for one request, in which a nested one may be run several times.
struct Generator {
    GeneratorId Id;
    const ItemGenerator* Config = nullptr;
    int Iterations = 0;
    bool ItemsUniqueBetweenGenerations = false;
    std::vector<GeneratorItem> GuaranteedItems;
    std::vector<GeneratorItem> TotalItems; // the guaranteed ones too
};

class GeneratorBuilder {
public:
    GeneratorBuilder(const Configuration::GeneratorConfigRegistry& registry,
                     const OrderedSet<Core::ItemId>& exceptItems)
        : registry(registry), exceptItems(exceptItems) {}

    // Works depth first: CreateGeneratorItem calls back here, so nested generators are complete
    // and checked before the one that holds them.
    Generator CreateGenerator(const ItemGenerator& config, GeneratorId id, int iterationsOverride,
                              bool itemsUniqueBetweenGenerations) {
        // Holds the entries on the path from the root down to this one, by address. If A nests B
        // and B nests A, the second Add of A fails and ends a recursion that would otherwise not
        // stop.
        if (!enclosing.Add(&config)) {
            throw InvalidOperationException("A generator cannot be nested in itself. GeneratorId={0}", id);
        }
        Generator generator{.Id = id,
                            .Config = &config,
                            .Iterations = iterationsOverride != 0 ? iterationsOverride : config.Iterations,
                            .ItemsUniqueBetweenGenerations = itemsUniqueBetweenGenerations};
        for (const ItemGeneratorConfig& candidate : config.Items) {
            // Dropped before any weights are summed, so the remaining candidates share out its
            // chance.
            if (IsExcluded(candidate)) {
                continue;
            }
            generator.TotalItems.push_back(CreateGeneratorItem(candidate));
            if (candidate.Guaranteed) {
                generator.GuaranteedItems.push_back(generator.TotalItems.back());
            }
        }
        // Off the path again, so that two siblings may nest the same generator; only a loop is
        // refused.
        enclosing.Remove(&config);
        CheckIterations(generator);
        return generator;
    }

private:
    bool IsExcluded(const ItemGeneratorConfig& candidate) const {
        // Nested generators and empty candidates are kept here. The items inside a nested
        // generator are filtered when that one is built.
        return candidate.NestedGeneratorId.Value == 0 && candidate.Id.Value != 0 && exceptItems.Contains(candidate.Id);
    }

    GeneratorItem CreateGeneratorItem(const ItemGeneratorConfig& config) {
        const GeneratorId nested = config.NestedGeneratorId;
        if (nested.Value == 0) {
            return {&config};
        }
        return {&config, std::make_shared<Generator>(CreateGenerator(
                             registry.Get(nested), nested, config.IterationsOverride, config.ItemsUniqueFromNested))};
    }

    static void CheckIterations(const Generator& generator) {
        // Guaranteed candidates use up iterations, so 3 of them with 2 iterations throw. Both
        // numbers are the effective ones, after exclusions and the override.
        if (generator.Iterations < CountOf(generator.GuaranteedItems)) {
            throw InvalidOperationException("Cannot generate all guaranteed items. GeneratorId={0}", generator.Id);
        }
        if (generator.Iterations < generator.Config->MinSuccessfulIterationsCount) {
            throw InvalidOperationException(
                "Iterations count cannot be less than minimal successful iterations count. GeneratorId={0}",
                generator.Id);
        }
    }

    const Configuration::GeneratorConfigRegistry& registry;
    const OrderedSet<Core::ItemId>& exceptItems;
    OrderedSet<const ItemGenerator*> enclosing;
};

// Null when no choice has any weight.
template <class Choice>
const Choice* DrawByWeight(const std::vector<Choice>& choices, auto weightOf, Random& random) {
    int totalWeight = 0;
    for (const Choice& choice : choices) {
        totalWeight += std::invoke(weightOf, choice);
    }
    int roll = random.Next(0, totalWeight);
    // With weights 2, 3 and 5, a roll of 4 drops to 2 and then to -1, which picks the second
    // choice. A weight of 0 cannot turn the roll negative, so that choice is not drawn.
    return FindFirst(choices, [&](const Choice& choice) { return (roll -= std::invoke(weightOf, choice)) < 0; });
}

Core::RarityType GenerateItemRarity(const std::vector<Configuration::RarityToChance>& chances, Random& random) {
    if (chances.empty()) {
        return Core::RarityType::Common;
    }
    const auto* drawn = DrawByWeight(chances, &Configuration::RarityToChance::Weight, random);
    if (!drawn) {
        throw InvalidOperationException("Failed to get random item rarity!");
    }
    return drawn->Rarity;
}

// The order of the draws is fixed, and durability is drawn even for an item that has none.
State::Item GenerateItem(const ItemGeneratorConfig& config, const Configuration::ItemRegistry& items, Random& random) {
    const float spread = config.MaxDurability - config.MinDurability;
    const float durability = config.MinDurability + static_cast<float>(random.NextDouble() * spread);
    const Configuration::ItemEntry& entry = items.Get(config.Id);
    // Braced initializers run in order, so rank is drawn before rarity; swapping them would change
    // the loot of a seed. The upper bound of Next is exclusive, hence the added 1.
    return {.Id = config.Id,
            .Count = config.Count,
            .Rank = static_cast<std::uint16_t>(random.Next(config.MinRank, config.MaxRank + 1)),
            .Rarity = static_cast<std::uint16_t>(GenerateItemRarity(config.RarityToChances, random)),
            .Durability = SnapDurability(durability, entry.MaxDurability, entry.IsDurable)};
}

// One run of one generator.
class GeneratorRun {
public:
    GeneratorRun(Generator& generator, const Configuration::ItemRegistry& itemRegistry, Random& random)
        : generator(generator),
          itemRegistry(itemRegistry),
          random(random),
          remainingGeneratorItems(generator.TotalItems),
          successfulIterationsLeft(generator.Config->MinSuccessfulIterationsCount) {}

    // Callable only on an rvalue, because it moves the result out and leaves the run used up.
    ItemList Run() && {
        for (const GeneratorItem& candidate : generator.GuaranteedItems) {
            RunCandidate(candidate);
        }
        // With 5 iterations and 2 guaranteed candidates, 3 free draws are left. The candidates can
        // run out sooner when ItemsUnique removes them.
        const int freeDraws = generator.Iterations - CountOf(generator.GuaranteedItems);
        for (int draw = 0; draw < freeDraws && !remainingGeneratorItems.empty(); ++draw) {
            RunCandidate(GetRandomGeneratorItem());
        }
        MakeUpForEmptyDraws();
        return std::move(result);
    }

private:
    void MakeUpForEmptyDraws() {
        // An empty candidate cannot bring the minimum closer. A nested generator that happens to
        // give nothing does not count as empty and stays.
        std::erase_if(remainingGeneratorItems, std::mem_fn(&GeneratorItem::IsEmpty));
        for (int draw = 0; draw < MaxMakeUpDraws; ++draw) {
            if (successfulIterationsLeft < 1 || remainingGeneratorItems.empty()) {
                return;
            }
            RunCandidate(GetRandomGeneratorItem());
        }
        Log::Error("Detected infinite cycle while generating loot items. GeneratorId={0}", generator.Id);
    }

    // Returns a copy, because RunCandidate may erase the drawn element from the same list while
    // still using the candidate.
    GeneratorItem GetRandomGeneratorItem() const {
        const auto weightOf = [](const GeneratorItem& candidate) { return candidate.Config->Weight; };
        const GeneratorItem* drawn = DrawByWeight(remainingGeneratorItems, weightOf, random);
        if (!drawn) {
            throw InvalidOperationException("Failed to get random generator item. GeneratorId={0}", generator.Id);
        }
        return *drawn;
    }

    void RunCandidate(const GeneratorItem& candidate) {
        const std::size_t countBefore = result.size();
        if (candidate.NestedGenerator) {
            const ItemList items = GeneratorRun(*candidate.NestedGenerator, itemRegistry, random).Run();
            result.insert(result.end(), items.begin(), items.end());
        } else if (!candidate.IsEmpty()) {
            result.push_back(GenerateItem(*candidate.Config, itemRegistry, random));
        }
        if (result.size() > countBefore) {
            // A nested run counts as one success, however many items it added. The counter may
            // drop below 0, which simply means that the minimum is met.
            --successfulIterationsLeft;
        }
        // The candidate goes even if it gave nothing, so an empty one can also be used up.
        if (generator.Config->ItemsUnique) {
            RemoveFirst(remainingGeneratorItems, candidate);
        }
        // This changes the Generator itself and not the copy held by the run, so the next run of
        // the same nested generator starts without the candidate.
        if (generator.ItemsUniqueBetweenGenerations) {
            RemoveFirst(generator.TotalItems, candidate);
        }
    }

    Generator& generator;
    const Configuration::ItemRegistry& itemRegistry;
    Random& random;
    std::vector<GeneratorItem> remainingGeneratorItems;
    int successfulIterationsLeft;
    ItemList result;
};

// Takes the generator by value, since a run may remove candidates from it.
ItemList RunOnce(Generator generator, const Configuration::ItemRegistry& itemRegistry, Random* random) {
    return GeneratorRun(generator, itemRegistry, random ? *random : Random::Shared()).Run();
}

} // namespace

inline namespace GeneratorExtensions {

ItemList GenerateItems(const Configuration::GeneratorConfigRegistry& registry, GeneratorId generatorId,
                       const Configuration::ItemRegistry& itemRegistry, int iterationsOverride, Random* random,
                       const OrderedSet<Core::ItemId>& exceptItems) {
    if (generatorId.Value == 0) {
        Log::Error("Attempted to generate items with zero generatorId");
        return {};
    }
    const ItemGenerator& config = registry.Get(generatorId);
    return RunOnce(
        GeneratorBuilder(registry, exceptItems).CreateGenerator(config, generatorId, iterationsOverride, false),
        itemRegistry, random);
}

ItemList GenerateItems(const ItemGenerator& config, GeneratorId generatorId, int iterationsOverride,
                       bool itemsUniqueBetweenGenerations, const Configuration::GeneratorConfigRegistry& registry,
                       const Configuration::ItemRegistry& itemRegistry, Random* random) {
    // Nothing is excluded here. The empty set is a temporary that lasts to the end of the full
    // expression, and so outlives the builder that refers to it.
    return RunOnce(GeneratorBuilder(registry, {})
                       .CreateGenerator(config, generatorId, iterationsOverride, itemsUniqueBetweenGenerations),
                   itemRegistry, random);
}

} // namespace GeneratorExtensions

GeneratorId GeneratorGroupExtensions::GetGeneratorForTier(const Configuration::GeneratorGroupEntry& config,
                                                          int forTier) {
    // The first entry with the tier wins. Passing the id 0 of an unmatched tier on to
    // GenerateItems logs an error there and gives no items.
    const auto* tier = FindFirst(config.Tiers, [&](const auto& candidate) { return candidate.Tier == forTier; });
    return tier ? tier->GeneratorId : GeneratorId();
}

} // namespace Orvane::Rules
