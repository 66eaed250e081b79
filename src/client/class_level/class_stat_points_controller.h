/*
 * Declares the controller that stands between the class level requests and the store. Three
 * handlers take incoming messages, and the two remaining methods are steps that they call, one for
 * a batch of levels and one for a paid reset. The states, registries and services they work with
 * arrive through the Need fields.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "rules/declarations.h"
#include "state/declarations.h"

namespace Orvane::Model {
// Named here only in references and as arguments of Need, so forward declarations do, and the
// source file includes the full types.
struct ApplyClassStatUpgradeRequest;
struct ResetClassStatsRequest;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ItemModifierStatRegistry;
struct ItemStatEnchantRegistry;
struct ItemStatsRegistry;
struct StatLevelUpRegistry;
struct StatRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {
class IGoodsPackPlayerServiceApi;
class IMetaStoreTransactionOrchestrator;
} // namespace Orvane::Services

namespace Orvane::State {
struct PlayerClassLevelChangedEvent;
struct PlayerClassStatsState;
struct PlayerInventoryState;
} // namespace Orvane::State

namespace Orvane::Client::ClassLevel {

// Spends a class's stat points on the levels that a screen asks for, all of them or none, and resets a class's stats
// for the currency that the points spent cost.
class PlayerClassStatPointsController final : public ObjectComponent {
    // Stores the class's start levels first, then leaves the checks and the dispatch to
    // OnApplyStatUpgrades.
    void OnApplyStatUpgrade(const Model::ApplyClassStatUpgradeRequest& request);
    // Takes one of three ways: a free reset, a paid one, or a popup when the currency falls short.
    void OnResetClassStatsRequest(const Model::ResetClassStatsRequest& request);
    void OnLevelChanged(const State::PlayerClassLevelChangedEvent& changed);
    // Not in the handler list: a request gets here through OnApplyStatUpgrade, after the start
    // levels were initialized.
    void OnApplyStatUpgrades(const Model::ApplyClassStatUpgradeRequest& request);
    // costItem is not passed to the service; it only fills the completion message.
    Task<> ResetClassStatsAsync(Core::ClassId classId, Configuration::CurrencyItem costItem);

    Need<IStore> store;
    Need<State::PlayerClassState> playerClassState;
    Need<Rules::IPlayerItems> playerItems;
    Need<Model::ScreenState> screenState;
    Need<State::PlayerInventoryState> playerInventoryState;
    Need<Rules::ItemStatEnchantRegistry> itemStatEnchantRegistry;
    Need<Rules::ItemStatsRegistry> itemStatsRegistry;
    Need<Rules::StatLevelUpRegistry> statLevelUpRegistry;
    Need<State::PlayerClassStatsState> playerClassStatsState;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::StatRegistry> statRegistry;
    Need<Rules::ItemModifierStatRegistry> itemModifierStatRegistry;
    Need<Services::IGoodsPackPlayerServiceApi> goodsPackPlayerServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    // Lists each Need field above once, so a new field belongs here too.
    ORVANE_FIELDS(store, playerClassState, playerItems, screenState, playerInventoryState, itemStatEnchantRegistry,
                  itemStatsRegistry, statLevelUpRegistry, playerClassStatsState, classConfigRegistry, statRegistry,
                  itemModifierStatRegistry, goodsPackPlayerServiceApi, transactionOrchestrator)
    ORVANE_HANDLERS(OnApplyStatUpgrade, OnResetClassStatsRequest, OnLevelChanged)
};

} // namespace Orvane::Client::ClassLevel
