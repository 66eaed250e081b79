#include "support/backend/backend_upgrades.h"

#include "platform/base/random/random.h"
#include "rules/exchange/accessory_disassembly.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/exchange/fuse.h"
#include "rules/exchange/level_upgrade.h"
#include "rules/exchange/modifier_reroll.h"
#include "rules/exchange/rarity_extraction.h"
#include "rules/exchange/rarity_upgrade.h"
#include "rules/exchange/tier_upgrade.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/item_modifier_generation_service.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/item_rarities_registry.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace Wire = meta::exchange::public_;
using namespace Rules;
using Services::Converter::Convert;
using State::SlotReference;

namespace {

Wire::ExchangeStatusGrpc StatusOf(ExchangeStatus status) {
    return static_cast<Wire::ExchangeStatusGrpc>(status);
}

std::vector<SlotReference> SlotsOf(const auto& references) {
    return Convert(references);
}

// The items in these slots before the rule ran, which a successful rule has used up.
Holdings UsedUp(BackendOperation& player, std::span<const SlotReference> slots) {
    Holdings used;
    for (const SlotReference slot : slots) {
        if (const State::Slot item = TryGetItem(player.Items(), slot)) {
            used[item->Id] -= item->Count;
        }
    }
    return used;
}

void Take(Holdings& change, Core::ItemId id, std::int64_t count) {
    change[id] -= count;
}

void Give(Holdings& change, const State::ItemList& items) {
    for (const State::Item& item : items) {
        change[item.Id] += item.Count;
    }
}

} // namespace

