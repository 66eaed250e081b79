#pragma once

#include "core/store/store.h"
#include "platform/base/time/date_time.h"
#include "rules/classes/class_config_registry.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/goods_packs/unpacking_result.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_stats_state.h"
#include "state/equipment/equipments_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/time/player_time_state.h"

// What the player pays for with currency or items, outside the shop. A refusal changes nothing.
namespace Orvane::Rules {

namespace GoodsPackPlayerStateOperations {

GoodsPackUnpackStatus ResetStats(const State::PlayerClassStatsState& statsState, const State::CurrencyState& currency,
                                 IStore& store, Core::ClassId classId, const ClassConfigRegistry& classes,
                                 const StatLevelUpRegistry& levelUps, const StatRegistry& stats);

Configuration::CurrencyItem GetResetStatsCost(const State::PlayerClassStatsState& statsState, Core::ClassId classId,
                                              const ClassConfigRegistry& classes, const StatLevelUpRegistry& levelUps,
                                              const StatRegistry& stats);

int GetSpentStatPoints(const State::PlayerClassStatsState& statsState, Core::ClassId classId,
                       const ClassConfigRegistry& classes, const StatLevelUpRegistry& levelUps,
                       const StatRegistry& stats);

// The name itself is not checked.
GoodsPackUnpackStatus ChangeName(const State::CurrencyState& currency, IStore& store, const std::string& newName,
                                 const State::PlayerTimeState& playerTime, const DateTime& currentTime,
                                 const PlayerNameChangePriceRegistry& prices);

} // namespace GoodsPackPlayerStateOperations

namespace GoodsPackEquipmentOperations {

// For currency alone: neither the recipe nor the reputation of the tier is asked for.
GoodsPackUnpackStatus UpgradeEquipment(const State::EquipmentsState& equipments, const State::CurrencyState& currency,
                                       IStore& store, int containerId, const EquipmentItemRegistry& registry);

// Ends the running batch now. Each craft that is left costs what the named recipe says.
GoodsPackUnpackStatus SpeedUpCraft(const State::EquipmentsState& equipments, const State::CurrencyState& currency,
                                   const State::PlayerTimeState& playerTime, IStore& store, int containerId,
                                   Core::RecipeId recipeId, const DateTime& currentTime,
                                   const EquipmentItemRegistry& registry);

} // namespace GoodsPackEquipmentOperations

namespace GoodsPackGlobalMapOperations {

// The reputation that the rank needs is for the map to check.
GoodsPackUnpackStatus UpgradeNodeRank(IPlayerContainers& containers, IPlayerItemIndex& index,
                                      const State::GlobalMapState& map, IStore& store, Core::GlobalMapNodeId nodeId,
                                      std::uint8_t tier, const GlobalMapNodeRankRegistry& ranks);

// Not below the rank that the node starts with. Nothing is refunded.
GoodsPackUnpackStatus DowngradeNodeRank(const State::GlobalMapState& map, IStore& store, Core::GlobalMapNodeId nodeId,
                                        const GlobalMapNodeRegistry& nodes);

} // namespace GoodsPackGlobalMapOperations

} // namespace Orvane::Rules
