/*
 * Sets up what the unpacking code needs before a test runs: component types go into the type
 * registry, an item creation service that passes items through unchanged is defined, and the
 * class, class progress and time states go into the store. The config registries follow without
 * rows, so a test adds just the packs it is about.
 */
#include "support/goods_packs/goods_pack_test_fixture.h"

#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/components/class_components.h"
#include "rules/goods_packs/components/module.h"
#include "rules/items/item_creation_service.h"

namespace Orvane::Testing {

namespace {

class RawItems final : public Rules::IItemCreationService {
    // Hands back the list it was given, so a test can expect the very items and counts it wrote
    // into its config.
    State::ItemList CreateItems(const State::ItemList& items) override { return items; }
};

} // namespace

GoodsPackTest::GoodsPackTest() {
    TypeRegistry::AddModule("orvane.rules.goods_packs.components", &Rules::RegisterGoodsPackComponentTypes);
    DefineNew<RawItems>();
    // Sends one dispatch per state, in the order of this list.
    DefineStates<State::PlayerClassState, State::PlayerClassProgressState, State::PlayerTimeState>();
    Configure<Rules::UnpackingInventoryItemsConfigRegistry>();
    Configure<Rules::UnpackingCurrencyConfigRegistry>();
    Configure<Rules::UnpackingClassConfigRegistry>();
    Configure<Rules::UnpackingClassExperiencePremiumConfigRegistry>();
    Configure<Rules::UnpackingExperienceConfigRegistry>();
    Configure<Rules::UnpackingCustomizationConfigRegistry>();
    Configure<Rules::UnpackingDiaryCreateConfigRegistry>();
    Configure<Rules::UnpackingDiaryPremiumConfigRegistry>();
    Configure<Rules::UnpackingEquipmentUpgradeConfigRegistry>();
    Configure<Rules::UnpackingGlobalMapNodeTierRegistry>();
    Configure<Rules::UnpackingLocationsConfigRegistry>();
    Configure<Rules::UnpackingNpcShopConfigRegistry>();
    Configure<Rules::UnpackingRecipesConfigRegistry>();
    Configure<Rules::UnpackingRespawnConfigRegistry>();
    Configure<Rules::GlobalMapNodeRegistry>();
    // Unlike the registries above, this one starts with a row: key 0, with the values 100, 200 and
    // 400.
    Configure<Rules::ClassLevelExperienceRegistry>(R"({"0": {"LevelExperience": [100, 200, 400]}})");
}

} // namespace Orvane::Testing