BackendUpgrades::BackendUpgrades(TestBackend& backend) {
    BackendRules& rules = backend.Get<BackendRules>();
    const auto items = rules.Get<Configuration::ItemRegistry>();
    // Runs the rule on the caller's states, stores what it changed, and on success keeps what it took and gave.
    const auto upgrade = [this, &backend](const BackendCall& call, const auto& rule) {
        BackendOperation player(backend.Get<BackendRules>(), backend.Get<BackendUsers>().UserOf(call));
        Holdings change;
        auto response = rule(player, change);
        player.Commit();
        if (response.status() == Wire::Success) {
            Upgrades.push_back(std::move(change));
        }
        return response;
    };

    const auto tierShops = rules.Get<NpcShopUpgradeTierRegistry>();
    backend.Serve(Wire::ItemTierUpgradeService::UpgradeItemTier,
                  [=](const Wire::ItemTierUpgradeRequest& request, const BackendCall& call) {
                      return upgrade(call, [&](BackendOperation& player, Holdings& change) {
                          ItemTierUpgradeService tiers(tierShops, items, player.Group().Cast<IItemModifierService>());
                          const ItemTierUpgradeResult result = ItemTierUpgradeOperations::UpgradeTier(
                              tiers, player.Store(), Convert(request.slotreference()),
                              Core::NpcShopId(request.npcshopid()), player.Items(), player.Items(), false);
                          Take(change, result.CurrencyItem.Id, result.CurrencyItem.Count);
                          Take(change, result.ItemPrice.Id, result.ItemPrice.Count);
                          Take(change, result.SourceItem.Id, result.SourceItem.Count);
                          Give(change, {result.ResultItem});
                          Wire::ItemTierUpgradeResponse response;
                          response.set_status(StatusOf(result.Status));
                          *response.mutable_source() = Convert(result.SourceItem);
                          *response.mutable_result() = Convert(result.ResultItem);
                          *response.mutable_currency() = Convert(result.CurrencyItem);
                          *response.mutable_price() = Services::Converter::ConvertToItemPrice(result.ItemPrice);
                          return response;
                      });
                  });

    const auto rarityLevels = rules.Get<ItemRaritiesRegistry>();
    const auto rarityShops = rules.Get<NpcShopUpgradeRarityRegistry>();
    backend.Serve(Wire::ItemUpgradeService::UpgradeItemRarity,
                  [=](const Wire::UpgradeItemRarityRequest& request, const BackendCall& call) {
                      return upgrade(call, [&](BackendOperation& player, Holdings& change) {
                          const SlotReference slot = Convert(request.slotreference());
                          const Core::NpcShopId shop(request.npcshopid());
                          const Ref<IItemModifierService> modifiers = player.Group().Cast<IItemModifierService>();
                          ItemRarityUpgradeService rarities(rarityShops, items, rarityLevels, modifiers,
                                                            player.Group().Cast<IItemModifierGenerationService>());
                          if (const State::Slot item = TryGetItem(player.Items(), slot)) {
                              const UpgradeRarityRecipe recipe = rarities.GetUpgradeRarityRecipe(*item, shop);
                              Take(change, recipe.Essence.Id, recipe.Essence.Count);
                              Take(change, recipe.Currency.Id, recipe.Currency.Count);
                          }
                          const RerollResult result = ItemRarityUpgradeOperations::UpgradeRarity(
                              rarities, player.Store(), slot, shop, player.Items(), player.Items(), *modifiers, false);
                          Wire::RerollResponse response;
                          response.set_status(StatusOf(result.Status));
                          *response.mutable_result() = Convert(result.ResultItem);
                          response.set_rerollmodifierindex(result.RerollModifierIndex);
                          *response.mutable_rerollmodifiervariants() = Convert(result.RerollModifierVariants);
                          return response;
                      });
                  });

    const auto leveling = rules.Get<ItemLevelingRegistry>();
    const auto levelPresets = rules.Get<ItemLevelPresetRegistry>();
    const auto donations = rules.Get<ItemDonationRegistry>();
    const auto donationPresets = rules.Get<ItemLevelDonationPresetRegistry>();
    backend.Serve(Wire::ItemLevelUpgradeService::LevelUpItem,
                  [=](const Wire::LevelUpItemRequest& request, const BackendCall& call) {
                      return upgrade(call, [&](BackendOperation& player, Holdings& change) {
                          const std::vector<SlotReference> donors = SlotsOf(request.sourcereferences());
                          const std::vector<Configuration::ItemPrice> resources = Convert(request.resources());
                          change = UsedUp(player, donors);
                          const ItemLevelUpgradeResult result = ItemLevelUpgradeOperations::LevelUp(
                              player.Items(), player.Items(), player.Store(), Convert(request.targetreference()),
                              donors, resources, {*items, *leveling, *levelPresets, *donations, *donationPresets});
                          for (const Configuration::ItemPrice& resource : resources) {
                              Take(change, resource.Id, resource.Count);
                          }
                          Take(change, result.LevelUp.Cost.Id, result.LevelUp.Cost.Count);
                          Wire::LevelUpItemResponse response;
                          response.set_status(StatusOf(result.Status));
                          response.set_newlevel(result.LevelUp.NewLevel);
                          response.set_newexperience(result.LevelUp.NewExperience);
                          *response.mutable_cost() = Convert(result.LevelUp.Cost);
                          return response;
                      });
                  });

    const auto rerolls = rules.Get<RerollModifierRegistry>();
    backend.Serve(Wire::RerollModifierService::RerollModifier,
                  [=](const Wire::RerollModifierRequest& request, const BackendCall& call) {
                      return upgrade(call, [&](BackendOperation& player, Holdings& change) {
                          const SlotReference slot = Convert(request.slotreference());
                          // Its price depends on the item's kind, rarity and tier; what the rule took is what it cost.
                          const Holdings before = HoldingsOf(player);
                          const RerollResult result = RerollModifierOperations::RerollItemModifier(
                              player.Store(), slot, static_cast<std::uint8_t>(request.modifierindex()), player.Items(),
                              player.Items(), *player.Group().Cast<IItemModifierService>(), *rerolls, *items);
                          change = Difference(HoldingsOf(player), before);
                          Wire::RerollResponse response;
                          response.set_status(StatusOf(result.Status));
                          *response.mutable_result() = Convert(result.ResultItem);
                          response.set_rerollmodifierindex(result.RerollModifierIndex);
                          *response.mutable_rerollmodifiervariants() = Convert(result.RerollModifierVariants);
                          return response;
                      });
                  });

    const auto extraction = MakeRef<RarityExtractionService>(items, rules.Get<RarityExtractionRegistry>());
    const auto random = std::make_shared<Random>();
    backend.Serve(Wire::RarityExtractionService::ExtractRarity, [=](const Wire::ExtractRarityRequest& request,
                                                                    const BackendCall& call) {
        return upgrade(call, [&](BackendOperation& player, Holdings& change) {
            const SlotReference slot = Convert(request.slotreference());
            change = UsedUp(player, {&slot, 1});
            if (const State::Slot item = TryGetItem(player.Items(), slot)) {
                const Configuration::CurrencyItem price = extraction->CalculateRarityExtraction(*item).CurrencyItem;
                Take(change, price.Id, price.Count);
            }
            const RarityExtractionResult result = RarityExtractionOperations::ExtractRarityFromItem(
                *extraction, player.Store(), *items, slot, *random, player.Items(), player.Items());
            Give(change, {result.Item});
            Wire::ExtractRarityResponse response;
            response.set_status(StatusOf(result.Status));
            response.set_rarity(result.Rarity);
            response.set_issuccess(result.IsSuccess);
            *response.mutable_item() = Convert(result.Item);
            return response;
        });
    });

    const auto fuses = rules.Get<RecipeFuseParametersRegistry>();
    backend.Serve(Wire::FuseService::FuseItems, [=](const Wire::FuseItemsRequest& request, const BackendCall& call) {
        return upgrade(call, [&](BackendOperation& player, Holdings& change) {
            const Core::RecipeId recipe(request.recipeid());
            const std::vector<SlotReference> sources = SlotsOf(request.sourcereferences());
            change = UsedUp(player, sources);
            if (const RecipeFuseParametersEntry* entry = fuses->TryGet(recipe)) {
                Take(change, entry->CostItem.Id, entry->CostItem.Count);
                Take(change, entry->ResourceCost.Id, entry->ResourceCost.Count);
            }
            const FuseResult result =
                FuseOperations::FuseItems(player.Items(), player.Items(), player.Store(), recipe, sources, *fuses,
                                          *player.Group().Cast<IItemCreationService>());
            Give(change, result.Items);
            Wire::FuseItemsResponse response;
            response.set_status(StatusOf(result.Status));
            *response.mutable_result() = Convert(result.Items);
            response.set_hasfitininventory(result.HasFitInInventory);
            return response;
        });
    });

    const auto disassemblyShops = rules.Get<NpcShopAccessoryDisassembleRegistry>();
    const auto disassemblies = rules.Get<RecipeDisassemblyParametersRegistry>();
    backend.Serve(
        Wire::AccessoryDisassembleService::DisassembleAccessory,
        [=](const Wire::AccessoryDisassembleRequest& request, const BackendCall& call) {
            return upgrade(call, [&](BackendOperation& player, Holdings& change) {
                const SlotReference slot = Convert(request.sourcereference());
                change = UsedUp(player, {&slot, 1});
                if (const State::Slot item = TryGetItem(player.Items(), slot)) {
                    if (const RecipeDisassemblyParametersEntry* recipe = AccessoryDisassembleOperations::GetRecipe(
                            *disassemblyShops, *disassemblies, item->Id, item->Rank)) {
                        Take(change, recipe->CurrencyCost.Id, recipe->CurrencyCost.Count);
                        Take(change, recipe->ResourceCost.Id, recipe->ResourceCost.Count);
                    }
                }
                const AccessoryDisassembleResult result = AccessoryDisassembleOperations::DisassembleAccessory(
                    player.Store(), slot, player.Items(), player.Items(), *player.Group().Cast<IItemCreationService>(),
                    *disassemblyShops, *disassemblies, *items);
                Give(change, result.Items);
                Wire::AccessoryDisassembleResponse response;
                response.set_status(StatusOf(result.Status));
                *response.mutable_result() = Convert(result.Items);
                response.set_hasfitininventory(result.HasFitInInventory);
                return response;
            });
        });
}

} // namespace Orvane::Testing
