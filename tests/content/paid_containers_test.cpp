/*
 * Joins the built registries by id to check that what panels, cards and reward texts promise
 * agrees with what a location's containers cost and give. Each test mounts the content, gathers
 * mismatches as text and expects none at the end, so one run reports them together. Each also
 * counts what it looked at and expects more than zero, because content with nothing to check would
 * otherwise pass. Two tests compare promises with the items that Drawable collects from a chest's
 * generator, while the one on guaranteed items runs the loot generation itself.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "core/ids/id_of_name.h"
#include "platform/base/random/random.h"
#include "rules/battle/mine_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/items/loot_generation.h"
#include "rules/locations/location_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// Every item that a generator can give, through its nested generators.
void Drawable(const Configuration::GeneratorConfigRegistry& generators, Core::GeneratorId id,
              std::set<Core::ItemId>& found, int depth) {
    const Configuration::ItemGenerator* generator = generators.TryGet(id);
    // An unknown generator adds nothing. The depth limit ends the recursion even where generators
    // nest each other in a circle: depths 0 to 7 are read, so an item nested deeper is not found.
    // Callers start at depth 0.
    if (!generator || depth >= 8) {
        return;
    }
    for (const Configuration::ItemGeneratorConfig& row : generator->Items) {
        // A nested id of 0 means that the row gives an item of its own; otherwise the row's own
        // item id is ignored and the nested generator is searched.
        if (row.NestedGeneratorId.Value != 0) {
            Drawable(generators, row.NestedGeneratorId, found, depth + 1);
        } else {
            // Counts play no part here: the set tells which items a generator lists, not how many
            // it gives. Callers pass an empty set for each chest, since results are added to what
            // it already holds.
            found.insert(row.Id);
        }
    }
}

// The location panel counts a paid container's price among the player's items and warns when none is held: each
// container that it shows must be one that the location has, at that container's price, and in items.
TEST(PaidContainers, EachThatAPanelShowsIsAMineOfItsLocationAtItsPrice) {
    Testing::MountBuiltContent();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    const auto visuals = Testing::BuiltRegistry<LocationVisualRegistry>();
    const auto presets = Testing::BuiltRegistry<LocationBonusesPreviewPresetRegistry>();
    const auto mines = Testing::BuiltRegistry<MineRegistry>();
    const auto items = Testing::BuiltRegistry<Configuration::ItemRegistry>();
    std::vector<std::string> faults;
    int shown = 0;
    for (const auto& [locationId, visual] : *visuals) {
        const LocationEntry* location = locations->TryGet(locationId);
        if (!location) {
            continue;
        }
        // Gathered from the spawners of all the location's rooms, whatever the tier, so a tier's
        // panel is compared with the containers of the whole location. Repeated prices do no harm
        // to the search below.
        std::vector<Configuration::ItemPrice> prices;
        for (const RoomConfig& room : location->Rooms) {
            for (const MineSpawnerConfig& spawner : room.Mines) {
                const MineEntry* mine = mines->TryGet(spawner.MineId);
                // A mine opened for another kind of cost has no item price to compare, so its
                // CostItem is left out.
                if (mine && mine->InteractionConfig.interactionCostType == InteractionCostType::Item) {
                    prices.push_back(mine->InteractionConfig.CostItem);
                }
            }
        }
        for (const TierToDescription& tier : visual.TierToDescriptions) {
            const LocationBonusesPreviewPresetEntry* preset = presets->TryGet(tier.BonusesPreviewPresetId);
            // A tier without a preset goes through an empty list. The conditional makes a
            // temporary vector, which the range loop keeps alive until it ends.
            for (const LocationPaidContainerPreview& paid :
                 preset ? preset->PaidContainersPreview : std::vector<LocationPaidContainerPreview>{}) {
                ++shown;
                const Configuration::ItemEntry* item = items->TryGet(paid.CostItem.Id);
                // Tested before the price is looked up, so a price in currency or in an unknown
                // item is reported once, as that, and not also as a price that no container asks.
                if (!item || item->Type == Configuration::ItemType::Currency) {
                    faults.push_back(fmt::format("{0} tier {1}: the price {2} is not an item", location->Name,
                                                 tier.Tier, paid.CostItem.Id.Value));
                } else if (std::ranges::find(prices, paid.CostItem) == prices.end()) {
                    // The price is compared as a whole, so the right item at the wrong count fails
                    // too: a panel that shows 2 of an item fails if the location's containers ask
                    // 3 of it.
                    faults.push_back(fmt::format("{0} tier {1}: no container of it costs {2} of {3}", location->Name,
                                                 tier.Tier, paid.CostItem.Count, paid.CostItem.Id.Value));
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(shown, 0) << "no panel shows a paid container";
}

// A card of the final chest that tells of more of an item promises what the chest holds: each item bonus that a
// location's chest cards list names an item that the chest of that location and tier can draw.
TEST(PaidContainers, EachItemThatAChestCardPromisesIsOneThatTheChestDraws) {
    Testing::MountBuiltContent();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    const auto visuals = Testing::BuiltRegistry<LocationVisualRegistry>();
    const auto presets = Testing::BuiltRegistry<LocationBonusesPreviewPresetRegistry>();
    const auto bonuses = Testing::BuiltRegistry<LocationBonusRegistry>();
    const auto generators = Testing::BuiltRegistry<Configuration::GeneratorConfigRegistry>();
    const auto groups = Testing::BuiltRegistry<Configuration::GeneratorGroupRegistry>();
    std::vector<std::string> faults;
    int promised = 0;
    for (const auto& [locationId, visual] : *visuals) {
        const LocationEntry* location = locations->TryGet(locationId);
        // A visual without a location ends up with no group either, so the one check below skips
        // both cases.
        const Configuration::GeneratorGroupEntry* group =
            location ? groups->TryGet(location->FinalRewardConfig.GeneratorGroupId) : nullptr;
        if (!group) {
            continue;
        }
        for (const TierToDescription& tier : visual.TierToDescriptions) {
            const LocationBonusesPreviewPresetEntry* preset = presets->TryGet(tier.BonusesPreviewPresetId);
            if (!preset) {
                continue;
            }
            // Built anew for each tier, because the group may name a different generator for each:
            // an item drawn at a higher tier must not excuse a promise made at a lower one.
            std::set<Core::ItemId> drawn;
            Drawable(*generators, GeneratorGroupExtensions::GetGeneratorForTier(*group, tier.Tier), drawn, 0);
            // The three lists of cards are walked through pointers, which spares copying them and
            // holds them all to the same check.
            for (const auto* cards : {&preset->FinalContainerEnergyBonusPreview, &preset->FinalContainerBonusPreview,
                                      &preset->FinalContainerAdsBonusPreview}) {
                for (const Core::LocationBonusId id : *cards) {
                    const LocationBonusEntry* bonus = bonuses->TryGet(id);
                    // A bonus of another type promises no item, so it is neither checked nor
                    // counted in `promised`.
                    if (!bonus || bonus->Type != LocationBonusType::ItemDrop) {
                        continue;
                    }
                    ++promised;
                    if (!drawn.contains(bonus->ReferenceItemId)) {
                        faults.push_back(fmt::format("{0} tier {1}: the chest's cards promise more of {2}, which it "
                                                     "never draws",
                                                     location->Name, tier.Tier, bonus->ReferenceItemId.Value));
                    }
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(promised, 0) << "no chest card promises an item";
}

// A final chest gives each of its guaranteed items once, at the count its cards and the hoard's multiplier count on:
// none of its free draws may take a guaranteed row again, whatever the seed.
TEST(PaidContainers, EachFinalChestGivesItsGuaranteedItemsOnce) {
    Testing::MountBuiltContent();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    const auto generators = Testing::BuiltRegistry<Configuration::GeneratorConfigRegistry>();
    const auto groups = Testing::BuiltRegistry<Configuration::GeneratorGroupRegistry>();
    const auto items = Testing::BuiltRegistry<Configuration::ItemRegistry>();
    // A set, because the same mismatch can turn up under many seeds and would otherwise be listed
    // up to 64 times.
    std::set<std::string> faults;
    int chests = 0;
    for (const auto& [locationId, location] : *locations) {
        const Configuration::GeneratorGroupEntry* group = groups->TryGet(location.FinalRewardConfig.GeneratorGroupId);
        if (!group) {
            continue;
        }
        for (const Configuration::GeneratorGroupTier& tier : group->Tiers) {
            const Configuration::ItemGenerator& generator = generators->Get(tier.GeneratorId);
            // Two guaranteed rows of one item add up: rows of 2 and 3 make 5 the count to expect.
            std::map<Core::ItemId, std::uint32_t> guaranteed;
            for (const Configuration::ItemGeneratorConfig& row : generator.Items) {
                // A guaranteed row with a nested generator does not name the item it gives, so no
                // count can be expected for it here.
                if (row.Guaranteed && row.NestedGeneratorId.Value == 0) {
                    guaranteed[row.Id] += row.Count;
                }
            }
            // Counts tiers that have a generator, not locations.
            ++chests;
            // The seeds are fixed, so a failure comes back on the next run. Each seed gets a fresh
            // generator of random numbers, which keeps its result apart from the draws before it.
            for (std::int64_t seed = 1; seed <= 64; ++seed) {
                Random random(seed);
                std::map<Core::ItemId, std::uint32_t> given;
                for (const State::Item& item : GenerateItems(*generators, tier.GeneratorId, *items, 0, &random)) {
                    // Summed by item, since one item may come in several entries of the loot.
                    given[item.Id] += item.Count;
                }
                for (const auto& [item, count] : guaranteed) {
                    // Both too few and too many fail. If 2 are guaranteed and a free draw adds 1
                    // more of the same item, from whichever row, 3 is reported against 2. An item
                    // that was not given at all is entered here as 0, so the message can show it.
                    if (given[item] != count) {
                        faults.insert(fmt::format("{0} tier {1}: {2} of {3} where it guarantees {4}", location.Name,
                                                  tier.Tier, given[item], item.Value, count));
                    }
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(chests, 0) << "no location has a final chest";
}

// The final rewards that a location previews (the question before leaving a raid with its chest closed shows them)
// promise what its final chest holds: each item that a reward's text names is one that the chest of that location
// and tier can draw. A stage without a chest of its own previews the chest of the stage that it leads to.
TEST(PaidContainers, EachFinalRewardThatALocationPreviewsIsOneThatItsChestDraws) {
    Testing::MountBuiltContent();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    const auto visuals = Testing::BuiltRegistry<LocationVisualRegistry>();
    const auto rewards = Testing::BuiltRegistry<Battle::HiddenRewardVisualRegistry>();
    const auto generators = Testing::BuiltRegistry<Configuration::GeneratorConfigRegistry>();
    const auto groups = Testing::BuiltRegistry<Configuration::GeneratorGroupRegistry>();
    // What each reward text names: one of the items of each row, as the text reads.
    const std::map<std::string, std::vector<std::vector<std::string>>> named = {
        {"reward.chest_goods.description",
         {{"iron_ingot"}, {"crystal"}, {"health_potion", "swiftness_potion", "ward_potion"}}},
        {"reward.keep_relics.description",
         {{"bone"}, {"herb"}, {"hide"}, {"health_potion", "swiftness_potion", "ward_potion"}}},
        {"reward.crypt_arms.description",
         {{"ember_sword"}, {"yew_bow"}, {"dusk_staff"}, {"ruby_ring", "sapphire_ring"}}},
        {"reward.ember_arms.description", {{"ember_sword"}, {"yew_bow"}, {"dusk_staff"}}},
    };
    // Takes the location's own chest first, then that of the first stage transition whose next
    // location is known. It looks one stage ahead and no further: if that location has no chest
    // group either, the result is null.
    const auto chestOf = [&](const LocationEntry& location) -> const Configuration::GeneratorGroupEntry* {
        if (const auto* own = groups->TryGet(location.FinalRewardConfig.GeneratorGroupId)) {
            return own;
        }
        for (const LocationTransitionSpawn& transition : location.Transitions) {
            const LocationEntry* next = locations->TryGet(transition.NextLocationId);
            if (transition.TransitionType == TransitionType::Stage && next) {
                return groups->TryGet(next->FinalRewardConfig.GeneratorGroupId);
            }
        }
        return nullptr;
    };
    std::vector<std::string> faults;
    int previewed = 0;
    for (const auto& [locationId, visual] : *visuals) {
        const LocationEntry* location = locations->TryGet(locationId);
        // A farm's panel tells of it in words, and its exit asks nothing.
        if (!location || IsFarmLocation(*location)) {
            continue;
        }
        const Configuration::GeneratorGroupEntry* chest = chestOf(*location);
        for (const TierToDescription& tier : visual.TierToDescriptions) {
            // Without a chest this stays empty, so each row that a previewed text promises is
            // reported.
            std::set<Core::ItemId> drawn;
            if (chest) {
                Drawable(*generators, GeneratorGroupExtensions::GetGeneratorForTier(*chest, tier.Tier), drawn, 0);
            }
            for (const Core::HiddenRewardId id : tier.PreviewFinalRewards) {
                ++previewed;
                const Battle::HiddenRewardVisualEntry* reward = rewards->TryGet(id);
                // The table is keyed by readable names while the registry holds ids, so each name
                // is turned into its id to compare. An unknown reward matches no entry and ends in
                // the same fault as a text that the table lacks.
                const auto text = std::ranges::find_if(named, [&](const auto& entry) {
                    return reward && Core::IdOf<Core::UILocalizationId>(entry.first) == reward->DescriptionId;
                });
                if (text == named.end()) {
                    // A newly previewed reward text therefore needs its items listed in `named`
                    // before this test can pass.
                    faults.push_back(fmt::format("{0} tier {1}: the reward {2} tells of nothing that this check knows",
                                                 location->Name, tier.Tier, id.Value));
                    continue;
                }
                for (const std::vector<std::string>& row : text->second) {
                    // One item of the row is enough. The potion row holds if the chest draws just
                    // ward_potion, while a row of one item, such as crystal, needs that very item.
                    if (std::ranges::none_of(row, [&](const std::string& item) {
                            return drawn.contains(Core::IdOf<Core::ItemId>(item));
                        })) {
                        // Names the first item for the whole row, so a row in `named` must not be
                        // empty.
                        faults.push_back(fmt::format("{0} tier {1}: {2} promises {3}, which its chest never draws",
                                                     location->Name, tier.Tier, text->first, row[0]));
                    }
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(previewed, 0) << "no location previews its final rewards";
}

} // namespace
} // namespace Orvane::Rules
