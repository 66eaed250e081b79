#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "platform/base/random/random.h"
#include "rules/battle/mine_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/items/loot_generation.h"
#include "rules/locations/location_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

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
        std::vector<Configuration::ItemPrice> prices;
        for (const RoomConfig& room : location->Rooms) {
            for (const MineSpawnerConfig& spawner : room.Mines) {
                const MineEntry* mine = mines->TryGet(spawner.MineId);
                if (mine && mine->InteractionConfig.interactionCostType == InteractionCostType::Item) {
                    prices.push_back(mine->InteractionConfig.CostItem);
                }
            }
        }
        for (const TierToDescription& tier : visual.TierToDescriptions) {
            const LocationBonusesPreviewPresetEntry* preset = presets->TryGet(tier.BonusesPreviewPresetId);
            for (const LocationPaidContainerPreview& paid :
                 preset ? preset->PaidContainersPreview : std::vector<LocationPaidContainerPreview>{}) {
                ++shown;
                const Configuration::ItemEntry* item = items->TryGet(paid.CostItem.Id);
                if (!item || item->Type == Configuration::ItemType::Currency) {
                    faults.push_back(fmt::format("{0} tier {1}: the price {2} is not an item", location->Name,
                                                 tier.Tier, paid.CostItem.Id.Value));
                } else if (std::ranges::find(prices, paid.CostItem) == prices.end()) {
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
    const std::function<void(Core::GeneratorId, std::set<Core::ItemId>&, int)> draws =
        [&](Core::GeneratorId id, std::set<Core::ItemId>& found, int depth) {
            const Configuration::ItemGenerator* generator = generators->TryGet(id);
            for (const Configuration::ItemGeneratorConfig& row :
                 generator&& depth < 8 ? generator->Items : std::vector<Configuration::ItemGeneratorConfig>{}) {
                if (row.NestedGeneratorId.Value != 0) {
                    draws(row.NestedGeneratorId, found, depth + 1);
                } else {
                    found.insert(row.Id);
                }
            }
        };
    std::vector<std::string> faults;
    int promised = 0;
    for (const auto& [locationId, visual] : *visuals) {
        const LocationEntry* location = locations->TryGet(locationId);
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
            std::set<Core::ItemId> drawn;
            draws(GeneratorGroupExtensions::GetGeneratorForTier(*group, tier.Tier), drawn, 0);
            for (const auto* cards : {&preset->FinalContainerEnergyBonusPreview, &preset->FinalContainerBonusPreview,
                                      &preset->FinalContainerAdsBonusPreview}) {
                for (const Core::LocationBonusId id : *cards) {
                    const LocationBonusEntry* bonus = bonuses->TryGet(id);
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
    std::set<std::string> faults;
    int chests = 0;
    for (const auto& [locationId, location] : *locations) {
        const Configuration::GeneratorGroupEntry* group = groups->TryGet(location.FinalRewardConfig.GeneratorGroupId);
        if (!group) {
            continue;
        }
        for (const Configuration::GeneratorGroupTier& tier : group->Tiers) {
            const Configuration::ItemGenerator& generator = generators->Get(tier.GeneratorId);
            std::map<Core::ItemId, std::uint32_t> guaranteed;
            for (const Configuration::ItemGeneratorConfig& row : generator.Items) {
                if (row.Guaranteed && row.NestedGeneratorId.Value == 0) {
                    guaranteed[row.Id] += row.Count;
                }
            }
            ++chests;
            for (std::int64_t seed = 1; seed <= 64; ++seed) {
                Random random(seed);
                std::map<Core::ItemId, std::uint32_t> given;
                for (const State::Item& item : GenerateItems(*generators, tier.GeneratorId, *items, 0, &random)) {
                    given[item.Id] += item.Count;
                }
                for (const auto& [item, count] : guaranteed) {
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

} // namespace
} // namespace Orvane::Rules
