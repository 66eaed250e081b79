/*
 * Declares the components for rewards the player owns as goods: items, currency, equipment tiers
 * and resurrection tokens. They share the two-step contract of IGoodsPackUnpackingComponent, with
 * the result as the only link between gathering and granting. Inventory works through the
 * containers service, while the other three send their changes to the store.
 */
#pragma once

#include "configuration/core/item_registry.h"
#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/unpacking_service.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/player_containers.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::Rules {

// What fits neither the preset nor the pockets goes into one new element of the storage.
class GoodsPackInventoryUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    // Inventory returns 0, currency 1 and the remaining two components 2.
    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    // Builds the final items from the raw ones in the config, already while packs are being
    // gathered.
    Need<IItemCreationService> itemCreation;
    Need<IPlayerContainers> containers;
    Need<UnpackingInventoryItemsConfigRegistry> packs;
    // StackItems takes this registry to merge the new items.
    Need<Configuration::ItemRegistry> items;

    ORVANE_FIELDS(itemCreation, containers, packs, items)
};

// Pays out currency. For gifts it also sends the events that mark them received, including gifts
// recorded by the premium and experience components, so it matters even for a gift without
// currency.
class GoodsPackCurrencyUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 1; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    // Replaces the normal payout when the result is a gift. It relies on LastingGifts being
    // complete, so every AddToResult has to run before it.
    void UnpackGifts(GoodsPackUnpackingResult& result);

    Need<IStore> store;
    Need<UnpackingCurrencyConfigRegistry> packs;

    ORVANE_FIELDS(store, packs)
};

// Sets the tier of every placed copy of the equipment, also to a lower one.
class GoodsPackEquipmentUpgradeUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 2; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    // Maps containers to the equipment placed in them. Unpack reads it to find the containers an
    // upgrade applies to and leaves the change to the store.
    Need<State::EquipmentsState> equipments;
    Need<UnpackingEquipmentUpgradeConfigRegistry> packs;

    ORVANE_FIELDS(store, equipments, packs)
};

// Counts one resurrection token for each pack found in its registry.
class GoodsPackRespawnUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 2; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    // Only asked whether it contains the pack; the entries carry no data.
    Need<UnpackingRespawnConfigRegistry> packs;

    ORVANE_FIELDS(store, packs)
};

} // namespace Orvane::Rules
